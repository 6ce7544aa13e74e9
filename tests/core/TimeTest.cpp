/*
 * Clocks, cooldowns and calendar texts are driven by frames that the tests advance themselves, so
 * nothing waits for real time. Callbacks made by Note add their word to happened, which shows both
 * what ran and in which order. Clocks move only when a frame passes, so even a delay of 0 needs
 * one.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "core/time/LockManager.h"
#include "core/time/TimeExtenstion.h"
#include "core/time/TimerClock.h"
#include "core/time/TimerManager.h"
#include "platform/engine/run/Time.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TimeTest = EngineTest;

TEST_F(TimeTest, ALoopingClockCompletesEachRunAndEndsOnce) {
    // Two loops come on top of the first run, giving three completions in 9 seconds. The other 3
    // frames show that nothing fires after the end.
    TimerManager::Get(3)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnComplete(Note("complete"))
        .OnEnd(Note("end"))
        .OnKill(Note("kill"));
    for (int second = 0; second < 12; ++second) Frame(1);
    EXPECT_THAT(happened, ElementsAre("start", "complete", "complete", "complete", "end", "kill"));
}

TEST_F(TimeTest, ALongFrameGivesOneUpdateAndCarriesTheRest) {
    // The second OnUpdate replaces the first, so "ignored" is never noted.
    TimerManager::Get().SetIntervalUpdate(1).OnUpdate(Note("ignored")).OnUpdate([this](const TimerClock&) {
        happened.emplace_back("update");
    });
    // 2.5 seconds hold two whole intervals but give one update. The 1.5 left over suffice for just
    // one more in the short frames that follow.
    Frame(2.5F);
    EXPECT_THAT(happened, ElementsAre("update"));
    Frames(2);
    EXPECT_THAT(happened, ElementsAre("update", "update"));
}

TEST_F(TimeTest, AHandleToAnEndedClockCannotStopAStrangers) {
    const TimerClock ended = TimerManager::Delay(0, Note("first"));
    EXPECT_THAT(happened, IsEmpty());
    Frame();
    TimerManager::Delay(0, Note("second"));
    // The handle outlived its clock, so killing through it must not touch the newer "second".
    ended.Kill(true);
    // Kill without true skips the OnKill callback, so nothing is noted.
    TimerManager::Get().OnKill(Note("killed silently")).Kill();
    Frame();
    EXPECT_THAT(happened, ElementsAre("first", "second"));
    EXPECT_EQ(TimerManager::ListedCount(), 0U);
}

TEST_F(TimeTest, TheGlobalFactorStopsEvenIndependentClocks) {
    const TimerClock scaled = TimerManager::Get(5).OnKill(Note("kill")),
                     independent = TimerManager::Get(5).SetUpdate(true);
    Time::SetScale(0);
    // The engine scale of 0 holds the scaled clock at its full 5 seconds. The independent one runs
    // down to 2.5, read as 2.
    Frame(2.5F);
    TimerManager::timeScale() = 0;
    // Nine seconds would end the independent clock if the manager's own factor did not stop it
    // too.
    Frame(9);
    EXPECT_EQ(scaled.leftRadio(), 1);
    EXPECT_EQ(independent.leftTimeInt(), 2);
    EXPECT_EQ(TimerManager::KillAll(true), 2);
    EXPECT_THAT(happened, ElementsAre("kill"));
}

TEST_F(TimeTest, AClockThatThrowsEndsAndDoesNotHoldUpTheOthers) {
    TimerManager::Delay(0, [] { throw std::runtime_error("broken"); });
    TimerManager::Delay(0, Note("next"));
    // Extra frames show that the failed clock is not run again, as its message is logged once.
    Frames(3);
    EXPECT_THAT(log, ElementsAre("broken"));
    EXPECT_THAT(happened, ElementsAre("next"));
}

TEST_F(TimeTest, ACooldownBlocksForItsDuration) {
    EXPECT_TRUE(LockManager::TryLock("播放抽卡", 0.2F));
    Frames(11);
    // A refused attempt does not restart the cooldown, or the lock would still hold one frame
    // later.
    EXPECT_FALSE(LockManager::TryLock("播放抽卡", 0.2F));
    Frame();
    EXPECT_TRUE(LockManager::TryLock("播放抽卡", 0.2F));
    LockManager::AddTime("播放抽卡", 1);
    // 0.2 plus 1 second remain, and 1.2 is reported as 2, rounded up.
    EXPECT_EQ(LockManager::IsLock("播放抽卡", 0), 2);
}

TEST_F(TimeTest, NowFollowsTheServer) {
    EXPECT_EQ(TimeExtenstion::Now(), kTestStart + 8 * kHour);
    TimeExtenstion::SetTimeOffset(1'000'000);
    Frame(5);
    EXPECT_EQ(TimeExtenstion::Now(), 1'005'000);
    EXPECT_EQ(TimeExtenstion::GetNowTime(), 1'005);
    // The time is still within the epoch day, a Thursday, so 3 means that Monday counts as 0.
    EXPECT_EQ(TimeExtenstion::GetDayOfWeek(), 3);
}

TEST_F(TimeTest, DurationsAndDatesReadAsTheScreensShowThem) {
    using T = TimeExtenstion;
    T::SetTimeOffset(kTestStart);
    // Durations show at most two units and skip zeros: 98,400 seconds are 1 day, 3 hours and 20
    // minutes, and the minutes are dropped. The clock formats drop whole days or hours, so 3,700
    // seconds read 01:40. Chat times use a 12-hour clock, which turns 13:00 yesterday into
    // 01:00:00.
    const std::vector<std::pair<std::string, std::string>> cases{
        {T::GetTimeDescSecond(98'400), "1天3小时"},
        {T::GetTimeDescSecond(86'460), "1天1分钟"},
        {T::GetTimeDescSecond(86'405), "1天5秒"},
        {T::GetTimeDescSecond(3'600), "1小时"},
        {T::GetTimeDescMs(65'999), "1分钟5秒"},
        {T::GetTimeDescSecond(0), "0秒"},
        {T::GetTimeDescSecond(-65), "-5秒"},
        {T::GetTime(160, 100).value(), "1分"},
        {T::GetTime(100, 160).value_or("past"), "past"},
        {T::GetTimeMS(kTestStart + kDay).value(), "1天"},
        {T::GetTimeFormatBySecond(90'061), "01:01:01"},
        {T::GetTimeFormatBySecondLow(3'700), "01:40"},
        {T::GetTimeFormatBySecondLow2(-3'700), "1:40"},
        {T::GetLocalTime(kTestStart - 3 * kHour), "2027-01-06 9:00:00"},
        {T::TimeFormat(0, "yyyy/M/d", true), "1970/1/1 星期四"},
        {T::GetChatTimeDesc(kTestStart + kHour - kDay), "昨天 01:00:00"},
        {T::GetChatTimeDesc(kTestStart - 2 * kDay), "周一 12:00:00"},
        {T::GetChatTimeDesc(kTestStart - 4 * kDay), "1月02日 12:00:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace

}  // namespace tavrelle
