#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include "account/users/UserModel.h"
#include "core/audio/AudioManager.h"
#include "core/data/JsonValue.h"
#include "core/models/GameModel.h"
#include "platform/widgets/text/TextInput.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/SmallDisk.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = SmallDisk::Kind;

constexpr const char* kNoSpaceTip = "存储空间不足，账号未能保存，请清理空间";
constexpr const char* kNotKeptTip = "无法写入存储，账号未能保存";

/// The client on the kinds of file system that players have, each a small one of its own: copy-on-write, journalled,
/// in memory, and one that takes nothing.
class DiskKindsTest : public GameTest {
protected:
    static constexpr std::size_t kDiskBytes = 8 << 20;

    /// Plays as a visitor in a copy of the game of its own, up to the menu, and kills it there, as a crash or a
    /// machine that loses power does. Gives the player's id as the menu shows it.
    std::string PlayAndKill() const {
        Process game("tavrelle-driver", {"--data-dir", options.dataDir, "--server", options.server});
        for (const char* command :
             {R"({"do":"tap","path":"LoginTap/okGButton"})", R"({"do":"tap","path":"LoginTap/quikLogin"})",
              R"({"do":"wait","seconds":1})", R"({"do":"dump"})"}) {
            game.WriteLine(command);
        }
        for (int answer = 0; answer < 3; ++answer) EXPECT_EQ(game.ReadLine(), R"({"ok":true})");
        const JsonValue dump = JsonValue::parse(game.ReadLine().value_or("null"));
        game.Kill();
        EXPECT_EQ(game.EndingSignal(), SIGKILL);
        for (const JsonValue& object : JsonDataExtension::Elements(JsonDataExtension::GetValue(dump, "objects"))) {
            if (object["path"].get<std::string>().ends_with("/idText")) return object["text"];
        }
        ADD_FAILURE() << "The killed game never showed its menu.";
        return "";
    }

    /// Leaves the journal's index beside the preferences in a file of its own, as the game did before it kept the
    /// index in its own memory, and as a game killed then left it.
    void LeaveSharedIndex() const {
        SQLite::Database before((options.dataDir / "preferences.sqlite").string(), SQLite::OPEN_READWRITE);
        sqlite3_db_config(before.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        before.execAndGet("SELECT count(*) FROM preferences");
    }

    /// Replaces what each input holds.
    void Fill(const std::vector<std::pair<std::string, std::string>>& texts) {
        for (const auto& [input, text] : texts) {
            dynamic_cast<TextInput&>(driver->Get(input)).SetText("");
            driver->Type(input, text);
        }
    }

    static UserModel& Users() { return GameModel::Get<UserModel>(); }
};

TEST_F(DiskKindsTest, ADiskThatFillsUpInPlayEndsNothingAndAllIsKeptOnceThereIsRoom) {
    for (const Kind kind : {Kind::Btrfs, Kind::Ext4, Kind::Tmpfs}) {
        const SmallDisk disk(kDiskBytes, kind);
        if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNotMounted();
        SCOPED_TRACE(disk.Name());
        options.dataDir = disk / "data";
        Play();
        disk.Fill();
        Tap("Menu/setBtn");
        Tap("musicBtn");
        LogOut();
        WaitFor("LoginTap");
        EXPECT_THAT(TakeTips(), ElementsAre(kNoSpaceTip)) << "The logout is not kept yet.";
        EXPECT_THAT(TakeLog(), ElementsAre("the preferences cannot be kept for now: No space left on device",
                                           "the logout cannot be kept for now: No space left on device"));

        disk.Free();
        Stop();
        Start();
        Wait(1);
        EXPECT_TRUE(AudioManager::IsMusicMute());
        EXPECT_THAT(Users().GetUsers(), IsEmpty()) << "The logout is kept.";
        EXPECT_FALSE(Sees("Menu"));
        Stop();
    }
}

TEST_F(DiskKindsTest, AGameKilledBeforeItsDiskFilledUpOrTookNothingStartsWithThePlayer) {
    struct Case {
        Kind kind;
        /// Whether the journal's index was left beside it, as a game before this one left it, or not.
        bool sharedIndex = false;
        bool readOnly = false;
        /// Whether the preferences are a link to a file in another folder.
        bool linked = false;
    };
    const std::vector<Case> cases{
        {.kind = Kind::Btrfs, .sharedIndex = true},
        {.kind = Kind::Btrfs},
        {.kind = Kind::Ext4, .sharedIndex = true},
        {.kind = Kind::Ext4},
        {.kind = Kind::Tmpfs},
        {.kind = Kind::Ext4, .readOnly = true},
        {.kind = Kind::Ext4, .sharedIndex = true, .readOnly = true},
        {.kind = Kind::Ext4, .readOnly = true, .linked = true},
    };
    for (const Case& given : cases) {
        const SmallDisk disk(kDiskBytes, given.kind);
        if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNotMounted();
        SCOPED_TRACE(testing::Message() << disk.Name() << (given.sharedIndex ? " with the index" : "")
                                        << (given.readOnly ? " read-only" : " full")
                                        << (given.linked ? " linked" : ""));
        options.dataDir = disk / "data";
        if (given.linked) {
            std::filesystem::create_directories(options.dataDir);
            std::filesystem::create_symlink(disk / "preferences.sqlite", options.dataDir / "preferences.sqlite");
        }
        const std::string player = PlayAndKill();
        const std::filesystem::path file = std::filesystem::canonical(options.dataDir / "preferences.sqlite");
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
        if (given.sharedIndex) {
            LeaveSharedIndex();
        } else {
            std::filesystem::remove(file.string() + "-shm");
        }
        ASSERT_EQ(std::filesystem::exists(file.string() + "-shm"), given.sharedIndex);
        if (given.readOnly) {
            ASSERT_TRUE(disk.SetReadOnly(true));
        } else {
            disk.Fill();
        }

        Start();
        ASSERT_NO_THROW(WaitFor("Menu")) << "The first start's login screen, without the player.";
        EXPECT_EQ(Text("Menu/idText"), player);
        EXPECT_THAT(TakeTips(), ElementsAre(given.readOnly ? kNotKeptTip : kNoSpaceTip)) << "This login is not kept.";
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("the accounts cannot be kept for now")));
        Stop();

