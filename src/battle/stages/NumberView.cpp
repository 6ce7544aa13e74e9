/*
 * Fills the stage screen from one table row, chosen on activation by the player's stage number.
 * The row is kept in config because the reward cells read it again when the list draws them, so it
 * must be set before the list gets its count.
 */
#include "battle/stages/NumberView.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/cards/ArenaRankLookItem.h"
#include "battle/squad/ArenaSquadView.h"
#include "battle/squad/FightType.h"
#include "core/data/Item.h"
#include "core/data/ListExtension.h"
#include "game/rules/fights/SquadStars.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/ResourceItem.h"

namespace tavrelle {

namespace {

constexpr int kStagesPerChapter = 10;

}  // namespace

void NumberView::OnCreate() {
    BattleScreen::OnCreate();
    fightBtn->onClick.Add([] { ArenaSquadView::ShowView(FightType::闯关); });
    itemList->SetItemRenderer([this](int index, Component* cell) { ItemRenderer(index, cell); });
}

void NumberView::OnActivate() {
    BattleScreen::OnActivate();
    config = SysNumberController::GetBySysId(roleModel->main.number);
    viewCtr->SetSelectedIndex(config != nullptr);
    // When no stage is left, viewCtr is already on page 0 and a row of the table stands in, so
    // that the screen is not blank. Only an empty table ends here.
    if (!config) config = ListExtension::Top(SysNumberController::GetList());
    if (!config) return;

    const std::vector<HeroLow> enemys = HeroLow::GetNumberSquad(config->squad, config->star);
    const SysRole* leader = enemys.empty() ? nullptr : SysRoleController::GetBySysId(enemys.front().i);
    titleText->SetText(leader ? leader->star + "·" + leader->title : "");
    // The stage within its chapter runs from 1 to 10 and not from 0 to 9: id 10 gives 19 % 10 + 1
    // = 10, and id 11 gives 20 % 10 + 1 = 1.
    numberText->SetText(
        fmt::format("第{0}-{1}章", config->number, (config->sysId + kStagesPerChapter - 1) % kStagesPerChapter + 1));
    ArenaRankLookItem::ShowSquad(list, enemys);
    starText->SetText(std::to_string(SquadStars::Total(enemys)));
    itemList->SetNumItems(ItemsOf(config->rewards).size());
}

void NumberView::ItemRenderer(int index, Component* cell) {
    const Item reward = ItemsOf(config->rewards).at(index);
    AddComponent<ResourceItem>(cell).SetInfo(reward.sysId, reward.num).Fresh();
}

}  // namespace tavrelle
