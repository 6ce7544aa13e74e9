#pragma once

#include <set>
#include <vector>

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaController.h"
#include "battle/arena/ArenaModel.h"
#include "core/data/JsonValue.h"
#include "game/rules/fights/Arenas.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The top of the arena's ladder.
class ArenaRankView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<ArenaRankView>(PkgName::Main, ComName::ArenaRank); }

    /// True once in each showing for each rank: a row makes its entrance only the first time that it is seen.
    bool IsDoActionAndDo(int rowRank) { return actionDict.insert(rowRank).second; }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    static void GetList() { ArenaController::GetList(); }
    void OnArenaRankList(const JsonValue& data);
    void ItenRenderer(int index, Component* cell);
    void FindOwnRow() const;

    List* list{};
    TextField* rank{};
    Controller* colorCtr{};
    Button *myBtn{}, *backBtn{};
    ArenaModel* arenaModel{};

    std::vector<Arenas> rankList;
    std::set<int> actionDict;

    BOOST_DESCRIBE_CLASS(ArenaRankView, (UIComponent), (), (), (list, rank, colorCtr, myBtn, backBtn, arenaModel))
};

}  // namespace tavrelle
