#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/system/EndSignals.h"
#include "platform/engine/system/KeyStore.h"
#include "platform/engine/system/Preferences.h"
#include "platform/widgets/tree/Widget.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/SlowKeyStore.h"
#include "support/TempFolder.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::Optional;
using testing::Pair;
namespace fs = std::filesystem;

constexpr const char* kSpinner = "组件-加载界面/spinner";
constexpr int kMostFramesToTheQuestion = 600;
constexpr auto kLongestRun = 60s;
/// Of another user of the machine: "nobody".
constexpr uid_t kAnotherUser = 65534;
/// What the shell exits with when it cannot mount a folder.
constexpr int kNoMount = 77;
constexpr const char* kLockedTip = "保存的账号锁在桌面的密钥环中，解锁密钥环后即可回来";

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
    static UserModel& Users() { return GameModel::Get<UserModel>(); }
    /// Starts, and runs frames until the stored accounts have been read, or could not be.
    void StartAndRead() {
        Start();
        while (Users().IsLoading()) driver->Frame();
    }
    /// Runs frames until the key store has answered or been given up, and the game has gone on from there.
    void WaitForTheKeyStore() {
        do driver->Frame();
        while (KeyStore::IsAsking());
        driver->Settle();
    }
    static std::string StoredAccount() { return Users().GetNowUser() ? Users().GetNowUser()->account : ""; }
    /// What the folder of keys holds, of the run's data folder.
    std::vector<std::string> KeysInTheFolder() const {
        std::vector<std::string> names;
        std::error_code absent;
        for (const auto& entry : fs::directory_iterator(options.dataDir / "keys", absent))
            names.push_back(entry.path().filename());
        return names;
    }

    SlowKeyStore store;
};

TEST_F(SlowKeyStoreTest, ALoginGoesOnWhileTheStoreKeepsTheKeyAndTheFramesGoOnWhileTheNextStartWaitsForIt) {
    QuickPlayIntoTheHeldStore();
    // The key waits in its folder meanwhile: the login does not wait for the store.
    WaitFor("Menu");
    const std::string playerId = Model().GetPlayerId();
    EXPECT_TRUE(fs::is_regular_file(dataFolder / "keys" / KeyName()));
    store.Release();
    WaitForTheKeyStore();
    EXPECT_THAT(store.Secrets(), ElementsAre(Pair(KeyName(), MatchesRegex("[0-9a-f]{64}"))));
    EXPECT_THAT(KeysInTheFolder(), IsEmpty()) << "The key stayed in the folder once the store had taken it.";
    // The key just kept is remembered for the run: the next login keeps the account without asking the store again.
    ExpectTheNextLoginNotToAskTheStore();

    // The next start asks the store for the key, which waits for the player to unlock it.
    store.Hold();
    Start();
    RunFramesUntilTheStoreIsAsked();
    ExpectTheFramesToGoOnWhileItWaits();
    Look("KeyStoreAsksThePlayer");
    store.Release();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId) << "The key in the store was not found again.";
    EXPECT_THAT(store.Secrets(), ElementsAre(Pair(KeyName(), MatchesRegex("[0-9a-f]{64}"))));
    EXPECT_THAT(KeysInTheFolder(), IsEmpty());

    // Once found, the key is not asked for again in that run either.
    ExpectTheNextLoginNotToAskTheStore();
}

/// While the desktop's key store holds its answer (its unlock prompt left open), the new visitor is in the data folder
/// already, with its key beside it: a kill then (a desktop's force quit, a crash) loses nothing, closing the window
/// does not wait for the store, and the key goes to the store at the next start that it answers.
TEST_F(SlowKeyStoreTest, ANewVisitorIsKeptAtOnceWhileTheStoreHoldsItsAnswerAndItsKeyMovesThereOnceItAnswers) {
    QuickPlayIntoTheHeldStore();
    WaitFor("Menu");
    const std::string playerId = Model().GetPlayerId(), keyName = KeyName();
    // What a kill finds: the data folder as it is between two frames.
    const TempFolder killed;
    fs::copy(dataFolder.Path(), killed.Path(), fs::copy_options::recursive);

    const auto closed = std::chrono::steady_clock::now();
    Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(EndSignals::kEndsWithinSeconds))
        << "The end waited for the key store.";
    ASSERT_TRUE(fs::is_regular_file(dataFolder / "keys" / keyName));

    for (const fs::path& folder : {dataFolder.Path(), killed.Path()}) {
        SCOPED_TRACE(folder == killed.Path() ? "killed" : "closed");
        store.Release();
        options.dataDir = folder;
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Model().GetPlayerId(), playerId) << "Another player came.";
        WaitForTheKeyStore();
        EXPECT_THAT(store.Secrets(), ElementsAre(Pair(keyName, MatchesRegex("[0-9a-f]{64}"))));
        EXPECT_THAT(KeysInTheFolder(), IsEmpty()) << "The store did not become the place of the key.";
        Stop();
        store.Forget();
    }
    options.dataDir = dataFolder.Path();
}

