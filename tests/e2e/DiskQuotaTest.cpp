#include <filesystem>

#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "support/GameTest.h"
#include "support/QuotaDisk.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;

/// The client on a data folder whose user is over the disk quota: to the player, space has run out as on a full disk.
class DiskQuotaTest : public GameTest {
protected:
    static constexpr std::size_t kQuotaBytes = 256 << 10;

    void SetUp() override {
        if (!disk.IsReady()) GTEST_SKIP() << disk.WhyNotReady();
        options.dataDir = disk.Path() / "data";
    }
    /// The game ends before its disk goes.
    void TearDown() override { Stop(); }

    QuotaDisk disk{kQuotaBytes};
};

TEST_F(DiskQuotaTest, AVisitorOverTheQuotaIsToldThatSpaceRanOut) {
    std::filesystem::create_directories(options.dataDir);
    disk.UseUp();
    Start();
    Tap("LoginTap/okGButton");
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    EXPECT_THAT(TakeTips(), ElementsAre("存储空间不足，账号未能保存，请清理空间"));
    EXPECT_THAT(TakeLog(), Contains("the accounts cannot be kept for now: Disk quota exceeded"));
    EXPECT_FALSE(GameModel::Get<UserModel>().account.empty()) << "The visitor plays on.";
}

}  // namespace

}  // namespace tavrelle
