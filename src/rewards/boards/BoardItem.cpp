/*
 * Draws one row of a ranking board from a JSON record. SetInfo stores the record and Fresh shows
 * it, treating the player's own row apart. The constructor's key names the field that holds the
 * place.
 */
#include "rewards/boards/BoardItem.h"

#include <string>

#include "battle/cards/Medal.h"
#include "game/rules/tables/SysGlobal.h"
#include "rewards/boards/BoardView.h"
#include "rewards/boards/LuckRankLookView.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

BoardItem::BoardItem(const char* boardName, const char* rankKey)
    : rankView(UIManager::GetViewClass<BoardView>(boardName)), rank(rankKey) {}

void BoardItem::SetView(Component* component) {
    UIComponent::SetView(component);
    // Not every layout has this button. The field is read at the click, so it comes from the
    // latest row.
    if (lookBtn) lookBtn->onClick.Add([this] { LuckRankLookView::ShowView(lookBtn, Field("rs")); });
}

BoardItem& BoardItem::SetInfo(const JsonValue& row) {
    info = row;
    return *this;
}

BoardItem& BoardItem::Fresh(bool animate) {
    const int place = JsonDataExtension::Int(Field(rank));
    Medal::Show(colorCtr, rankText, place, SysGlobalController::main().maxRank);

    const std::string id = JsonDataExtension::Text(Field(playerId)), name = JsonDataExtension::Text(Field(playerName));
    const bool isOwn = id == roleModel->GetPlayerId();
    idText->SetText(id);
    viewCtr->SetSelectedIndex(isOwn);
    // The player's own name comes from the role, not the record. For others, id 42 without a name
    // reads "PID42".
    nickNameText->SetText(isOwn ? roleModel->main.GetName() : name.empty() ? "PID" + id : name);
    scoreText->SetText(JsonDataExtension::Text(Field(value)));

    // The board is asked only when animation is wanted.
    if (animate && rankView->IsDoActionAndDo(place)) t0->Play();
    return *this;
}

}  // namespace tavrelle