TEST_F(SlowKeyStoreTest, AStoreThatRefusesLeavesTheKeyInTheFolderAndThePlayerLoggedIn) {
    QuickPlayIntoTheHeldStore();
    store.Release(SlowKeyStore::Answer::Refuses);
    WaitFor("Menu");
    WaitForTheKeyStore();
    EXPECT_THAT(KeysInTheFolder(), ElementsAre(KeyName()));
    EXPECT_THAT(store.Secrets(), IsEmpty());

    // The folder is the key's place now: the next start does not offer it to the store again.
    const std::string playerId = Model().GetPlayerId();
    store.Hold();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
    EXPECT_EQ(store.HeldCalls(), 0) << "The store that refused was asked again.";
    store.Release();
}

TEST_F(SlowKeyStoreTest, AStoreThatNeverAnswersIsGivenUpAndTheKeyWaitsInTheFolderForALaterStart) {
    KeyStore::SetPatience(1s);
    QuickPlayIntoTheHeldStore();
    // The driver's clock waits for the key store, which the patience bounds.
    driver->holdsClockForKeyStore = true;
    WaitFor("Menu");
    driver->Settle();
    EXPECT_TRUE(fs::is_regular_file(dataFolder / "keys" / KeyName()));
    EXPECT_THAT(store.Secrets(), IsEmpty());

    const std::string playerId = Model().GetPlayerId();
    KeyStore::SetPatience(KeyStore::kPatience);
    store.Release();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
    WaitForTheKeyStore();
    EXPECT_THAT(store.Secrets(), ElementsAre(Pair(KeyName(), MatchesRegex("[0-9a-f]{64}"))));
    EXPECT_THAT(KeysInTheFolder(), IsEmpty()) << "The store did not become the place of the key.";
}

/// An offer of a new key that ends without the store keeping it, and without a no: a store that answers with a prompt
/// and says yes when the player dismisses it, as some do on a locked database, or one that ends while it holds the
/// offer. The key waits in the folder, and moves to the store at the next start that the store takes it.
TEST_F(SlowKeyStoreTest, AnOfferThatEndsWithoutTheKeyKeptOrRefusedIsMadeAgainAtTheNextStart) {
    const std::vector<std::pair<std::string, SlowKeyStore::Answer>> ends{
        {"a prompt dismissed", SlowKeyStore::Answer::KeepsNothing},
        {"a store that ends", SlowKeyStore::Answer::Vanishes},
    };
    for (const auto& [end, answer] : ends) {
        SCOPED_TRACE(end);
        const TempFolder folder;
        options.dataDir = folder.Path();
        QuickPlayIntoTheHeldStore();
        store.Release(answer);
        WaitFor("Menu");
        WaitForTheKeyStore();
        const std::string playerId = Model().GetPlayerId(), keyName = KeyName();
        EXPECT_THAT(KeysInTheFolder(), Contains(keyName)) << "The key left the folder for a store that kept nothing.";
        EXPECT_THAT(store.Secrets(), IsEmpty());

        Stop();
        store.Release();
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Model().GetPlayerId(), playerId) << "Another player came.";
        WaitForTheKeyStore();
        EXPECT_THAT(store.Secrets(), ElementsAre(Pair(keyName, MatchesRegex("[0-9a-f]{64}"))))
            << "The key was not offered again.";
        EXPECT_THAT(KeysInTheFolder(), IsEmpty());
        Stop();
        store.Forget();
    }
    options.dataDir = dataFolder.Path();
}

