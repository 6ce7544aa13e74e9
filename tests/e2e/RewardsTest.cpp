/*
 * Plays the game by taps and checks what mail, notices, achievements, signing in, balloons and VIP
 * levels pay. A test prepares state by editing the server's role or by broadcasting a change to
 * the client, then taps and compares texts, held amounts, tips and requests. TakeTips,
 * TakeRequests and TakeSounds hand over what has gathered so far, so a bare call to one of them
 * clears the ground for the next check.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/time/TimeExtenstion.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/mail/EmailModel.h"
#include "server/topics/Mail.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public GameTest {
protected:
    RewardsTest() { Play(); }

    // The doubled braces leave fmt as single ones and `data` goes in unquoted, so it must be valid
    // JSON itself: 703 with [] broadcasts {"code":200,"data":[{"change":703,"data":[]}]}.
    static void Push(int change, const std::string& data) {
        BaseController::Broadcast(fmt::format(R"({{"code":200,"data":[{{"change":{},"data":{}}}]}})", change, data));
    }

    /// Takes a balloon of that kind from the main screen.
    void CatchBalloon(int kind) {
        Edit([kind](server::GameCall& call) {
            call.role.ballonType = kind;
            call.role.lastBalloonTime = call.now;
        });
        Wait(3.5F);
        Tap("ballBtn");
    }
};

TEST_F(RewardsTest, MailIsClaimedSinglyAndAllAtOnceAndDeleted) {
    Edit([](server::GameCall& call) {
        std::string story;
        for (int line = 0; line < 20; ++line) story += "话说大宋仁宗天子在位，";
        server::SendMail(call, "", story, {{1, 1}, {999, 2}, {3, 3}, {4, 4}, {5, 5}, {21, 6}});
        server::SendMail(call, "", "只是问候。", {});
        server::SendMail(call, "", "一点心意。", {{3, 7}});
    });
    Tap("emailBtn");
    Look("mail");
    EXPECT_EQ(Text("list/1/itemList/2/num"), "x3");

    Tap("list/0/getBtn");
    EXPECT_EQ(Held(Res::kCoupon), 3);
    EXPECT_EQ(Text("list/1/desc"), "只是问候。") << "What is done goes to the end.";
    TakeRequests();
    Tap("allGetBtn");
    // Mail 1 was claimed singly above and mail 3 was sent without items, so one request names just
    // 2 and 4.
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(/email/getEmails {"emailIds":["2","4"]})"));
    EXPECT_THAT(TakeSounds(), ElementsAre("领取", "领取"));
    Look("mail-claimed", 5);
    TakeTips();
    // With nothing left to claim this gives the first of the two tips checked at the end; the same
    // button gives the second once the four mails are deleted.
    Tap("allGetBtn");

    Tap("list/0/getBtn");
    for (int left = 4; left > 0; --left) Tap("list/0/deleteBtn");
    Tap("allGetBtn");
    Look("mail-empty", 2);
    EXPECT_EQ(Page("Email", "viewCtr"), 0);
    EXPECT_THAT(TakeTips(), ElementsAre("暂无奖励可领取！", "暂无邮件！"));
}

TEST_F(RewardsTest, TheMailboxFollowsItsRecordsAndSkipsWhatItCannotUse) {
    const EmailModel& mail = GameModel::Get<EmailModel>();
    // Two of the four entries are unusable, one without an id and one that is a bare number. They
    // must not keep "a" and "b" from being taken in.
    Push(701, R"({"emails":[{"content":"no id"},7,{"id":"a","content":"kept","timeSend":2},{"id":"b","timeSend":1}]})");
    Push(702, R"({"id":"a","isGet":true})");
    Push(704, R"([{"id":"b","isRead":true},{"id":"unknown","isRead":true}])");
    Push(705, R"(["unknown",null])");
    EXPECT_EQ(mail.GetPointNum(), 3);
    EXPECT_EQ(mail.GetList().at(1)->content, "kept");
    Push(703, R"([{"id":"b","isGet":true}])");
    // Both flags are needed before a mail may be deleted: "b" was read by 704 and claimed by 703,
    // while "a" was claimed by 702 but never read.
    EXPECT_THAT(mail.AllCanDeleteEmailIds(), ElementsAre("b"));
    EXPECT_THAT(mail.AllCanGetEmailIds(), ElementsAre("1"));

    Wait(151);
    // The match wants exactly one entry, so it fails on a second poll within the wait as well as
    // on none.
    EXPECT_THAT(TakeRequests("/email"), ElementsAre("/email/getList"));
}

TEST_F(RewardsTest, NoticesAreReadAndClaimed) {
    Tap("noticeBtn");
    Look("notices");
    EXPECT_EQ(Text("noticeList/0/ver"), "版本:1.1.28");
    EXPECT_FALSE(Sees("noticeList/1/redPoint"));

    Tap("noticeList/1");
    Look("notice-long");
    EXPECT_FALSE(Sees("getBtn"));
    driver->Drag("Notice/noticeList", {0, -500});
    // The cast to a reference throws if the widget is no Component. The bound of 400 leaves slack
    // below the 500 that were dragged.
    EXPECT_GT(dynamic_cast<Component&>(driver->Get("Notice/noticeList")).ScrollOffset().y, 400);
    Tap("backBtn");

    Tap("noticeList/0");
    Look("notice");
    Tap("getBtn");
    Look("notice-claimed", 3);
    EXPECT_EQ(Held(Res::kJade), 360);
    Tap("backBtn");
    EXPECT_FALSE(Sees("noticeList/0/redPoint"));

    Tap("allGetBtn");
    EXPECT_FALSE(Sees("noticeList/2/redPoint"));
    EXPECT_EQ(Held(Res::kGold), 15'000);
    // Drops the request of the claim that paid, so that the check below sees only the second tap,
    // which must stay on the client.
    TakeRequests();
    Tap("allGetBtn");
    EXPECT_THAT(TakeTips(), Contains("暂无可领取的公告奖励"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(RewardsTest, AchievementsAreClaimedOnceTheyAreReached) {
    SetHeroes({{41, 8}, {42, 1}, {43, 1}, {44, 1}, {45, 1}, {46, 1}});
    Tap("achiBtn");
    Look("achievements");
    EXPECT_EQ(Text("list/0/done"), "5/5");
    EXPECT_EQ(Text("list/0/reward"), "200钻石");
    Tap("list/1/getBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("条件不足，无法领取"));

    Tap("list/0/getBtn");
    Look("achievements-claimed", 2);
    // The 200 shown as the reward on top of 2700 held before.
    EXPECT_EQ(Held(Res::kDiamond), 2900);
    EXPECT_FALSE(Sees("list/0/getBtn"));
    EXPECT_FALSE(Sees("roleRedPoint"));
    EXPECT_TRUE(Sees("starRedPoint"));

    Tap("starBtn");
    Tap("backBtn");
    Tap("achiBtn");
    EXPECT_EQ(Page("Achi", "viewCtr"), 1);
    EXPECT_EQ(Text("list/0/done"), "1/1");
}

TEST_F(RewardsTest, SigningInPaysPlainlyOneDayAndDoubledTheNext) {
    Tap("signInBtn");
    Look("sign-in");
    Tap("helpBtn");
    Look("sign-in-help");
    Tap("getBtn");
    Look("sign-in-claimed", 2);
    EXPECT_EQ(Held(Res::kSpeed60), 2);
    EXPECT_FALSE(Sees("get2Btn"));

    // Moves the clock to one second before `lastWeekTime`, so the day turns during the short wait
    // below while the dialog is open. With 5000 ms to go, 4000 pass here.
    PassTime(Model().main.lastWeekTime - TimeExtenstion::Now() - kSecond);
    WaitFor("get2Btn", 1.1F);
    EXPECT_EQ(Text("resultCom"), "突破石");
    Tap("get2Btn");
    EXPECT_EQ(Text(ComName::ADConfirm), "观看广告\n双倍领取");
    WatchAdvert();
    EXPECT_EQ(Held(Res::kBreakStone), 8);
}

TEST_F(RewardsTest, ABalloonComesWaitsToBeClaimedAndPaysWhatItShows) {
    PassTime(5 * kMinute);
    WaitFor("ballBtn");
    Wait(2.5F);
    Tap("ballBtn");
    Look("balloon", 2);
    // The button is away while the dialog is open. Going back claims nothing, and the next balloon
    // is set up on the server.
    EXPECT_FALSE(Sees("ballBtn"));
    Tap("Ball/backBtn");

    SetHeroes({{201, 7}});
    CatchBalloon(1);
    EXPECT_EQ(Text("Ball/reward"), "214金币");
    Tap("Ball/getBtn");
    EXPECT_EQ(Held(Res::kGold), 12'214);
    Wait(3);
    EXPECT_FALSE(Sees("Ball") || Sees("ballBtn"));

    CatchBalloon(2);
    Tap("get10Btn");
    Look("balloon-advert", 1);
    // 321 is not ten times a whole number: multiplying a reward already rounded to 32 would give
    // 320 and fail here.
    EXPECT_EQ(Text(ComName::ADConfirm), "观看广告\n十倍领取\n321钻石");
    WatchAdvert();
    EXPECT_EQ(Held(Res::kDiamond), 3021);
    EXPECT_FALSE(Sees("Ball"));
}

TEST_F(RewardsTest, TheVipLevelsAreBrowsedAndTheDailyRewardClaimed) {
    const std::string bubble = ComName::VipDesc;
    SetItem(Res::kVipExperience, 90);
    Wait(1.1F);
    Tap("vipHelpBtn");
    Look("vip");
    EXPECT_EQ(Text(bubble + "/desc"), "2000金币\n200钻石\n20玉石\n15分钟加速卡x3\n普通灵魂石x4\n突破石x1");
    Tap("preBtn");
    EXPECT_FALSE(Sees("preBtn"));
    // Nineteen taps lead from the lowest level, where preBtn is gone, to the highest, where
    // nextBtn is.
    for (int level = 1; level < 20; ++level) Tap("nextBtn");
    Look("vip-top");
    EXPECT_FALSE(Sees("nextBtn"));

    Tap("dailyBtn");
    Tap("dailyBtn");
    // Three cards, as the bubble listed when it opened: the second tap pays nothing and only
    // brings the tip.
    EXPECT_EQ(Held(Res::kSpeed15), 3);
    EXPECT_THAT(TakeTips(), Contains("今日VIP奖励已领取"));

    // A level beyond the last one that can be browsed to still shows its number, with an empty
    // description.
    Push(1101, R"({"vip":99})");
    Tap("vipHelpBtn");
    EXPECT_EQ(Text(bubble + "/lv"), "vip等级:99");
    EXPECT_EQ(Text(bubble + "/desc"), "");
}

}  // namespace

}  // namespace tavrelle
