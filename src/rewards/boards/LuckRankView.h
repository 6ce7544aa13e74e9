/*
 * Joins the shared luck screen to the luck board's own request, row event, row type and help text.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/net/Result.h"
#include "game/rules/tables/SysGlobal.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/boards/BoardControllers.h"
#include "rewards/boards/BoardItem.h"
#include "rewards/boards/LuckBoardView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The luckiest ten-pulls.
class LuckRankView final : public LuckBoardView {
public:
    static void ShowView() { UIManager::PushView<LuckRankView>(PkgName::Main, ComName::LuckRank); }

    // The help text is copied out of the global table as the view is built, so the table must be
    // available by then.
    LuckRankView() : LuckBoardView(GameEvent::luckRankList, SysGlobalController::main().ouqiDesc) {}

private:
    // The tabs send 1 to 6, so the values of LuckType have to follow the order in which
    // LuckBoardView wires its buttons.
    Task<Result> Fetch(int type) override { return LuckController::GetList(static_cast<LuckType>(type)); }
    BoardItem& RowOf(Component* cell) override { return AddComponent<LuckRankItem>(cell); }

    BOOST_DESCRIBE_CLASS(LuckRankView, (LuckBoardView), (), (), ())
};

}  // namespace tavrelle
