#pragma once

#include <boost/describe/class.hpp>

#include "game/rules/tables/SysFuBen.h"
#include "home/cards/ResourceItem.h"
#include "home/dispatch/dungeons/LineupPreviewView.h"
#include "home/dispatch/lineup/Lineup.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

/// A sweep: one dungeon again and again, each run dispatched, sped to its end and claimed.
class FuBenAutoView final : public LineupPreviewView {
public:
    /// Shows nothing for a dungeon that the tables lack.
    static void ShowView(int speedUpId, int fubenId, Lineup heroes);

private:
    enum class Page { Idle, Running };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void SetUseAdFree(bool value);
    void ResetData();
    void FreshCards() const { resourceItem->SetInfo(autoSpeedUpId, roleModel->GetItemNum(autoSpeedUpId)).Fresh(); }
    /// 0 asks for as many runs as can be paid for.
    void TrySweep(int count);
    Task<> Step();
    Task<bool> Run() const;

    Controller *viewCtr{}, *sceneCtr{};
    Button *auto5Btn{}, *auto10Btn{}, *auto20Btn{}, *autoAllBtn{}, *stopBtn{}, *backBtn{}, *useAdFreeBtn{},
        *resultCom{};
    TextField *title{}, *times{};
    ResourceItem* resourceItem = nullptr;

    const SysFuBen* config = nullptr;
    int autoSpeedUpId = 0;
    Lineup autoHeroes;
    /// Runs that can be paid for, that this sweep is to make, and that it has made.
    int maxNum = 0, totalNum = 0, curNum = 0;
    bool stop = true;
    /// Whether each run is claimed double, for a coupon.
    bool useAdFree = false;

    BOOST_DESCRIBE_CLASS(FuBenAutoView, (LineupPreviewView), (), (),
                         (viewCtr, sceneCtr, auto5Btn, auto10Btn, auto20Btn, autoAllBtn, stopBtn, backBtn, useAdFreeBtn,
                          resultCom, title, times))
};

}  // namespace tavrelle