/// Another user who can reach the data folder puts a folder of keys of their own in the place of the game's, or a link
/// to one, with a key under the player's key name marked for the store: the game neither offers that key to the store,
/// where it would replace the player's, nor opens the stored accounts with it.
TEST_F(SlowKeyStoreTest, AKeyThatAnotherUserPutInTheDataFolderIsNeitherOfferedToTheStoreNorUsed) {
    Play();
    WaitForTheKeyStore();
    const std::string playerId = Model().GetPlayerId(), keyName = KeyName();
    const auto kept = store.Secrets();
    ASSERT_THAT(kept, ElementsAre(Pair(keyName, MatchesRegex("[0-9a-f]{64}"))));
    Stop();
    const TempFolder another;
    const fs::path theirs = another / "keys";
    fs::create_directory(theirs);
    std::ofstream(theirs / keyName) << std::string(kept.at(keyName).size(), 'a');
    std::ofstream(theirs / (keyName + ".for-the-desktop")).flush();

    std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"a link", [&] { fs::create_directory_symlink(theirs, dataFolder / "keys"); }},
    };
    if (geteuid() == 0) {
        ways.emplace_back("a folder of another user's", [&] {
            fs::copy(theirs, dataFolder / "keys");
            for (const fs::path& path : {dataFolder / "keys", dataFolder / "keys" / keyName})
                ASSERT_EQ(chown(path.c_str(), kAnotherUser, kAnotherUser), 0);
        });
    }
    for (const auto& [way, put] : ways) {
        SCOPED_TRACE(way);
        fs::remove_all(dataFolder / "keys");
        put();
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Model().GetPlayerId(), playerId);
        WaitForTheKeyStore();
        EXPECT_EQ(store.Secrets(), kept) << "The other user's key took the place of the player's.";
        Stop();
    }
}

/// A game ended by Ctrl-C or SIGTERM has a few seconds. A store that keeps the new visitor's key waiting past them
/// does not cost the player the account: the end does not wait for it, and the key stays in the folder.
TEST_F(SlowKeyStoreTest, AnEndThatMustComeSoonKeepsTheAccountThoughTheStoreNeverAnswers) {
    QuickPlayIntoTheHeldStore();
    const std::string visitor = StoredAccount();
    ASSERT_THAT(visitor, Not(IsEmpty()));
    const auto asked = std::chrono::steady_clock::now();
    Stop();
    // Far within the patience, which the store would otherwise be given.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, KeyStore::kPatience / 4);

    // The key is read from its folder, and the store, still silent, is not asked.
    Start();
    WaitFor("Menu");
    EXPECT_EQ(StoredAccount(), visitor);
    EXPECT_TRUE(fs::is_regular_file(dataFolder / "keys" / KeyName()));
}

TEST_F(SlowKeyStoreTest, QuickPlayOnAStoreThatStaysLockedMakesNoNewVisitorAndTheSameOneComesBackOnceItOpens) {
    Play();
    const std::string playerId = Model().GetPlayerId(), visitor = StoredAccount();
    const std::vector<std::pair<std::string, std::function<void()>>> stores{
        {"an unlock prompt that is cancelled", [this] { store.Release(SlowKeyStore::Answer::StaysLocked); }},
        {"a store that refuses", [this] { store.Release(SlowKeyStore::Answer::Refuses); }},
        {"a store that never answers",
         [this] {
             KeyStore::SetPatience(1s);
             // The driver's clock waits for the key store, which the patience bounds.
             options.holdsClockForKeyStore = true;
             store.Hold();
         }},
    };
    for (const auto& [locked, lock] : stores) {
        SCOPED_TRACE(locked);
        lock();
        StartAndRead();
        ASSERT_TRUE(Sees("LoginTap/quikLogin"));
        Tap("LoginTap/quikLogin");
        WaitForTheKeyStore();
        EXPECT_THAT(TakeTips(), ElementsAre(kLockedTip));
        EXPECT_THAT(TakeRequests("/user"), IsEmpty()) << "A new visitor was asked for.";
        EXPECT_FALSE(Sees("Menu"));
        Look("KeyStoreStaysLocked");

        store.Release();
        options.holdsClockForKeyStore = false;
        KeyStore::SetPatience(KeyStore::kPatience);
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Model().GetPlayerId(), playerId) << "Another player came back.";
        EXPECT_EQ(StoredAccount(), visitor);
        driver->Settle();
        TakeRequests();
    }
}

TEST_F(SlowKeyStoreTest, AnUnlockCancelledAtTheStartAndAnsweredAtQuickPlayBringsTheSamePlayerBackAtOnce) {
    Play();
    const std::string playerId = Model().GetPlayerId();
    store.Release(SlowKeyStore::Answer::StaysLocked);
    StartAndRead();
    EXPECT_FALSE(Sees("Menu"));
    store.Hold();
    Tap("LoginTap/quikLogin");
    RunFramesUntilTheStoreIsAsked();
    store.Release();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
    EXPECT_THAT(TakeRequests("/user/v"), IsEmpty()) << "A new visitor was made.";
    EXPECT_THAT(TakeTips(), IsEmpty());
}

