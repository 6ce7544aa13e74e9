/*
 * Declares a board screen with four tabs that is fed by two events, one for the rows and one for
 * the player's own record. BoardView takes care of the rows; this class redraws the strip and
 * scrolls to the player's row.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/boards/BoardItem.h"
#include "rewards/boards/BoardView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The boards of stars and of ten-pulls, under a strip with the player's own rank.
class RankView final : public BoardView {
public:
    static void ShowView() { UIManager::PushView<RankView>(PkgName::Main, ComName::Rank); }

    RankView() : BoardView(GameEvent::rankChange) {}

private:
    /// The first rank that no board lists.
    static constexpr int kUnlisted = 501;

    void OnCreate() override;
    void OnActivate() override;
    Task<Result> Fetch(int type) override;
    BoardItem& RowOf(Component* cell) override { return AddComponent<RankItem>(cell); }
    // Also redraws the strip, since its wording depends on the tab that has just been put back.
    void Restore() override;

    void OnMyRankChange(const JsonValue& data);
    void FreshStrip();
    void FindOwnRow() const;

    Button *rank1Btn{}, *rank2Btn{}, *rank3Btn{}, *rank4Btn{}, *myBtn{};
    Component* titleCom{};
    TextField *rank{}, *num{}, *typeText{};
    Controller *colorCtr{}, *titleViewCtr{};

    // The last own record received. It is kept through a new request, and a value that is not an
    // object is drawn as unlisted.
    JsonValue myData;
    // Only 1 to 500 lets FindOwnRow scroll; other values bring up the tip.
    int myRank = kUnlisted;

    BOOST_DESCRIBE_CLASS(RankView, (BoardView), (), (),
                         (rank1Btn, rank2Btn, rank3Btn, rank4Btn, myBtn, titleCom, rank, num, typeText, colorCtr,
                          titleViewCtr))
};

}  // namespace tavrelle
