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
    if (SysResourceController::HeroPackQuality(sysId) != 0) return Kind::HeroPack;
    return SysResourceController::TablePackType(sysId) != 0 ? Kind::TablePack : Kind::Plain;
}

}  // namespace tavrelle
