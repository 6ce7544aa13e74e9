#pragma once

#include <boost/describe/class.hpp>

#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A hero's name and number on the colour of its quality.
class HeroLowItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    HeroLowItem& SetHeroId(int sysId);
    /// Hides the label for an id that the tables lack.
    void Fresh() const;

private:
    Component* lineCom{};
    Controller* lvCtr{};
    TextField* title{};
    TextField* rank{};
    int heroId = 0;

    BOOST_DESCRIBE_CLASS(HeroLowItem, (UIComponent), (), (), (lineCom, lvCtr, title, rank))
};

}  // namespace tavrelle
