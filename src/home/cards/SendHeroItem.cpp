/*
 * Fills a compact hero card and recolours its name when a role change carries the key "luckyStar";
 * other role changes leave the card as it is.
 */
#include "home/cards/SendHeroItem.h"

#include <memory>

#include "core/data/GameEvent.h"
#include "game/rules/role/Hero.h"

namespace tavrelle {

SendHeroItem& SendHeroItem::SetInfo(int sysId) {
    SetHero(roleModel->GetHeroOrNew(sysId));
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
