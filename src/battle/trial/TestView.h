/*
 * Declares a battle screen that is pushed through the UI manager and redrawn piece by piece:
 * handlers take lifecycle calls and data changes, and small Fresh methods write to the widgets.
 * Those methods can be const because they work through widget pointers and reassign no member of
 * the view.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "battle/BattleScreen.h"
#include "battle/cards/TestBossItem.h"
#include "core/data/JsonValue.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The day's trial: its boss, the score with the reward that it is worth, and the record of the last challenge.
class TestView final : public BattleScreen {
public:
    static void ShowView() { UIManager::PushView<TestView>(PkgName::Main, ComName::Test); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnRoleChange(const JsonValue& data) const;
    // The payload is ignored, so the redraw depends on the models and not on what the event
    // carries.
    void OnTestChange(const JsonValue& /*data*/) const { TestChange(); }
    void OnHeroesChange(const JsonValue& data) const;

    void Fresh() const;
    void FreshIdleUI() const;
    void FreshGetPoint() const;
    // Reads the score from the role model at each call, so the model must be updated before this
    // runs.
    void FreshScoreUI() const { score->SetText(std::to_string(roleModel->main.testScore)); }
    void FreshBossUI() const;
    void TestChange() const;
    void ItemRenderer(int index, Component* cell) const;

    Task<> ChallengeTest();
    Task<> GetTest();
    void ResetTestNum();

    Button *helpBtn{}, *resetBtn{}, *fightBtn{}, *getBtn{};
    TextField *score{}, *getDesc{}, *listTip{}, *scoreDesc{}, *getTip{}, *closedTip{};
    Component* bossCom{};
    List* list{};

    // These two are left out of the description below, so code that walks the described members
    // does not see them.
    Widget* getPoint = nullptr;
    TestBossItem* bossItem = nullptr;

    BOOST_DESCRIBE_CLASS(TestView, (BattleScreen), (), (),
                         (helpBtn, resetBtn, fightBtn, getBtn, score, getDesc, listTip, scoreDesc, getTip, closedTip,
                          bossCom, list))
};

}  // namespace tavrelle
