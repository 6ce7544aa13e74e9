#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/storage/FileHelper.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/RasterStore.h"
#include "platform/engine/system/Preferences.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
namespace fs = std::filesystem;

constexpr const char* kNotKeptTip = "无法写入存储，账号未能保存";
constexpr const char* kUnreadableTip = "保存的账号的密钥文件无法读取，文件可读后即可回来";
constexpr PixelSize kLargePicture{800, 800};
constexpr fs::perms kUsual = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;

Bitmap Blank(std::string_view /*svg*/, PixelSize size) {
    return Bitmap(size, Color::Rgb(0));
}

std::string Octal(fs::perms permissions) {
    return fmt::format("{:04o}", static_cast<unsigned>(permissions));
}

/// Each folder below `top`, by its path from there, and its permissions.
std::map<std::string, std::string> Folders(const fs::path& top) {
    std::map<std::string, std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (entry.is_directory() && !entry.is_symlink())
            folders[fs::relative(entry.path(), top).string()] = Octal(entry.symlink_status().permissions());
    }
    return folders;
}

/// Under a mask that takes nothing away, as some desktops start programs, beside other users of the machine.
class PrivateFoldersTest : public GameTest {
protected:
    PrivateFoldersTest() : mask(umask(0)) {}
    ~PrivateFoldersTest() override {
        // Before its folders go.
        Stop();
        umask(mask);
    }

    std::string KeyName() { return Preferences::GetString("USERSDATA.key"); }

    const mode_t mask;
    TempFolder machine;
};

TEST_F(PrivateFoldersTest, TheFoldersThatTheGameAndTheServerMakeAreTheUsersAloneAndThoseThatWereThereStayAsTheyAre) {
    fs::create_directory(machine / "home");
    fs::permissions(machine / "home", kUsual);
    options.dataDir = machine / "home" / ".local" / "share" / "tavrelle";
    Play();
    ASSERT_TRUE(RasterStore::Keeps(kLargePicture));
    RasterStore::Get(R"(<svg width="10" height="10"/>)", kLargePicture, Blank);
    FileHelper::CreateOrReplaceFile(FileHelper::DataPath("Download") + "picture/file", "");
    Stop();
    const ServerProcess server(machine / "home" / ".local" / "share" / "game-server" / "data");

    EXPECT_THAT(
        Folders(machine.Path()),
        ElementsAre(Pair("home", "0755"), Pair("home/.local", "0700"), Pair("home/.local/share", "0700"),
                    Pair("home/.local/share/game-server", "0700"), Pair("home/.local/share/game-server/data", "0700"),
                    Pair("home/.local/share/tavrelle", "0700"), Pair("home/.local/share/tavrelle/Download", "0700"),
                    Pair("home/.local/share/tavrelle/Download/picture", "0700"),
                    Pair("home/.local/share/tavrelle/Rasters", "0700"),
                    Pair("home/.local/share/tavrelle/keys", "0700")));
}

/// A mask may take away the user's own permissions too: the folders that the game makes are still the user's to write.
TEST_F(PrivateFoldersTest, AMaskThatTakesTheUsersOwnPermissionsStillGivesFoldersThatTheUserCanWrite) {
    umask(S_IWUSR | S_IRWXG | S_IRWXO);
    options.dataDir = machine / "share" / "tavrelle";
    Play();
    EXPECT_THAT(TakeTips(), IsEmpty());
    EXPECT_THAT(Folders(machine.Path()), ElementsAre(Pair("share", "0700"), Pair("share/tavrelle", "0700"),
                                                     Pair("share/tavrelle/keys", "0700")));
}

/// A folder of keys that is a link, or a key file that is one, may lead to what another user put there: the game
/// writes no key through it, and reads none.
TEST_F(PrivateFoldersTest, NoKeyIsWrittenOrReadThroughALinkInTheDataFolder) {
    fs::create_directory(machine / "elsewhere");
    fs::permissions(machine / "elsewhere", kUsual);
    fs::create_directory_symlink(machine / "elsewhere", dataFolder / "keys");
    Play();
    EXPECT_THAT(TakeTips(), ElementsAre(kNotKeptTip));
    EXPECT_TRUE(fs::is_empty(machine / "elsewhere")) << "A key was written through the link.";
    EXPECT_EQ(Octal(fs::status(machine / "elsewhere").permissions()), "0755");
    Stop();
    EXPECT_THAT(TakeLog(), Each(HasSubstr("the accounts cannot be kept for now")));

    options.dataDir = machine / "player";
    Play();
    const std::string key = KeyName();
    Stop();
    fs::rename(options.dataDir / "keys" / key, machine / "elsewhere" / key);
    fs::create_symlink(machine / "elsewhere" / key, options.dataDir / "keys" / key);
    Start();
    Tap("LoginTap/quikLogin");
    driver->Settle();
    EXPECT_THAT(TakeTips(), ElementsAre(kUnreadableTip)) << "The key was read through the link.";
    EXPECT_FALSE(Sees("Menu"));
}

/// A data folder that the player has made a link to a folder elsewhere is the game's as any other.
TEST_F(PrivateFoldersTest, ADataFolderThatIsALinkKeepsThePlayer) {
    fs::create_directory(machine / "elsewhere");
    fs::permissions(machine / "elsewhere", kUsual);
    fs::create_directory_symlink(machine / "elsewhere", machine / "data");
    options.dataDir = machine / "data";
    Play();
    const std::string playerId = Model().GetPlayerId();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
    EXPECT_EQ(Octal(fs::status(machine / "elsewhere").permissions()), "0755") << "The player's own folder was changed.";
    EXPECT_THAT(TakeTips(), IsEmpty());
}

}  // namespace

}  // namespace tavrelle
