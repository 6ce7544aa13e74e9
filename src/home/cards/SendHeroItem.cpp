#include "home/cards/SendHeroItem.h"

#include <memory>

#include "core/data/GameEvent.h"
#include "game/rules/role/Hero.h"

namespace tavrelle {

SendHeroItem& SendHeroItem::SetInfo(int sysId) {
    const auto owned = roleModel->GetHero(sysId);
    SetHero(owned ? owned : std::make_shared<Hero>(Hero{.sysId = sysId, .star = 1}));
    return *this;
}

void SendHeroItem::Fresh() const {
    FreshFace();
    FreshNameColor();
}

void SendHeroItem::OnActivate() {
    Listen(GameEvent::roleChange, &SendHeroItem::OnRoleChange);
}

void SendHeroItem::OnRoleChange(const JsonValue& data) const {
    if (JsonDataExtension::ContainKey(data, "luckyStar")) FreshNameColor();
}

}  // namespace tavrelle
