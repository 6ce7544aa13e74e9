/*
 * Sells the daily goods and opens packs whose content the player picks. Restock rebuilds the whole
 * stock from the store table each new day, with random discounts, and BuyGoods draws that stock
 * down. Packs do not use the stock: they are spent from the player's own items once the chosen
 * hero or prize is found to belong to the pack.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "core/data/DictionaryExtension.h"
#include "core/data/ListExtension.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStore.h"
#include "game/rules/tables/SysTable.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr int kDiscountChance = 35;
/// In tenths of the price.
constexpr int kDeepestDiscount = 5, kSlightestDiscount = 9;

void Restock(GameCall& call) {
    call.role.goodsMap.clear();
    for (const SysStore* row : SysStoreController::GetList()) {
        // Rows marked isUnlock and rows without a price keep their full terms and roll no dice.
        const bool discounted = !row->isUnlock && !row->price.empty() && call.dice.Percent(kDiscountChance);
        // 0 stands for no discount; otherwise this is the share still to pay, so 7 means seven
        // tenths of the price.
        const int dis = discounted ? call.dice.Between(kDeepestDiscount, kSlightestDiscount) : 0;
        call.role.goodsMap[std::to_string(row->sysId)] =
            std::make_shared<Goods>(Goods{row->sysId, row->sysId, row->num, dis});
    }
    // An open shop lists its goods anew on this field.
    call.changes.Resend("goodsMap");
}

void BuyGoods(GameCall& call) {
    // The goods come from the player's own stock and the price from the table, so only rows
    // stocked today can be bought.
    Goods& goods = Existing(DictionaryExtension::GetValue(call.role.goodsMap, std::to_string(call.fields.Int("id"))),
                            StatusCode::BadRequest, "商品不存在");
    const SysStore& row = Existing(SysStoreController::GetBySysId(goods.sysId), StatusCode::BadRequest, "商品已下架");
    const int num = call.fields.Int("num", 1);
    Require(num <= goods.num, StatusCode::NoResource, "商品库存不足");
    // The product is widened first so that price times amount cannot overflow an int. A row
    // without a price costs nothing.
    if (const auto price = row.PriceAt(goods.dis)) call.player.Spend(price->sysId, std::int64_t{price->num} * num);
    // `goods` is a reference into the role, so this lowers the stored stock until the next
    // Restock.
    goods.num -= num;
    call.player.Give(row.rewards, num);
}

// Callers must have matched the contents to the pack, as this only trades `num` packs for `num`
// times the contents.
void OpenPacks(GameCall& call, int pack, const PairList& contents) {
    const int num = call.fields.Int("num", 1);
    call.player.Spend(pack, num);
    call.player.Give(contents, num);
}

void OpenHeroGift(GameCall& call) {
    const int pack = call.fields.Int("sysId");
    const SysRole* hero = SysRoleController::GetBySysId(call.fields.Int("heroSysId"));
    // The hero's quality must be the one that the pack offers; the null test has to stand first.
    Require(hero && hero->quality == SysResourceController::HeroPackQuality(pack), StatusCode::BadRequest,
            "自选包中没有该英雄");
    OpenPacks(call, pack, {hero->soulId, kSoulsPerHeroPack});
}

void OpenTableGift(GameCall& call) {
    const int pack = call.fields.Int("sysId");
    const SysTable* prize = SysTableController::GetBySysId(call.fields.Int("tableSysId"));
    // Membership in the pack's choices is tested before `prize` is dereferenced below.
    Require(ListExtension::Contains(SysTableController::ChoicesOf(pack), prize), StatusCode::BadRequest,
            "自选包中没有该奖励");
    OpenPacks(call, pack, prize->rewards);
}

}  // namespace

void AddShop(Routes& routes) {
    routes.onNewDay.emplace_back(Restock);
    routes.game["/Role/buyGoods"] = BuyGoods;
    routes.game["/Role/openHeroGift"] = OpenHeroGift;
    routes.game["/Role/openTableGift"] = OpenTableGift;
}

}  // namespace tavrelle::server
