#pragma once

#include <functional>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "home/cards/ResourceItem.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One kind of choice pack, with how many the player holds.
class OpenGiftItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    OpenGiftItem& SetInfo(int pack);
    /// A tap passes it the pack's id.
    OpenGiftItem& SetCallBack(std::function<void(int)> action);
    void Fresh() { AddComponent<ResourceItem>(heroCom).SetInfo(sysId, roleModel->GetItemNum(sysId)).Fresh(); }

private:
    Button* heroCom{};
    RoleModel* roleModel{};

    int sysId = 0;
    std::function<void(int)> callback;

    BOOST_DESCRIBE_CLASS(OpenGiftItem, (UIComponent), (), (), (heroCom, roleModel))
};

}  // namespace tavrelle
