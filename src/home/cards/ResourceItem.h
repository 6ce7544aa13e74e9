#pragma once

#include <boost/describe/class.hpp>

#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The tile of a resource with an amount. A tap shows its description.
class ResourceItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    ResourceItem& SetInfo(int sysId, int amount);
    /// In the backpack, a tap on a choice pack opens it.
    ResourceItem& SetInBack(bool value);
    void Fresh() const;

private:
    void OnDeactivate() override;
    void OnTap() const;

    Controller* itemViewCtr{};
    Controller* kindCtr{};
    TextField* title{};
    TextField* num{};
    int _sysId = 0;
    int _num = 0;
    bool inBack = false;

    BOOST_DESCRIBE_CLASS(ResourceItem, (UIComponent), (), (), (itemViewCtr, kindCtr, title, num))
};

}  // namespace tavrelle
