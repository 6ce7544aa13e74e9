#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A toast. Several may show at once, each on a pooled label of its own; one that comes while others are still where
/// it would show starts below them, so that each can be read.
class TipView final : public UIComponent {
public:
    static constexpr const char* tipName = ComName::Label_Tip;
    static constexpr Align align = Align::Center;
    /// Between two stacked toasts, and below the lowest.
    static constexpr float kGap = 12;

    /// Shows nothing for an empty text.
    static void ShowView(const std::string& msg);
    /// The toasts that are showing, oldest first.
    static std::vector<TipView*>& tips();
    static void Clear() { tips().clear(); }
    /// Stacks the toasts one above the other.
    static void ChangePositions();

    void ChangePosition(int off) const;
    void SetMessage(std::string msg) const { title->SetText(std::move(msg)); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void StackBelow(const std::vector<TipView*>& showing) const;
    /// The pill that carries the text, where it is drawn now: it rises as the toast plays.
    Rect Drawn() const { return title->Parent()->BoundsInRoot(); }

    Transition* show{};
    TextField* title{};

    BOOST_DESCRIBE_CLASS(TipView, (UIComponent), (), (), (show, title))
};

}  // namespace tavrelle
