#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "platform/engine/system/Preferences.h"
#include "support/GameTest.h"
#include "support/TestKeyStore.h"

namespace tavrelle {

namespace {

using testing::MatchesRegex;
using testing::Optional;
namespace fs = std::filesystem;

/// The client as it runs in a window: the key that seals the stored passwords goes to the desktop's key store.
class KeyStoreTest : public GameTest {
protected:
    void SetUp() override {
        if (!TestKeyStore::IsThere()) GTEST_SKIP() << TestKeyStore::kAbsence;
        options.keyStoreWhenHeadless = true;
    }

    /// Plays as a visitor, starts the client again on the same data, and sees it log the same player in by itself.
    /// Returns the name of the key that sealed the password.
    std::string PlayAndComeBack() {
        Play();
        const std::string playerId = Model().GetPlayerId();
        const std::string keyName = Preferences::GetString("USERSDATA.key");
        Start();
        WaitFor("Menu");
        EXPECT_EQ(Model().GetPlayerId(), playerId);
        EXPECT_EQ(Preferences::GetString("USERSDATA.key"), keyName);
        return keyName;
    }
};

TEST_F(KeyStoreTest, TheKeyIsKeptInTheKeyStoreAndFoundThereAfterARestart) {
    const std::string keyName = PlayAndComeBack();
    EXPECT_THAT(TestKeyStore::Find(keyName), Optional(MatchesRegex("[0-9a-f]{64}")));
    // It waited in its folder only until the store had taken it.
    EXPECT_TRUE(fs::is_empty(dataFolder / "keys"));
}

TEST_F(KeyStoreTest, WithoutAKeyStoreTheKeyIsKeptInTheFolderAsBefore) {
    std::string keyName;
    {
        const TestKeyStore::Absence absence;
        if (!absence.Holds()) GTEST_SKIP() << TestKeyStore::Absence::kShared;
        keyName = PlayAndComeBack();
        Stop();
    }
    EXPECT_EQ(fs::status(dataFolder / "keys" / keyName).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TestKeyStore::Find(keyName), std::nullopt);
}

}  // namespace

}  // namespace tavrelle
