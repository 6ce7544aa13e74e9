/*
 * Checks when the red points on the menu buttons light up and go out. Records reach the client as
 * a broadcast that looks like a reply, or through an edit on the server, and some points change
 * merely because time passes. Each test then reads the redPoint under the button. The last one
 * binds buttons to a view of its own and sets the counts directly in the model.
 */
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "game/rules/role/Records.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/controls/Button.h"
#include "rewards/badges/RedPointModel.h"
#include "rewards/badges/RedPointView.h"
#include "rewards/mail/EmailModel.h"
#include "support/BattleTest.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using server::GameCall;

class BadgeTest : public BattleTest {
protected:
    bool Lit(const std::string& button) const { return Sees("Menu/" + button + "/redPoint"); }

    /// As if a reply had carried the record.
    static void Push(int change, const std::string& data) {
        // The data is pasted in as it stands, so it has to be valid JSON. The doubled braces are
        // how fmt writes single ones.
        BaseController::Broadcast(fmt::format(R"({{"code":200,"data":[{{"change":{},"data":{}}}]}})", change, data));
    }

    // Moves the clock, then lets the game run for a few seconds so that the points are worked out
    // again before they are read.
    void LetPass(Milliseconds time) {
        PassTime(time);
        Wait(5.1F);
    }
};

TEST_F(BadgeTest, EachBadgeFollowsItsRecords) {
    Look("menu-badges");
    Own(kTigers);
    struct Case {
        const char* button;
        int change;
        const char *on, *off;
    };
    // The rows build on one another, since a push changes only the fields it names. The first
    // fightBtn row leaves its daily reward taken, so the second tests the highest rank alone. The
    // time 1899208000000 falls in 2030, which makes a reward count as already taken.
    const Case cases[]{
        {"dailyBtn", 1101, R"({"lastDailyTime":0})", R"({"lastDailyTime":1899208000000})"},
        {"signInBtn", 1101, R"({"lastWeekTime":0})", R"({"lastWeekTime":1899208000000})"},
        {"tableBtn", 1101, R"({"tableNum":2})", R"({"tableNum":0})"},
        {"luckyBtn", 1101, R"({"luckyStar":0})", R"({"luckyStar":5})"},
        {"fightBtn", 1101, R"({"jjcLastTime":0})", R"({"jjcLastTime":1899208000000})"},
        {"fightBtn", 1101, R"({"jjcRankHigh":900})", R"({"jjcRankRd":900})"},
        {"bossBtn", 1101, R"({"bat":[]})", R"({"bat":[5,6,7,8,15]})"},
        {"testBtn", 1101, R"({"testScore":9})", R"({"lastTestTime":1899208000000})"},
        {"noticeBtn", 1101, R"({"notices":[]})", R"({"notices":[1,2,3,4,5]})"},
        {"storeBtn", 1101, R"({"goodsMap":{"1":{"id":1,"sysId":1,"num":1}}})", R"({"goodsMap":{}})"},
        {"storeBtn", 2017, R"({"id":1,"sysId":1,"num":1})", R"({"id":1,"num":0})"},
        {"heroBtn", 1102, R"([{"sysId":1006,"num":10}])", R"([{"sysId":2,"num":0}])"},
        {"achiBtn", 2007, "[]", "[1,9,10]"},
    };
    for (const Case& badge : cases) {
        SCOPED_TRACE(badge.on);
        Push(badge.change, badge.on);
        EXPECT_TRUE(Lit(badge.button));
        Push(badge.change, badge.off);
        EXPECT_FALSE(Lit(badge.button));
    }

    Push(702, R"({"id":"gift","isRead":true})");
    EXPECT_TRUE(Lit("emailBtn"));
    // The mail was pushed as read and still lights the point. It goes out once every listed mail
    // is removed.
    for (const auto& mail : GameModel::Get<EmailModel>().GetList()) Push(705, "[\"" + mail->id + "\"]");
    EXPECT_FALSE(Lit("emailBtn"));
}

TEST_F(BadgeTest, TheClockAloneLightsTheTimeBoundOnes) {
    Own({37, 38});
    Edit([](GameCall& call) {
        for (const int pool : {1, 4})
            call.role.luckys[std::to_string(pool)] =
                std::make_shared<LuckyDraw>(LuckyDraw{pool, 1, call.now + 5 * kMinute});
        // The pools were changed in place, so they are named here to be sent to the client.
        call.changes.Resend("luckys");
        call.changes.Resend("tasks");
        call.role.fubens["1"] = std::make_shared<FuBen>(FuBen{1, call.now + 10 * kMinute, {38}});
        call.role.lastWeekTime = call.now + 20 * kMinute;
        call.role.squad = {37};
        call.role.lastGetSquadTime = call.role.lastGetSquadTime2 = call.now;
    });
    // The minutes add up from row to row: the points are due after 5, 10, 20 and 30 minutes. Each
    // is read a minute early and again when due. The extra seconds of the eight waits stay below
    // one minute in total, so the early reading holds.
    for (const auto& [button, minutes] :
         {std::pair{"cardBtn", 5}, {"fubenBtn", 5}, {"signInBtn", 10}, {"mercBtn", 10}}) {
        LetPass((minutes - 1) * kMinute);
        EXPECT_FALSE(Lit(button)) << button;
        LetPass(kMinute);
        EXPECT_TRUE(Lit(button)) << button;
    }

    // Changes the setting for the squad's point, which then stays dark although the time is
    // already up.
    Model().ChangeHandUpNotice();
    EXPECT_FALSE(Lit("mercBtn")) << "The squad is to be called only when it is full.";
    Edit([](GameCall& call) { call.role.fubens.clear(); });
    EXPECT_FALSE(Lit("fubenBtn"));
}

TEST_F(BadgeTest, ALabelSaysItsCountAndAReverseBadgeShowsAtNone) {
    auto& points = UIManager::AddComponent<RedPointView>(&dynamic_cast<Button&>(driver->Get("Main/goldBtn")));
    points.Add("many", &dynamic_cast<Button&>(driver->Get("Menu/setBtn")));
    points.AddReverse("many more", &dynamic_cast<Button&>(driver->Get("Menu/rankBtn")));
    auto& model = GameModel::Get<RedPointModel>();
    // 99 is the last count written out, and from 100 on the label says 99+.
    for (const auto& [count, title] : {std::pair{99, "99"}, {100, "99+"}}) {
        model.ChangeMainRedPoint("many", count);
        EXPECT_EQ(Text("Menu/setBtn"), title);
    }
    // A reverse point hides its button as soon as there is something to count.
    model.ChangeMainRedPoint("many more", 1);
    EXPECT_FALSE(Sees("Menu/rankBtn"));
}

}  // namespace

}  // namespace tavrelle
