/*
 * Fills one shop cell and buys from it. SetInfo pairs the stock record with its table row, Fresh
 * draws both, and Buy asks the server for one piece and redraws on success.
 */
#include "home/shop/StoreItem.h"

#include <string>
#include <utility>

#include "core/audio/Sound.h"
#include "core/data/Item.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

namespace {

// Gives for example "30" followed by the currency's name, coloured for gold, diamonds, sea stones
// or break stones; any other currency stays plain.
std::string InCurrencyColour(const Item& price) {
    std::string text = std::to_string(price.num) + SysResourceController::NameOf(price.sysId);
    if (price.sysId == SysResourceController::GetGoldSysId()) return StringExtension::Gold(text);
    if (price.sysId == SysResourceController::GetDiaSysId()) return StringExtension::BlueDia(text);
    if (price.sysId == SysResourceController::GetStoneSysId()) return StringExtension::BlueSea(text);
    return price.sysId == SysResourceController::GetBreakSysId() ? StringExtension::Red(text) : text;
}

}  // namespace

void StoreItem::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(buyBtn);
    resourceItem = &AddComponent<ResourceItem>(goodsCom, false);
    buyBtn->onClick.Add([this] { Buy(); });
}

StoreItem& StoreItem::SetInfo(std::shared_ptr<Goods> slot) {
    goods = std::move(slot);
    config = SysStoreController::GetBySysId(goods->sysId);
    return *this;
}

void StoreItem::Fresh() const {
    // No table row means no reward or price to draw. StoreView already leaves such goods out of
    // its list.
    if (!config) return;
    const Item reward = FirstItemOf(config->rewards);
    resourceItem->SetInfo(reward.sysId, reward.num).Fresh();

    const auto price = config->PriceAt(goods->dis);
    // Stock is tested before price, so a good with 0 left is sold out even if it costs nothing.
    // With 3 left and no price it is free, which also lights the red dot.
    const State state = goods->num <= 0 ? State::SoldOut : price ? State::Priced : State::Free;
    viewCtr->Select(state);
    redPoint->SetVisible(state == State::Free);
    numText->SetText(FormulaExtension::NumdescNormal(goods->num));
    priceText->SetText(price ? InCurrencyColour(*price) : "");
    // A discount of 0 means none, and a free or unlockable good never shows the label.
    discountText->SetVisible(!config->isUnlock && price && goods->dis != 0);
    discountText->SetText(FormulaExtension::NumdescCn(goods->dis) + "折！");
}

Task<> StoreItem::Buy() const {
    // A failed purchase leaves the cell as it is and plays no sound.
    if (!(co_await RoleController::BuyGoods(goods->id, 1)).IsOk()) co_return;
    Fresh();
    PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
