/*
 * Joins the shared luck screen to the unluck board's own request, row event, row type and help
 * text.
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

/// The unluckiest ten-pulls.
class UnLuckRankView final : public LuckBoardView {
public:
    static void ShowView() { UIManager::PushView<UnLuckRankView>(PkgName::Main, ComName::UnLuckRank); }

    // The help text is read once, during construction, so a later change of the table does not
    // reach a view that is already built.
    UnLuckRankView() : LuckBoardView(GameEvent::unluckRankList, SysGlobalController::main().unouqiDesc) {}

private:
    // The cast checks nothing: UnLuckType needs a value for each of the six tab numbers, in the
    // order of the buttons.
    Task<Result> Fetch(int type) override { return UnLuckController::GetList(static_cast<UnLuckType>(type)); }
    BoardItem& RowOf(Component* cell) override { return AddComponent<UnLuckRankItem>(cell); }

    BOOST_DESCRIBE_CLASS(UnLuckRankView, (LuckBoardView), (), (), ())
};

}  // namespace tavrelle
