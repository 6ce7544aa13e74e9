/*
 * Draws the deal of heroes on offer, a preview of one of them, and the buttons that redeal or
 * confirm. FreshUI reads the deal and the choice from the role model and sets the list, buttons,
 * page and preview from them. It runs on activation, after a successful request, and when a role
 * change carries the key that OnRoleChange looks for. A tapped cell goes straight to SelectHero,
 * which changes the preview alone.
 */
#include "home/heroes/LuckyStarView.h"

#include <algorithm>

#include "core/data/GameEvent.h"
#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/ViewedDungeon.h"
#include "home/heroes/LuckyStarItem.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

std::shared_ptr<Hero> LuckyStarView::SelectHero(int sysId) const {
    auto hero = roleModel->GetHeroOrNew(sysId);
    const SysRole* row = SysRoleController::GetBySysId(sysId);
    heroItem->SetInfo(hero).Fresh();
    // Without a table row there is no name to show, so the card is hidden and its text cleared.
    selectCom->SetVisible(row != nullptr);
    if (!row) {
        selectText->SetText("");
    } else if (roleModel->main.luckyStar == 0) {
        selectText->SetText("已选中:" + row->name);
    } else {
        const auto colour = row->quality == Quality::kNormal ? StringExtension::Green : StringExtension::Red;
        selectText->SetText("已选择:" + colour(row->name));
    }
    return hero;
}

void LuckyStarView::OnCreate() {
    StoneCountView::OnCreate();
    heroItem = &AddComponent<HeroItem>(selectCom);
    backBtn->onClick.Add([this] {
        // Undoes what OnActivate sets. The flag lives in the role model, so it would otherwise
        // outlast this screen.
        roleModel->showPro = false;
        PopView();
    });
    helpBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(helpBtn, SysGlobalController::main().luckyStarDesc, 900, 320,
                                       PopupDirection::Down);
    });
    freshBtn->onClick.Add([this] {
        SingleConfirmView::ShowWarn(
            freshBtn, "确定刷新?", [this] { Redeal(); }, PopupDirection::Up);
    });
    okBtn->onClick.Add([this] {
        SingleConfirmView::ShowWarn(
            okBtn, "确定选择?", [this] { Choose(); }, PopupDirection::Up);
    });
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<LuckyStarItem>(cell).SetInfo(choices.at(index)).Fresh(); });
}

void LuckyStarView::OnActivate() {
    StoneCountView::OnActivate();
    Listen(GameEvent::roleChange, &LuckyStarView::OnRoleChange);
    Listen(GameEvent::heroesChange, &LuckyStarView::OnHeroesChange);
    roleModel->showPro = true;
    ViewedDungeon() = nullptr;
    FreshUI();
}

void LuckyStarView::OnRoleChange(const JsonValue& data) {
    if (JsonDataExtension::ContainKey(data, "nextFreshStar")) FreshUI();
}

void LuckyStarView::FreshUI() {
    Role& role = roleModel->main;
    // Sorts the role's own vector, not a copy, so `choices` and the model keep the same order.
    std::ranges::sort(role.luckyStars);
    choices = role.luckyStars;
    list->SetNumItems(choices.size());

    // An id of 0 means that nothing is chosen yet; any other value locks the list and hides both
    // buttons.
    const bool choosing = role.luckyStar == 0;
    const int shown = choosing ? ListExtension::Bottom(choices) : role.luckyStar;
    okBtn->SetVisible(choosing && !choices.empty());
    freshBtn->SetVisible(choosing && role.resetLuckyNum > 0);
    viewCtr->Select(choosing ? Page::Choosing : Page::Chosen);
    // Turns the id into its place in the sorted deal: with choices 5, 9, 12 and a lucky star of 9,
    // the index is 1.
    list->SetSelectedIndex(static_cast<int>(std::ranges::find(choices, shown) - choices.begin()));
    list->SetTouchable(choosing);
    // The selected hero is in view, also once the choice is made and the list can no longer be moved.
    list->ScrollToView(list->SelectedIndex());
    SelectHero(shown);
}

Task<> LuckyStarView::Redeal() {
    if ((co_await RoleController::FreshLuckyStar()).IsOk()) FreshUI();
}

Task<> LuckyStarView::Choose() {
    // With nothing selected the index is negative, and at() would throw on it.
    if (list->SelectedIndex() < 0) co_return;
    if ((co_await RoleController::SelectLuckyStar(choices.at(list->SelectedIndex()))).IsOk()) FreshUI();
}

}  // namespace tavrelle