/// After a restart the keyring is read locked from its file: the game asks it to unlock, the player answers the
/// prompt, and the same player comes back by the automatic login.
TEST_F(SlowKeyStoreTest, AKeyringReadLockedFromItsFileIsAskedToUnlockAndTheSamePlayerComesBack) {
    Play();
    const std::string playerId = Model().GetPlayerId();
    store.Release(SlowKeyStore::Answer::LockedUntilAsked);
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
}

/// A logout forgets the accounts whose key is out of reach too: the next start lists only the one who logs in after.
TEST_F(SlowKeyStoreTest, ALogoutForgetsTheAccountsWhoseKeyIsLockedAway) {
    Play();
    store.Release(SlowKeyStore::Answer::StaysLocked);
    StartAndRead();
    ASSERT_TRUE(Users().WhyLocked());
    // As the settings popup does before the logout.
    Users().Logout();
    for (Task<> login = Users().UpdateUsers("newcomer", "password"); !login.IsDone();) driver->Frame();
    store.Release();
    StartAndRead();
    ASSERT_EQ(Users().GetUsers().size(), 1);
    EXPECT_EQ(StoredAccount(), "newcomer");
    EXPECT_FALSE(Users().WhyLocked()) << "The locked account was kept through the logout.";
}

TEST_F(SlowKeyStoreTest, AKeyThatTheStoreNoLongerHoldsMakesWayForANewVisitorAndTheOldRecordIsKept) {
    Play();
    const std::string visitor = StoredAccount();
    store.Forget();
    StartAndRead();
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    EXPECT_NE(StoredAccount(), visitor);
    EXPECT_THAT(Preferences::GetString("USERSDATA"), HasSubstr(visitor));
}

TEST_F(SlowKeyStoreTest, AnAccountLoggedInWhileTheStoreStaysLockedDoesNotTakeThePlaceOfTheLockedOne) {
    Play();
    const std::string visitor = StoredAccount();
    store.Release(SlowKeyStore::Answer::StaysLocked);
    StartAndRead();
    for (Task<> login = Users().UpdateUsers("another", "password"); !login.IsDone();) driver->Frame();
    store.Release();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(StoredAccount(), visitor);
    ASSERT_EQ(Users().GetUsers().size(), 2);
    EXPECT_EQ(Users().GetUsers()[1]->account, "another") << "It can still be reached, by its name and password.";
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

/// Each process that asks the stand-in brings a bus of its own, which must take its socket with it when it ends. The
/// process runs on a temporary folder of its own, which takes root. A build that stands in the temporary folder, as a
/// fresh clone may, is held open before the folder is covered and bound again at its place in the new one, which it
/// leaves again once the process has ended.
TEST(SlowKeyStoreTracesTest, AProcessThatAsksTheStandInLeavesNothingInTheTemporaryFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "a temporary folder of its own takes root";
    constexpr const char* kOnItsOwnTmp = R"(exec 3<"$2"
mount -t tmpfs tests /tmp || exit 77
case "$2" in /tmp/*) mkdir -p "$2" && mount --no-canonicalize --bind /proc/self/fd/3 "$2" || exit 1 ;; esac
exec 3<&-
"$0" --gtest_filter="$1" >/dev/null 2>&1
echo "ended with $?"
case "$2" in /tmp/*) umount "$2" && rmdir -p "$2" 2>/dev/null ;; esac
ls -A /tmp)";
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The program and what it reads: the assets stand beside its folder.
    const fs::path build = program.parent_path().parent_path();
    Process run("/usr/bin/unshare",
                {"--mount", "--propagation", "private", "/bin/sh", "-c", kOnItsOwnTmp, program,
                 "SlowKeyStoreTest.AStoreThatRefusesLeavesTheKeyInTheFolderAndThePlayerLoggedIn", build});
    const std::optional<std::string> left = run.ReadToEnd(kLongestRun);
    if (run.ExitStatus() == kNoMount) GTEST_SKIP() << "this machine gives no folder of its own to a process";
    EXPECT_THAT(left, Optional(std::string("ended with 0\n")));
}

}  // namespace

}  // namespace tavrelle
