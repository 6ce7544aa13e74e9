/*
 * Adds the player's own standing to the shared board. It comes by a separate event into myData,
 * and FreshStrip draws it according to the current tab.
 */
#include "rewards/boards/RankView.h"

#include <limits>

#include "battle/cards/Medal.h"
#include "game/rules/tables/SysGlobal.h"
#include "rewards/boards/BoardControllers.h"

namespace tavrelle {

void RankView::OnCreate() {
    BoardView::OnCreate();
    AutoBindGObject(titleCom);
    WireTabs({rank1Btn, rank2Btn, rank3Btn, rank4Btn});
    myBtn->onClick.Add([this] { FindOwnRow(); });
}

void RankView::OnActivate() {
    BoardView::OnActivate();
    Listen(GameEvent::myRankChange, &RankView::OnMyRankChange);
}

Task<Result> RankView::Fetch(int type) {
    // Keeps FindOwnRow from scrolling to the previous tab's rank while the new one is awaited. If
    // the request fails, Restore reads the rank again from myData.
    myRank = kUnlisted;
    return RankController::GetList(static_cast<RankType>(type));
}

void RankView::Restore() {
    BoardView::Restore();
    FreshStrip();
}

void RankView::OnMyRankChange(const JsonValue& data) {
    myData = data;
    FreshStrip();
}

void RankView::FreshStrip() {
    if (myData.is_object()) {
        myRank = JsonDataExtension::Int(JsonDataExtension::GetValue(myData, RankItem::kRankKey));
        Medal::Show(colorCtr, rank, myRank, std::numeric_limits<int>::max());
        num->SetText(JsonDataExtension::Text(JsonDataExtension::GetValue(myData, RankItem::value)));
    } else {
        myRank = kUnlisted;
        Medal::Show(colorCtr, rank, std::numeric_limits<int>::max(), SysGlobalController::main().maxRank);
        num->SetText("0");
    }
    const bool countsStars = static_cast<RankType>(currentType) == RankType::Star;
    typeText->SetText(countsStars ? "星数：" : "十连数：");
    // Page 0 is for stars, page 1 for ten-pulls.
    titleViewCtr->SetSelectedIndex(!countsStars);
}

void RankView::FindOwnRow() const {
    if (myRank < 1 || myRank >= kUnlisted) return PopTip("暂未上榜!");
    // Ranks start at 1 and list indices at 0, so rank 37 is at index 36.
    list->ScrollToView(myRank - 1);
}

}  // namespace tavrelle
