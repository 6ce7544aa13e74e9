#pragma once

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "account/users/UserModel.h"
#include "core/data/Milliseconds.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The bubble that offers a rewarded video beside a control. While it shows it keeps a video loaded; a tap plays it.
class ADConfirmView final : public UIComponent {
public:
    /// Learns whether the video paid out. It does not run unless a video has been shown.
    using Callback = std::function<void(bool)>;

    /// While the player's adverts are banned, these two only say so.
    static void ShowViewCenter(Widget* item, std::string desc, Callback cb, PopupDirection dir);
    /// Below the item, flush with its left edge (`isRight`) or its right one.
    static void ShowView(Widget* item, std::string desc, Callback cb, bool isRight);

    /// The cooldown after a video.
    static Milliseconds CDTime();
    void SetDesc(std::string desc);
    void SetView(Component* component) override;

private:
    enum class Page { NotReady, Ready, Waiting };

    static ADConfirmView* Open(Widget* item, std::string desc, Callback cb, PopupDirection dir);
    void OnActivate() override;
    void LoadAd();
    void Draw(Page page, std::string text) const;
    void AskForVideo(Callback onClosed) const;
    Task<> OnCallBack();
    void PlayVideo();
    void OnVideoClosed(bool paidOut);

    Controller* viewCtr{};
    UserModel* userModel{};

    Callback callback;
    std::string tempDesc;
    /// No new load begins before this time.
    Milliseconds lastLoadTime = 0;
    Vec2 touchPosition{};

    BOOST_DESCRIBE_CLASS(ADConfirmView, (UIComponent), (), (), (viewCtr, userModel))
};

}  // namespace tavrelle
