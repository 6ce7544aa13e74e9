/*
 * Draws a row of the ranking, marks the player's own row, and opens the squad popup from its
 * button.
 */
#include "battle/arena/ArenaRankItem.h"

#include "battle/arena/ArenaRankLookView.h"
#include "battle/arena/ArenaRankView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

void ArenaRankItem::SetView(Component* component) {
    UIComponent::SetView(component);
    rankView = UIManager::GetViewClass<ArenaRankView>(ComName::ArenaRank);
    lookBtn->onClick.Add([this] { ArenaRankLookView::ShowView(lookBtn, info); });
}

ArenaRankItem& ArenaRankItem::SetInfo(const Arenas& entry) {
    info = entry;
    return *this;
}

ArenaRankItem& ArenaRankItem::Fresh(bool animate) {
    FreshEntry(info);
    const bool isOwn = info.i == roleModel->GetPlayerId();
    viewCtr->SetSelectedIndex(isOwn);
    // Comes after FreshEntry, whose name from the ranking it replaces with the one in RoleModel.
    if (isOwn) nickNameText->SetText(roleModel->main.GetName());
    // IsDoActionAndDo also marks the rank as seen, so it is asked only when an entrance is wanted.
    if (animate && rankView->IsDoActionAndDo(info.r)) t0->Play();
    return *this;
}

}  // namespace tavrelle