        ASSERT_TRUE(disk.SetReadOnly(false));
        disk.Free();
        Start();
        ASSERT_NO_THROW(WaitFor("Menu"));
        EXPECT_EQ(Text("Menu/idText"), player) << "All is kept once there is room.";
        EXPECT_THAT(TakeTips(), IsEmpty());
        Stop();
    }
}

TEST_F(DiskKindsTest, WhatThePlayerIsShownAsKeptOutlivesADiskThatStopsRightAfter) {
    // Each step follows an account that was on the disk long before, so that only the step's own writing is at stake.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"quick play", [] {}},
        {"a logout",
         [this] {
             sync();
             LogOut();
             WaitFor("LoginTap");
         }},
        {"a registration and its login",
         [this] {
             sync();
             LogOut();
             Tap("LoginTap/regBtn");
             Fill({{"accountInput", "songjiang"}, {"passInput", "timely-rain"}, {"passConInput", "timely-rain"}});
             Tap("confirmBtn");
             Fill({{"LoginTap/accountInput", "songjiang"}, {"LoginTap/passInput", "timely-rain"}});
             Tap("LoginTap/loginBtn");
             WaitFor("Menu");
         }},
    };
    for (const auto& [step, take] : steps) {
        SCOPED_TRACE(step);
        SmallDisk disk(kDiskBytes, Kind::Ext4, "errors=remount-ro");
        if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNotMounted();
        options.dataDir = disk / "data";
        Play();
        take();
        const bool inPlay = Sees("Menu");
        const std::string shown = inPlay ? Text("Menu/idText") : "";
        ASSERT_TRUE(disk.Stop());
        Stop();
        TakeTips();
        TakeLog();
        ASSERT_TRUE(disk.Repair());

        Start();
        if (inPlay) {
            ASSERT_NO_THROW(WaitFor("Menu")) << "The first start's login screen, without the player.";
            EXPECT_EQ(Text("Menu/idText"), shown);
        } else {
            Wait(1);
            EXPECT_FALSE(Sees("Menu")) << "The player who logged out is logged in again.";
            EXPECT_THAT(Users().GetUsers(), IsEmpty());
        }
        Stop();
    }
}

}  // namespace

}  // namespace tavrelle
