/*
 * Checks how the accounts kept in the USERSDATA preference outlive restarts of the game, and what
 * becomes of them when their text or their key file cannot be read. A test stores a list or logs
 * in through UpdateUsers, disturbs the preference or the key folder, and calls Start again so that
 * the list is read afresh. Passwords are sealed with a key that lies as a file under dataFolder,
 * so moving that file away makes a record unreadable without touching the preference itself.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "account/users/PasswordVault.h"
#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "platform/engine/system/Preferences.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

class UserModelTest : public GameTest {
protected:
    static UserModel& Users() { return GameModel::Get<UserModel>(); }

    void StartWith(const std::string& stored) {
        Start([&] { Preferences::SetString("USERSDATA", stored); });
    }

    // Joins name and password in the order that GetUsers gives, so one ElementsAre checks the
    // sorting and the opened passwords together.
    static Texts Credentials() {
        Texts all;
        for (const auto& user : Users().GetUsers()) all.push_back(user->account + " " + user->password);
        return all;
    }
};

TEST_F(UserModelTest, AccountsComeBackNewestFirstAndClearPasswordsAreSealedAtTheNextSave) {
    // The two times are 2^32 - 1 and 2^32. Kept in 32 unsigned bits, the newer one would become 0
    // and the order would turn round.
    StartWith(R"([{"account":"old","password":"secret-1","lastLoginTime":4294967295},
                  {"account":"new","password":"secret-2","lastLoginTime":4294967296}])");
    EXPECT_THAT(Credentials(), ElementsAre("new secret-2", "old secret-1"));
    // Updating one account saves the whole list, so the clear password of "new" must be sealed
    // too. It also makes "old" the latest login, which puts it first after the restart.
    Users().UpdateUsers("old", "secret-3");
    EXPECT_THAT(Preferences::GetString("USERSDATA"), Not(HasSubstr("secret")));

    Start();
    EXPECT_THAT(Credentials(), ElementsAre("old secret-3", "new secret-2"));
    EXPECT_EQ(fs::directory_iterator(dataFolder / "keys")->status().permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(UserModelTest, ARecordWhoseKeyIsOutOfReachIsKeptUntilALogout) {
    Start();
    Users().UpdateUsers("visitor", "only-way-in");
    const fs::path key = fs::directory_iterator(dataFolder / "keys")->path();
    fs::rename(key, dataFolder / "away");

    Start();
    EXPECT_EQ(Users().GetNowUser(), nullptr);
    // This save happens while the visitor's record cannot be opened. The record must be written
    // back with the new one, or returning the key later would bring nobody back.
    Users().UpdateUsers("another", "password");
    EXPECT_THAT(Preferences::GetString("USERSDATA"), HasSubstr(R"("account":"visitor")"));
    Users().Logout();
    EXPECT_EQ(Preferences::GetString("USERSDATA", "absent"), "absent");
    Users().UpdateUsers("newcomer", "password");

    // With its key back in place the visitor's record could be opened again, had the logout left
    // it in the preference.
    fs::rename(dataFolder / "away", key);
    Start();
    EXPECT_THAT(Credentials(), ElementsAre("newcomer password"))
        << "The logout has said that the visitor cannot come back.";
}

TEST_F(UserModelTest, ALoginAgainReplacesTheRecordThatCouldNotBeRead) {
    Start();
    Users().UpdateUsers("visitor", "before");
    const fs::path key = fs::directory_iterator(dataFolder / "keys")->path();
    fs::rename(key, dataFolder / "away");
    Start();
    Users().UpdateUsers("visitor", "after");
    fs::rename(dataFolder / "away", key);
    Start();
    EXPECT_THAT(Credentials(), ElementsAre("visitor after")) << "The account is listed once, as it is now.";
}

TEST_F(UserModelTest, ASealedPasswordOpensOnlyUnchangedAndForItsOwnAccount) {
    Start();
    // Without the desktop's key store the key is in the folder, and nothing waits.
    const std::string sealed = PasswordVault::Seal("owner", "password").Take();
    std::string changed = sealed;
    // Flips one bit and keeps the length, so a check of the length alone would not notice it.
    changed[changed.size() - 8] ^= 1;
    EXPECT_EQ(PasswordVault::Open("owner", sealed).Take(), "password");
    EXPECT_EQ(PasswordVault::Open("thief", sealed).Take(), std::nullopt);
    // Besides the flipped bit: a bare prefix, a middle part that would lead out of the folder if
    // taken as a path, and a text cut short. Each must give nullopt.
    for (const std::string& text : Texts{changed, "sealed:", "sealed:../preferences:AAAA", sealed.substr(0, 28)})
        EXPECT_EQ(PasswordVault::Open("owner", text).Take(), std::nullopt) << text;
}

TEST_F(UserModelTest, ADamagedListIsSetAsideUntilALogout) {
    StartWith(R"([{"account":"cut sho)");
    EXPECT_EQ(Users().GetNowUser(), nullptr);
    // The second damaged text goes under a name of its own, so that it does not overwrite the
    // first one set aside.
    StartWith("{");
    EXPECT_EQ(Preferences::GetString("USERSDATA.damaged"), R"([{"account":"cut sho)");
    EXPECT_EQ(Preferences::GetString("USERSDATA.damaged+"), "{");

    Play();
    Tap("Menu/setBtn");
    Tap("logoutBtn");
    ConfirmBubble();
    Tap("confirmBtn");
    for (const char* key : {"USERSDATA", "USERSDATA.damaged", "USERSDATA.damaged+"})
        EXPECT_EQ(Preferences::GetString(key, "absent"), "absent") << key;
}

TEST_F(UserModelTest, AKeyFileThatCannotBeReadMakesNoNewVisitorAtQuickPlayAndThePlayerComesBackOnceItCan) {
    Play();
    const std::string playerId = Model().GetPlayerId();
    const fs::path key = fs::directory_iterator(dataFolder / "keys")->path();
    fs::rename(key, dataFolder / "away");
    // A folder in its place is there and cannot be read as a key, whoever runs the test.
    fs::create_directory(key);

    Start();
    Tap("LoginTap/quikLogin");
    driver->Settle();
    EXPECT_THAT(TakeTips(), ElementsAre("保存的账号的密钥文件无法读取，文件可读后即可回来"));
    EXPECT_THAT(TakeRequests("/user"), IsEmpty()) << "A new visitor was asked for.";

    // The folder has to go first, since a file cannot be renamed onto a directory.
    fs::remove(key);
    fs::rename(dataFolder / "away", key);
    // Nothing is tapped after this start: with the key readable again, the saved account alone
    // must lead to the menu.
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), playerId);
}

}  // namespace

}  // namespace tavrelle
