/*
 * Picks the two picture pages of a resource by comparing its id with those the table gives for
 * known names; the first match wins, and no match gives Other or Plain.
 */
#include "home/cards/ResourceIcon.h"

#include "game/rules/tables/SpeedUpCard.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

ResourceIcon::Page ResourceIcon::PageOf(int sysId) {
    if (sysId == SysResourceController::GetGoldSysId()) return Page::Gold;
    if (sysId == SysResourceController::GetDiaSysId()) return Page::Diamond;
    if (sysId == SysResourceController::GetStoneSysId()) return Page::Jade;
    if (SpeedUpCard::Of(sysId)) return Page::SpeedCard;
    return sysId == SysResourceController::GetBreakSysId() ? Page::BreakStone : Page::Other;
}

ResourceIcon::Kind ResourceIcon::KindOf(int sysId) {
    if (sysId == SysResourceController::GetReLiveSysId()) return Kind::ReliveStone;
    if (sysId == SysResourceController::GetAdFreeSysId()) return Kind::Coupon;
    if (sysId == SysResourceController::GetAdScoreSysId()) return Kind::Vip;
    // The getters' numbers do not follow quality: as in HeroPackQuality, 21 is the pack of quality
    // 2 and 22 that of quality 1.
    if (sysId == SysResourceController::GetGiftHero21()) return Kind::SsrPack;
    if (sysId == SysResourceController::GetGiftHero22()) return Kind::NormalPack;
    if (sysId == SysResourceController::GetGiftHero23()) return Kind::SpecialPack;
    // These run from the lowest pack up, against the types of TablePackType, where 31 is type 4
    // and 34 is type 1.
    if (sysId == SysResourceController::GetGiftTable31()) return Kind::LowPack;
    if (sysId == SysResourceController::GetGiftTable32()) return Kind::MiddlePack;
    if (sysId == SysResourceController::GetGiftTable33()) return Kind::HighPack;
    return sysId == SysResourceController::GetGiftTable34() ? Kind::SupremePack : Kind::Plain;
}

}  // namespace tavrelle
