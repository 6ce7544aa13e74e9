#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/role/Records.h"
#include "home/draws/DrawOutcomeView.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

/// Draws from one pool again and again, one request at a time, until a count is reached or the player stops it.
class LuckyDrawResultAutoView final : public DrawOutcomeView {
public:
    static void ShowView(std::shared_ptr<LuckyDraw> lucky, const std::vector<LuckyDrawItem>& list);

private:
    enum class Page { Idle, Running };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void ResetData();
    /// 0 asks for as many draws as can be paid for.
    void TryLuckyDraw(int count);
    Task<> Step();
    void ShowOutcome(int revealIndex, const std::string& luck);
    void SetSkip(bool value);

    Button *auto5Btn{}, *auto10Btn{}, *auto20Btn{}, *autoAllBtn{};
    Button *backBtn{}, *stopBtn{}, *skipBtn{};
    TextField* times{};
    int maxNum = 0;
    int totalNum = 0;
    int curNum = 0;
    /// The reveal index that the cells get.
    int action = 0;
    bool stop = true;
    bool skip = false;

    BOOST_DESCRIBE_CLASS(LuckyDrawResultAutoView, (DrawOutcomeView), (), (),
                         (auto5Btn, auto10Btn, auto20Btn, autoAllBtn, backBtn, stopBtn, skipBtn, times))
};

}  // namespace tavrelle
