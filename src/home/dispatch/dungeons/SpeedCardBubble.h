#pragma once

#include <array>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SpeedUpCard.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A bubble with a button for each kind of speed-up card, which says how many the player holds.
class SpeedCardBubble : public UIComponent {
public:
    void SetView(Component* component) override;

protected:
    virtual void OnPick(const SpeedUpCard& card) = 0;
    void FreshCounts() const;
    void Hide() const { Stage::Root().HidePopup(view); }

    Button *speedUp15Btn{}, *speedUp30Btn{}, *speedUp60Btn{};
    RoleModel* roleModel{};

private:
    void OnActivate() override { FreshCounts(); }
    /// In the order of `kSpeedUpCards`.
    std::array<Button*, kSpeedUpCards.size()> Buttons() const { return {speedUp15Btn, speedUp30Btn, speedUp60Btn}; }

    BOOST_DESCRIBE_CLASS(SpeedCardBubble, (UIComponent), (), (speedUp15Btn, speedUp30Btn, speedUp60Btn, roleModel), ())
};

}  // namespace tavrelle
