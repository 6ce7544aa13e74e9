/*
 * Declares the arena screen, a BattleScreen that UIManager pushes as a view. Work that can wait is
 * split into Task methods, JSON data comes in through const handlers, and parts of the display
 * have redraw methods of their own, so one can be refreshed without the rest. The countdown to the
 * next poll is a member, so it lasts from one Tick to the next.
 */
#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "battle/BattleScreen.h"
#include "battle/arena/ArenaModel.h"
#include "battle/arena/RecordView.h"
#include "core/data/JsonValue.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The arena: the player's rank and its two rewards, the opponents on offer, and the way to all else in it.
class ArenaView final : public BattleScreen {
public:
    static void ShowView() { UIManager::PushView<ArenaView>(PkgName::Main, ComName::Arena); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;

    // A coroutine member keeps the this pointer and not the view itself, so the view must still
    // exist when a suspended task resumes.
    Task<> CallAll();
    Task<> GetArena();
    Task<> Change();
    Task<> UpdateArena();
    Task<> GetRecords();
    Task<> RankReward();
    Task<> HistoryReward();

    void OnArenaMyInfo(const JsonValue& data) const;
    void OnArebaFind(const JsonValue& data) const;
    void OnRoleChange(const JsonValue& data) const;

    // Const stops these from assigning the flags or the timer, though they can still change
    // widgets through the pointers.
    void FreshTimes() const;
    void FreshDayPoint() const;
    void FreshHighPoint() const;
    /// Without a text, they show the reward.
    void FreshDayRewardDesc(const std::optional<std::string>& text = {}) const;
    // An empty string still counts as a given text; leave the argument out to get the reward.
    void FreshHighRewardDesc(const std::optional<std::string>& text = {}) const;

    TextField *rank{}, *rankHigh{}, *times{}, *dayGetDesc{}, *highGetDesc{};
    Controller *colorCtr{}, *colorHighCtr{};
    Button *dayBtn{}, *highBtn{}, *justBtn{}, *changeBtn{}, *rankBtn{}, *recordBtn{}, *helpBtn{};
    List* list{};
    Component* recordCom{};
    ArenaModel* arenaModel{};

    // Left out of the description below, these stay null until code assigns them.
    Widget *dayPoint = nullptr, *highPoint = nullptr;
    RecordView* recordView = nullptr;
    bool GetArenaing = false, Changing = false, UpdateArenaing = false;
    /// Seconds until the next poll.
    float timeGetArena = 0;

    BOOST_DESCRIBE_CLASS(ArenaView, (BattleScreen), (), (),
                         (rank, rankHigh, times, dayGetDesc, highGetDesc, colorCtr, colorHighCtr, dayBtn, highBtn,
                          justBtn, changeBtn, rankBtn, recordBtn, helpBtn, list, recordCom, arenaModel))
};

}  // namespace tavrelle
