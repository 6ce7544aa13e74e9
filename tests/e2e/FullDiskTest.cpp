/*
 * Runs the client on a small mounted disk that can be filled, made read-only or taken away, and
 * checks that the player still gets in and that accounts and settings are kept as soon as they can
 * be. The tests differ in when the space runs out, when it returns and which event then gives the
 * client its next chance to write. Tips and log lines show what the player and the maintainer are
 * told, Torn looks for half-written files, and OnDisk reads what is really stored. The disk has to
 * be mounted before the game starts and must outlast it.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "core/audio/AudioManager.h"
#include "core/models/GameModel.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/system/KeyStore.h"
#include "platform/engine/system/Preferences.h"
#include "support/GameTest.h"
#include "support/SlowKeyStore.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

/// The client on a data folder whose disk fills up.
class FullDiskTest : public GameTest {
protected:
    // 256 KiB, or 262144 bytes.
    static constexpr std::size_t kDiskBytes = 256 << 10;
    static constexpr const char* kNoSpaceTip = "存储空间不足，账号未能保存，请清理空间";

    void SetUp() override {
        // Where such a disk cannot be mounted, the tests are skipped with the reason and do not
        // fail.
        if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNotMounted();
        // The folder must be chosen before Start, which is why this fixture does not start the
        // game while it is being built.
        options.dataDir = disk / "data";
    }
    /// The game ends before its disk goes.
    void TearDown() override { Stop(); }

    /// Starts on an empty disk, consents, and fills the disk.
    void StartAndFill() {
        Start();
        Tap("LoginTap/okGButton");
        disk.Fill();
    }

    /// The files of the data folder that are empty or parts of others: what a full disk must never leave.
    std::vector<std::string> Torn() const {
        std::vector<std::string> torn;
        // The folder must exist, or the iterator throws. Tests that look here have started the
        // game or made the folder first.
        for (const auto& entry : fs::recursive_directory_iterator(options.dataDir)) {
            const bool empty = entry.is_regular_file() && entry.file_size() == 0;
            // An empty directory is not counted, as only regular files can be torn by size.
            if (empty || entry.path().extension() == ".part") torn.push_back(entry.path().filename());
        }
        return torn;
    }

    /// What the preferences' file holds under the key, as a start would find it if the running client were killed now.
    /// The client holds the file: another process copies it with its journal, for closing the file in this one would
    /// let the client's hold go.
    std::string OnDisk(const std::string& key) const {
        // The copy is deleted with this object, after the database declared below it has been
        // closed.
        const TempFolder copy;
        const std::string file = (options.dataDir / "preferences.sqlite").string();
        // The result is ignored because cp also reports a failure when there is no journal, as
        // after a clean end of the game; the main file is copied all the same.
        [[maybe_unused]] const int copied =
            std::system(fmt::format("cp {0} {0}-wal {1} 2>/dev/null", file, copy.Path().string()).c_str());
        // Opened for writing so that SQLite can bring the copied journal into the copy. Without
        // the create flag, a missing file throws and does not pass for an empty one.
        SQLite::Database stored((copy / "preferences.sqlite").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement query(stored, "SELECT value FROM preferences WHERE key = ?");
        query.bind(1, key);
        // A key that is absent and a key with an empty value both come back as an empty string.
        return query.executeStep() ? query.getColumn(0).getString() : "";
    }

    static UserModel& Users() { return GameModel::Get<UserModel>(); }

    // As a member of this class it is destroyed before the members of GameTest, so the game has to
    // be stopped in TearDown.
    SmallDisk disk{kDiskBytes};
};

TEST_F(FullDiskTest, AVisitorWhoseAccountCannotBeKeptIsToldAndKeptAtTheNextChance) {
    // Each entry is an event at which the client tries again to write the account. The first does
    // nothing itself, since its space comes back during the login.
    const std::vector<std::pair<std::string, std::function<void()>>> chances{
        {"the next step of the login", [] {}},
        {"a change of the preferences",
         [this] {
             disk.Free();
             Tap("Menu/setBtn");
             Tap("musicBtn");
         }},
        {"leaving the game", [this] { disk.Free(); }},
    };
    for (const auto& [chance, takeIt] : chances) {
        SCOPED_TRACE(chance);
        // Every round needs a visitor without a stored account, so the folder of the last round
        // goes first.
        fs::remove_all(options.dataDir);
        disk.Free();
        StartAndFill();
        // The space comes back while the game server logs the visitor in, after the account was to be kept.
        tamper = [&, freesSpace = chance == chances[0].first](const server::Server::Request& request,
                                                              server::Server::Reply&) {
            if (freesSpace && request.path == "/role/init") disk.Free();
        };
        Tap("LoginTap/quikLogin");
        WaitFor("Menu");
        // The handler must not free the disk during the later logins of this round.
        tamper = nullptr;
        EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip));
        EXPECT_THAT(TakeLog(), ElementsAre("the accounts cannot be kept for now: No space left on device"));
        EXPECT_THAT(Torn(), IsEmpty());
        const std::string visitor = Users().current->account;

        takeIt();
        // The last chance is left out, because there the running game has yet to be left, which
        // happens at the Start below.
        if (chance != "leaving the game") EXPECT_THAT(OnDisk("USERSDATA"), HasSubstr(visitor));
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Users().account, visitor) << "The visitor is logged in again, by himself.";
        EXPECT_THAT(TakeTips(), IsEmpty());
        Stop();
    }
}

TEST_F(FullDiskTest, APlayerWhoseDiskFillsUpPlaysOnAndLosesNothing) {
    Play();
    const std::string visitor = Users().account;
    Tap("Menu/setBtn");
    disk.Fill();
    // Three changes and the end of the game all fail to write, yet the log must hold a single line
    // about it.
    for (int change = 0; change < 3; ++change) Tap("musicBtn");
    Stop();
    EXPECT_THAT(Torn(), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre("the preferences cannot be kept for now: No space left on device"));

    // The game starts on a full disk too, and lets the player in.
    Start();
    WaitFor("Menu");
    // The account was stored before the disk filled up, so it can still be read; only the new
    // login cannot be written.
    EXPECT_EQ(Users().account, visitor);
    EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip)) << "This login could not be kept.";
    EXPECT_THAT(TakeLog(), Contains("the accounts cannot be kept for now: No space left on device"));
    Stop();
    EXPECT_THAT(Torn(), IsEmpty());

    disk.Free();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Users().account, visitor);
    EXPECT_THAT(TakeTips(), IsEmpty());
}

TEST_F(FullDiskTest, ASettingChangedOnAFullDiskIsKeptWhenTheGameEndsAfterSpaceIsFreed) {
    Play();
    Tap("Menu/setBtn");
    disk.Fill();
    Tap("musicBtn");
    // Nothing is changed after the space returns, so the end of the game is the one remaining
    // chance to store the setting.
    disk.Free();
    Stop();
    EXPECT_THAT(TakeLog(), Contains("the preferences cannot be kept for now: No space left on device"));
    Start();
    EXPECT_TRUE(AudioManager::IsMusicMute()) << "The music was turned off while the disk was full.";
}

TEST_F(FullDiskTest, AVisitorWhoseDiskIsFullFromTheFirstStartPlaysAndIsKeptOnceThereIsSpace) {
    // The folder is made first, so that the game finds an empty data folder in which it cannot
    // store a thing.
    fs::create_directories(options.dataDir);
    disk.Fill();
    Start();
    EXPECT_THAT(Torn(), IsEmpty());
    Tap("LoginTap/okGButton");
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    Look("full-disk");
    EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip));
    EXPECT_THAT(TakeLog(), ElementsAre("the accounts cannot be kept for now: No space left on device"));
    EXPECT_THAT(Torn(), IsEmpty());
    const std::string visitor = Users().account;

    // No further step is taken in the running game; the account has to be written when it makes
    // way for the next start.
    disk.Free();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Users().account, visitor);
}

TEST_F(FullDiskTest, OnADiskThatTakesNothingThePlayerIsLetInAndToldThatTheAccountIsNotKept) {
    Play();
    const std::string visitor = Users().account;
    Stop();
    // The account is already stored, and from here on the disk can be read but not written. The
    // tip and the log must give this cause and not a lack of space.
    ASSERT_TRUE(disk.SetReadOnly(true));
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Users().account, visitor);
    EXPECT_THAT(TakeTips(), ElementsAre("无法写入存储，账号未能保存"));
    EXPECT_THAT(TakeLog(), ElementsAre("the accounts cannot be kept for now: Read-only file system"));
    Stop();
    ASSERT_TRUE(disk.SetReadOnly(false));
}

TEST_F(FullDiskTest, ALogoutForgetsAnAccountThatCouldNotBeKept) {
    StartAndFill();
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    TakeTips();
    TakeLog();
    LogOut();
    WaitFor("LoginTap");
    EXPECT_THAT(TakeTips(), IsEmpty()) << "There was nothing on the disk to forget.";
    // The space returns only after the logout. An account still waiting to be written would now
    // reach the disk and log the visitor in at the next start.
    disk.Free();
    // The default tells a missing key from an empty one, which OnDisk cannot do.
    EXPECT_EQ(Preferences::GetString("USERSDATA", "absent"), "absent");
    Stop();
    EXPECT_EQ(OnDisk("USERSDATA"), "");
}

TEST_F(FullDiskTest, ALogoutThatTheDiskCannotTakeIsToldAsAnAccountThatCannotBeKeptIs) {
    Play();
    // Here the account is already on the disk, so it is its removal that fails. The player gets
    // one tip, while the log names both the preferences and the logout.
    disk.Fill();
    LogOut();
    WaitFor("LoginTap");
    EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip)) << "The next start would log the player in again.";
    EXPECT_THAT(TakeLog(), ElementsAre("the preferences cannot be kept for now: No space left on device",
                                       "the logout cannot be kept for now: No space left on device"));
    Stop();
}

TEST_F(FullDiskTest, AGameWhoseDiskHasGoneMakesNoDataFolderBeneathItForWhatItCouldNotKeep) {
    StartAndFill();
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    TakeTips();
    TakeLog();
    // The path of the data folder now lies on whatever disk is beneath the mount point. Creating
    // it again would scatter files there.
    disk.Remove();
    Stop();
    EXPECT_FALSE(fs::exists(options.dataDir)) << "The end of the game made its folder again, on another disk.";
    EXPECT_THAT(TakeLog(), ElementsAre("the data folder has gone, and what it did not hold yet is lost"));
}

TEST_F(FullDiskTest, WhateverTheKeyStoreDoesAVisitorIsKeptWhenTheGameEndsAfterSpaceIsFreed) {
    SlowKeyStore store;
    options.keyStoreWhenHeadless = true;
    // The patience is shared by the whole process, so it is put back however the test ends.
    const ScopeGuard patience([] { KeyStore::SetPatience(KeyStore::kPatience); });
    // In this order, for a store that has left its bus does not come back.
    const std::vector<std::pair<std::string, std::function<void()>>> desktops{
        {"a key store that never answers",
         [&] {
             // One second keeps the waiting short with a store that never answers. It stays in
             // force for the two rounds that follow.
             KeyStore::SetPatience(std::chrono::seconds(1));
             store.Hold();
         }},
        {"a key store that refuses", [&] { store.Release(SlowKeyStore::Answer::Refuses); }},
        {"a bus without a key store", [&] { store.Leave(); }},
    };
    for (const auto& [desktop, prepare] : desktops) {
        SCOPED_TRACE(desktop);
        prepare();
        fs::remove_all(options.dataDir);
        disk.Free();
        StartAndFill();
        Tap("LoginTap/quikLogin");
        WaitFor("Menu");
        EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip));
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("the accounts cannot be kept for now")));
        const std::string visitor = Users().current->account;

        disk.Free();
        // The space is back and the player has done nothing since, so the account must be written
        // here, whatever the key store does.
        Stop();
        EXPECT_THAT(OnDisk("USERSDATA"), HasSubstr(visitor)) << "The game ended without keeping the account.";
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Users().current->account, visitor);
        Stop();
    }
}

}  // namespace

}  // namespace tavrelle
