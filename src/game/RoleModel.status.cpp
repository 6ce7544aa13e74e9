/*
 * Answers what the screens ask about waiting rewards, free goods, the advert ban and the use of
 * coupons. The answers are worked out anew at each call from the role's data, the tables and the
 * clock; only the coupon setting is kept in local storage.
 */
#include "game/RoleModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/Milliseconds.h"
#include "core/storage/LocalData.h"
#include "core/text/StringExtension.h"
#include "game/rules/tables/SysAchi.h"
#include "game/rules/tables/SysHotFresh.h"
#include "game/rules/tables/SysNotice.h"
#include "game/rules/tables/SysStore.h"

namespace tavrelle {

namespace {

constexpr std::string_view kUseCouponsKey = ":使用免广告券";

}  // namespace

bool RoleModel::HasNoticeReward() const {
    return std::ranges::any_of(SysNoticeController::GetList(),
                               [this](const SysNotice* notice) { return OffersReward(*notice); });
}

bool RoleModel::HasDoneAchiByType2(int type2) const {
    return std::ranges::any_of(SysAchiController::GetListByType2(type2), [this](const SysAchi* row) {
        // Reached but not yet collected.
        return GetAchiDoneNum(row->type, row->done) >= row->done && !IsGetAchi(row->sysId);
    });
}

int RoleModel::GetStoreFreeGoodsNum() const {
    return static_cast<int>(std::ranges::count_if(main.goodsMap, [](const auto& slot) {
        const SysStore* row = SysStoreController::GetBySysId(slot.second->sysId);
        // A `num` other than 0 lets the slot count, negative ones too; the row is tested before
        // its price is read.
        return slot.second->num != 0 && row && row->price.empty();
    }));
}

std::string RoleModel::GetHotBtnDesc() const {
    // Without a hot hero, the price is looked up for 0 times.
    const int cost = SysHotFreshController::NextCost(main.hotHero ? main.hotHero->times : 0);
    const std::string price =
        cost == 0 ? StringExtension::Green("免费") : "消耗" + StringExtension::BlueSea(fmt::format("{0}玉石", cost));
    return price + "\n刷新今日\n热点英雄?";
}

std::optional<std::string> RoleModel::GetAdDisableTime() const {
    const Milliseconds left = Between(TimeExtenstion::Now(), main.ad_disable);
    return left > 0 ? std::optional(StringExtension::Red(TimeExtenstion::GetTimeDescMs(left)) + "后解封广告")
                    : std::nullopt;
}

bool RoleModel::GetFreeAdSetting() const {
    // The default of 1 means that coupons are used until the player turns them off.
    return LocalData::GetInt(PlayerKey(kUseCouponsKey), 1) == 1;
}

void RoleModel::SetFreeAdSetting(bool useFreeAd) const {
    LocalData::SetInt(PlayerKey(kUseCouponsKey), useFreeAd);
}

}  // namespace tavrelle
