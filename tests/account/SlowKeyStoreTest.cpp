#include <chrono>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/system/KeyStore.h"
#include "platform/engine/system/Preferences.h"
#include "platform/widgets/tree/Widget.h"
#include "support/GameTest.h"
#include "support/SlowKeyStore.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;
namespace fs = std::filesystem;

constexpr const char* kSpinner = "组件-加载界面/spinner";
constexpr int kMostFramesToTheQuestion = 600;

/// The client in a window on a desktop whose key store takes its time: it asks the player to unlock it or to make a
/// keyring, or its bus is slow.
class SlowKeyStoreTest : public GameTest {
protected:
    SlowKeyStoreTest() {
        options.keyStoreWhenHeadless = true;
        // Frames go on while the key store is asked, as in the window, and not only once it has answered.
        options.holdsClockForKeyStore = false;
    }
    ~SlowKeyStoreTest() override { KeyStore::SetPatience(KeyStore::kPatience); }

    void SetUp() override {
        if (!store.IsReached()) GTEST_SKIP() << SlowKeyStore::kTiedElsewhere;
    }

    /// Taps quick play on a store that holds its answers, and runs frames until the key store has been asked.
    void QuickPlayIntoTheHeldStore() {
        store.Hold();
        Start();
        Tap("LoginTap/okGButton");
        Tap("LoginTap/quikLogin");
        RunFramesUntilTheStoreIsAsked();
    }

    void RunFramesUntilTheStoreIsAsked() {
        for (int frame = 0; frame < kMostFramesToTheQuestion && !KeyStore::IsAsking(); ++frame) driver->Frame();
        ASSERT_TRUE(store.AwaitHeldCall()) << "The key store was never asked.";
    }

    /// A second of frames while the store holds its answer: the busy overlay shows and turns, and nothing goes on.
    void ExpectTheFramesToGoOnWhileItWaits() {
        Wait(0.5F);
        ASSERT_TRUE(Sees(kSpinner));
        const float turned = driver->Get(kSpinner).Rotation();
        Wait(1);
        EXPECT_GT(store.HeldCalls(), 0) << "The frames stood still until the key store answered.";
        EXPECT_NE(driver->Get(kSpinner).Rotation(), turned);
        EXPECT_FALSE(Sees("Menu"));
    }

    /// Logs out and back in while the store holds its answers, and sees that it has not been asked.
    void ExpectTheNextLoginNotToAskTheStore() {
        driver->Settle();
        store.Hold();
        try {
            LogOutAndBackIn();
        } catch (const DriverError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_EQ(store.HeldCalls(), 0) << "The key store was asked again for a key of this run.";
        store.Release();
        WaitFor("Menu");
    }

    std::string KeyName() { return Preferences::GetString("USERSDATA.key"); }

    SlowKeyStore store;
};

TEST_F(SlowKeyStoreTest, TheFramesGoOnWhileTheStoreKeepsTheKeyAndTheLoginGoesOnOnceItHas) {
    QuickPlayIntoTheHeldStore();
    ExpectTheFramesToGoOnWhileItWaits();
    Look("KeyStoreAsksThePlayer");
    store.Release();
    WaitFor("Menu");
    const std::string playerId = Model().GetPlayerId();
    EXPECT_THAT(store.Secrets(), ElementsAre(Pair(KeyName(), MatchesRegex("[0-9a-f]{64}"))));
    EXPECT_FALSE(fs::exists(dataFolder / "keys"));
    // The key just kept is remembered for the run: the next login keeps the account without asking the store again.
    ExpectTheNextLoginNotToAskTheStore();

    // The next start asks the store for the key, which waits for the player to unlock it.
    store.Hold();
    Start();
    RunFramesUntilTheStoreIsAsked();
    ExpectTheFramesToGoOnWhileItWaits();
    store.Release();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId) << "The key in the store was not found again.";
    EXPECT_THAT(store.Secrets(), ElementsAre(Pair(KeyName(), MatchesRegex("[0-9a-f]{64}"))));
    EXPECT_FALSE(fs::exists(dataFolder / "keys"));

    // Once found, the key is not asked for again in that run either.
    ExpectTheNextLoginNotToAskTheStore();
}

TEST_F(SlowKeyStoreTest, AStoreThatRefusesLeavesTheKeyInTheFolderAndThePlayerLoggedIn) {
    QuickPlayIntoTheHeldStore();
    store.Release(SlowKeyStore::Answer::Refuses);
    WaitFor("Menu");
    EXPECT_TRUE(fs::is_regular_file(dataFolder / "keys" / KeyName()));
    EXPECT_THAT(store.Secrets(), IsEmpty());

    const std::string playerId = Model().GetPlayerId();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
}

TEST_F(SlowKeyStoreTest, AStoreThatNeverAnswersIsGivenUpAndTheKeyKeptInTheFolder) {
    KeyStore::SetPatience(1s);
    QuickPlayIntoTheHeldStore();
    // The driver's clock waits for the key store, which the patience bounds.
    driver->holdsClockForKeyStore = true;
    WaitFor("Menu");
    EXPECT_TRUE(fs::is_regular_file(dataFolder / "keys" / KeyName()));
    EXPECT_THAT(store.Secrets(), IsEmpty());
}

TEST_F(SlowKeyStoreTest, ASaveThatWaitsForTheStoreWhenThePlayerLogsOutKeepsNoneOfTheForgottenAccounts) {
    Start();
    store.Hold();
    auto& users = GameModel::Get<UserModel>();
    Task<> save = users.UpdateUsers("visitor", "only-way-in");
    ASSERT_TRUE(store.AwaitHeldCall());
    // As the settings popup does before the logout.
    users.Logout();
    store.Release();
    driver->holdsClockForKeyStore = true;
    while (!save.IsDone()) driver->Frame();
    EXPECT_EQ(Preferences::GetString("USERSDATA", "absent"), "absent") << "The forgotten visitor was written back.";
    EXPECT_EQ(users.GetNowUser(), nullptr);
}

}  // namespace

}  // namespace tavrelle
