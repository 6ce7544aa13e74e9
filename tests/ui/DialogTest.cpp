/*
 * Plays through toasts, confirm windows, bubbles, the busy overlay and the messages that follow a
 * failed request. Windows are opened by their static methods or by a tap that meets a faked server
 * reply, and the tests then read what is on the screen through the driver. Taps and waits run
 * frames of game time, so the place of a Wait between two checks is part of what is tested.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/events/EventCenter.h"
#include "core/net/BaseController.h"
#include "core/storage/LocalData.h"
#include "driver/Driver.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/tree/Stage.h"
#include "support/GameTest.h"
#include "ui/dialogs/ConfirmView.h"
#include "ui/dialogs/ExitView.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipView.h"
#include "ui/dialogs/TipWindow.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Each test begins in a game that is already being played, because the constructor calls Play. The
// actions made by Note write into the fixture's own list, so the order of the words is the order
// in which the callbacks ran.
class DialogTest : public GameTest {
protected:
    DialogTest() { Play(); }
    Action Note(std::string what) {
        return [this, what] { happened.push_back(what); };
    }

    Texts happened;
};

TEST_F(DialogTest, ToastsShowTogetherAndGoBackToTheirPool) {
    // An empty tip must show nothing: the count of 3 below leaves no room for it.
    UIManager::PopTip("");
    for (const char* tip : {"金币+1000", "[color=#FF0000]无法连接服务器，请检查网络或联系管理员[/color]", "玉石+30"}) {
        UIManager::PopTip(tip);
        Wait(0.3F);
    }
    Look("dialog-toasts", 0);
    EXPECT_EQ(TipView::tips().size(), 3U);
    Tap("Menu/cardBtn");
    // The last toast had its 0.3 seconds before this, so two more are enough for all of them to go
    // back.
    Wait(2);
    EXPECT_THAT(TipView::tips(), IsEmpty());
}

TEST_F(DialogTest, ToastsOfOneMomentStackSoThatEachCanBeRead) {
    // Measures the toasts in the order of the widget tree. The loop below compares neighbours in
    // that order, so it also requires a later toast to lie lower on the screen.
    const auto drawn = [this] {
        std::vector<Rect> pills;
        for (const auto& [path, widget] : driver->VisibleObjects())
            if (path.ends_with("标签-弹出提示/pill")) pills.push_back(widget->BoundsInRoot());
        return pills;
    };
    for (const char* tip : {"金币+1000", "[color=#FF0000]玉石不足[/color]", "钻石+50"}) UIManager::PopTip(tip);
    // The fourth toast arrives when the first three have been up for 0.2 seconds, and still has to
    // find a place below them.
    Wait(0.2F);
    UIManager::PopTip("突破石+3");
    Wait(0.3F);
    Look("dialog-toasts-together", 0);
    const std::vector<Rect> pills = drawn();
    ASSERT_EQ(pills.size(), 4U);
    for (std::size_t i = 1; i < pills.size(); ++i) {
        // Half a unit of slack absorbs rounding in the layout. The index after the check tells
        // which toast of the stack failed.
        EXPECT_GE(pills[i].position.y, pills[i - 1].End().y + TipView::kGap - 0.5F) << i;
        EXPECT_LE(pills[i].End().y, Stage::Root().Height()) << i;
    }
    Wait(2);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(TipView::tips(), IsEmpty());
}

TEST_F(DialogTest, ABurstOfMoreToastsThanTheScreenHoldsStaysOnItAndTheNextStartsInTheMiddle) {
    const auto drawn = [this] {
        std::vector<Rect> pills;
        for (const auto& [path, widget] : driver->VisibleObjects())
            if (path.ends_with("标签-弹出提示/pill")) pills.push_back(widget->BoundsInRoot());
        return pills;
    };
    // Gives the height of a new toast, or -1 if any other is still drawn. As -1 is never near the
    // middle, a leftover toast fails the comparison as well.
    const auto alone = [&] {
        UIManager::PopTip("玉石+30");
        const std::vector<Rect> pills = drawn();
        return pills.size() == 1 ? pills.front().Centre().y : -1;
    };
    const float middle = Stage::Root().Height() / 2;
    EXPECT_NEAR(alone(), middle, 1);
    Wait(2);

    // Twenty toasts in one moment cannot all keep their distance, so here just the edges of the
    // screen are checked, not the gaps between the toasts.
    for (int tip = 0; tip < 20; ++tip) UIManager::PopTip(fmt::format("金币+{}", tip));
    const std::vector<Rect> pills = drawn();
    EXPECT_EQ(pills.size(), 20U);
    for (const Rect& pill : pills) {
        EXPECT_GE(pill.position.y, 0);
        EXPECT_LE(pill.End().y, Stage::Root().Height() - TipView::kGap);
    }
    Wait(0.3F);
    Look("dialog-toasts-burst", 0);
    Wait(2);
    EXPECT_NEAR(alone(), middle, 1);

    // Toasts that come one after another go back to the pool out of the order in which they were shown: the label
    // drawn on next may have been low on the screen.
    Wait(2);
    UIManager::PopTip("金币+1");
    Wait(0.1F);
    UIManager::PopTip("金币+2");
    // The third toast comes 1.85 seconds after the first and 1.75 after the second, when an older
    // one may still be drawn. That is why the check looks for one toast in the middle among all
    // that are visible.
    Wait(1.75F);
    // The toast before it has risen out of the way.
    UIManager::PopTip("金币+3");
    EXPECT_THAT(drawn(), Contains(testing::Property(&Rect::Centre, testing::Field(&Vec2::y, FloatNear(middle, 1)))));
    Wait(2);
    EXPECT_NEAR(alone(), middle, 1);
}

TEST_F(DialogTest, TheConfirmWindowRunsItsActionsAndForgetsThem) {
    // Closing is switched off here, so the window stays open after confirmBtn and cancelBtn can be
    // tapped next.
    ConfirmView::ShowView()
        .SetTitle("游戏登录失败")
        .SetDesc("重新尝试登录？")
        .SetIsClose(false)
        .SetConfirmAction(Note("confirm"))
        .SetCancelAction(Note("cancel"))
        .SetCloseAction(Note("close"));
    Look("dialog-confirm");
    Tap("confirmBtn");
    Tap("cancelBtn");
    // Nothing is set on this second showing, so the title must be the default one again and
    // confirmBtn must not add a second "confirm" to the list.
    ConfirmView::ShowView();
    EXPECT_EQ(Text("组件-确认窗口/title"), "标题");
    Tap("confirmBtn");
    EXPECT_THAT(happened, ElementsAre("confirm", "cancel", "close"));
    EXPECT_FALSE(Sees("组件-确认窗口"));
}

TEST_F(DialogTest, ASecondBubbleReplacesTheFirstAndRunsOnce) {
    SingleConfirmView::ShowViewCenter(&driver->Get("heroBtn"), "第一", Note("first"), PopupDirection::Up);
    SingleConfirmView::ShowWarn(&driver->Get("setBtn"), "第二", Note("second"), PopupDirection::Up);
    // Page 1 is the look that ShowWarn gives, which shows that the second call has replaced the
    // first.
    EXPECT_EQ(Page(ComName::SingleConfirm, "viewCtr"), 1);
    // A plain tap on the bubble must run nothing. The action waits for ConfirmBubble, and the
    // first bubble's action is dropped for good.
    Tap(ComName::SingleConfirm);
    EXPECT_THAT(happened, IsEmpty());
    ConfirmBubble();
    EXPECT_THAT(happened, ElementsAre("second"));
    EXPECT_FALSE(Sees(ComName::SingleConfirm));
}

TEST_F(DialogTest, TheBusyOverlayBlocksAtOnceAndIsSeenAfterItsDelay) {
    LoadingView::ShowView(0.5F);
    // After 0.4 of the 0.5 seconds the overlay is still fully transparent, yet it already takes
    // the touch, so the tap on the button below it throws.
    Wait(0.4F);
    EXPECT_EQ(driver->Get(ComName::Loading).Alpha(), 0);
    EXPECT_THROW(Tap("cardBtn"), DriverError);
    Look("dialog-busy");
    EXPECT_EQ(driver->Get(ComName::Loading).Alpha(), 1);
    LoadingView::HideView();
    Tap("cardBtn");
}

TEST_F(DialogTest, TheExitPopupHidesItselfOrLeadsToTheMainScreen) {
    Tap("cardBtn");
    // The popup has to disappear within 5.1 seconds although scaled time stands still, so its
    // countdown must not depend on the time scale. Wait still works because it counts frames.
    Time::SetScale(0);
    ExitView::ShowView(&driver->Get("goldProBtn"));
    Wait(5.1F);
    EXPECT_FALSE(Sees(ComName::Exit));

    // Put back before the second half, in which the popup is left by its button instead.
    Time::SetScale(1);
    ExitView::ShowView(&driver->Get("goldProBtn"));
    Tap("exitBtn");
    Look("dialog-exit");
    ConfirmBubble();
    Wait(0.1F);
    EXPECT_TRUE(Sees("Menu") && !Sees("LuckyDraw") && !Sees(ComName::Exit));
}

TEST_F(DialogTest, AnExpiredLoginLeadsBackToTheLoginScreenWithNothingLeftOver) {
    // Gives the model something to lose, so that the zero at the end of the test means that it was
    // really emptied.
    SetHeroes({{1, 15}});
    // Counted before the card screen opens. The same number at the end means that listeners added
    // since then have gone with their screens.
    const std::size_t listeners = EventCenter::ListenerCount(GameEvent::itemsChange);
    LocalData::SetInt("隐私政策", 0);
    // The token is swapped in the middle of play, so the refusal shows up at the next request
    // instead of at login.
    BaseController::SetAccessToken("game.100001.forged");
    Tap("cardBtn");
    Tap("singleBtnGold");
    Look("dialog-relogin");
    EXPECT_EQ(Text("组件-提示窗口/desc"), "授权已过期，请重新登录");
    Tap("completeBtn");

    EXPECT_TRUE(Sees("LoginTap") && !Sees("Main") && !Sees("Menu"));
    // Main must be gone from the view stack as well, not merely hidden.
    EXPECT_EQ(UIManager::GetTopView("Main"), nullptr);
    EXPECT_EQ(EventCenter::ListenerCount(GameEvent::itemsChange), listeners);
    EXPECT_EQ(Model().GetHeroNum() + Model().ssrNum + Model().greenNum + Model().pinkNum, 0);
}

TEST_F(DialogTest, AGatewaysErrorPageIsReadForItsStatusAndItsTitle) {
    // Builds an error page with the same words in the title and the heading, and with a script in
    // the head whose text must not reach the player.
    const auto page = [](const std::string& title) {
        return fmt::format(
            "<html><head><title>{0}</title><script>setTimeout(location.reload, 1)</script></head>"
            "<body><center><h1>{0}</h1></center><hr><center>nginx</center></body></html>",
            title);
    };
    FakeReply("/Role/getDailyReward", page("502 Bad Gateway"), 502);
    Tap("dailyBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]502 Bad Gateway[/color]"));
    // A 502 is reported by a toast alone. The 401 below opens the window too, and there the text
    // is the game's own, not the page's title.
    EXPECT_FALSE(Sees(ComName::TipWindow));

    FakeReply("/Role/getDailyReward", page("401 Authorization Required"), 401);
    LocalData::SetInt("隐私政策", 0);
    Tap("dailyBtn");
    Look("dialog-relogin-page");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]授权已过期，请重新登录[/color]"));
    EXPECT_EQ(Text("组件-提示窗口/desc"), "授权已过期，请重新登录");
    Tap("completeBtn");
    EXPECT_TRUE(Sees("LoginTap"));
}

TEST_F(DialogTest, AGatewaysPageIsReadWhateverItsSizeAndCharset) {
    // The title is written in the declared charset, two bytes to a character: twelve bytes for the
    // six characters that the toast must show.
    FakeReply("/Role/getDailyReward",
              "<html><head><meta "
              "charset=\"gbk\"><title>\xB7\xFE\xCE\xF1\xC6\xF7\xCE\xAC\xBB\xA4\xD6\xD0</title></head></html>",
              502, "text/html");
    Tap("dailyBtn");
    Look("dialog-page-gbk");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]服务器维护中[/color]"));

    // The title here is just text inside a script, so it must not count as one. The heading is
    // used instead, although the page never closes its body.
    FakeReply("/Role/getDailyReward",
              "<html><head><script>document.write('<title>fake</title>')</script></head><body><h1>Real words</h1>", 502,
              "text/html");
    Tap("dailyBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]Real words[/color]"));

    // Neither title nor heading exists, so the words of the body are shown, without the 15 MiB of
    // line breaks after them.
    FakeReply("/Role/getDailyReward", "<html><body>Bad gateway\n" + std::string(15 << 20, '\n'), 502, "text/html");
    Tap("dailyBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]Bad gateway[/color]"));

    // With 17 MiB and a 401, it is the status that decides: the window shows the game's own text,
    // and nothing from the page is needed for it.
    FakeReply("/Role/getDailyReward", "<html><body>Unauthorized\n" + std::string(17 << 20, '\n'), 401, "text/html");
    LocalData::SetInt("隐私政策", 0);
    Tap("dailyBtn");
    EXPECT_EQ(Text("组件-提示窗口/desc"), "授权已过期，请重新登录");
    Tap("completeBtn");
    EXPECT_TRUE(Sees("LoginTap"));
}

TEST_F(DialogTest, AServersMessageIsShownAsText) {
    // The comparison includes the tags, so it passes if they are displayed as characters and not
    // obeyed.
    const std::string markup = "[size=400]巨[/size][color=#00FF00]绿[/color]";
    FakeReply("/Role/getDailyReward", JsonValue{{"code", 5003}, {"message", markup}}.dump());
    Tap("dailyBtn");
    Look("dialog-refusal-markup");
    EXPECT_EQ(Text(std::string(ComName::Label_Tip) + "/title"), markup);

    // These codes answer with the window instead of a toast. It is closed after each one, so that
    // the next tap on dailyBtn is not covered.
    for (const int code : {506, 401, 403}) {
        FakeReply("/Role/getDailyReward", JsonValue{{"code", code}, {"message", markup}}.dump());
        Tap("dailyBtn");
        EXPECT_EQ(Text("组件-提示窗口/desc"), markup) << code;
        TipWindow::CloseView();
    }
}

TEST_F(DialogTest, MaintenanceOffersToQuit) {
    FakeReply("/Role/getDailyReward", R"({"code":506,"message":"服务器维护中"})");
    Tap("dailyBtn");
    EXPECT_EQ(Text("completeBtn"), "退出游戏");
    Tap("completeBtn");
    // Quitting is recorded by Device and can be read back here, while the test goes on running.
    EXPECT_EQ(Device::ExitCode(), 0);
}

}  // namespace

}  // namespace tavrelle
