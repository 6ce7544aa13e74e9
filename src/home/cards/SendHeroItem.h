#pragma once

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "home/cards/CompactHeroCard.h"
#include "home/cards/HeroTexts.h"

namespace tavrelle {

/// The compact card of one of the player's heroes, as every picker shows it.
class SendHeroItem final : public CompactHeroCard {
public:
    /// A hero that the player does not own is shown with one star.
    SendHeroItem& SetInfo(int sysId);
    void Fresh() const;
    void FreshNameColor() const { heroName->SetColor(HeroTexts::NameColor(cfg, roleModel->main)); }

private:
    void OnActivate() override;
    void OnRoleChange(const JsonValue& data) const;

    BOOST_DESCRIBE_CLASS(SendHeroItem, (CompactHeroCard), (), (), ())
};

}  // namespace tavrelle
