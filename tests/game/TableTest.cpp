/*
 * Checks how game tables are read and whether the shipped ones are consistent. A small table made
 * here is encrypted by the openssl program and read back through SysIdReader, which shows that
 * decryption, loading and indexing work together. The other tests work out row rules by hand, or
 * go through the shipped heroes and draw pools and compare their parts with each other, so an edit
 * to the data can fail them without any change in code.
 */
#include <array>
#include <cstddef>
#include <map>
#include <numeric>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Crypto.h"
#include "core/data/JsonBinding.h"
#include "core/models/GameModel.h"
#include "core/storage/FileExtensiton.h"
#include "core/storage/FileHelper.h"
#include "game/ConfigModel.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysArenaRankReward.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/TableReader.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A row type for the reader: kTable is the name that the load function is given, and sysId is the
// key of the index.
struct Colour {
    static constexpr std::string_view kTable = "Colour";
    int sysId = 0;
    std::string name;
};
// Makes the members known by name to the JSON reading. A key that is not listed, such as extra
// below, is passed over.
BOOST_DESCRIBE_STRUCT(Colour, (), (sysId, name))

class TableTest : public EngineTest {
protected:
    TableTest() {
        GameModel::Add<ConfigModel>();
        GameModel::Init();
    }
};

TEST_F(TableTest, ATableEncryptedByOpensslIsReadOnceAndIndexed) {
    // AES-256 takes 32 bytes. These characters are used as the bytes themselves, so openssl's -K
    // gets them written out as 64 hex digits.
    const std::string key = "0123456789abcdef0123456789ABCDEF";
    FileHelper::CreateOrReplaceFile(folder / "plain",
                                    R"([{"sysId":1,"name":"红","extra":0},{"sysId":2},{"sysId":1,"name":"绿"}])");
    // With -a openssl writes base64 broken into lines, so the reader has to cope with line breaks.
    // Without the packed file the rest would prove nothing, hence ASSERT.
    ASSERT_EQ(std::system(fmt::format("openssl enc -aes-256-ecb -a -K {} -in {} -out {}", Crypto::Hex(key),
                                      (folder / "plain").string(), (folder / "packed").string())
                              .c_str()),
              0);
    using Reader = SysIdReader<Colour>;
    // Noting the name at each load lets the end of the test count the loads.
    Reader::SetLoadFunc([this](std::string_view name) {
        happened.emplace_back(name);
        return FileExtensiton::ReadAllText(folder / "packed");
    });

    // It also has 32 characters, so the failure comes from what is decrypted and not from the
    // key's length.
    Reader::SetKey("the wrong key, of the same size.");
    EXPECT_ANY_THROW(Reader::SetJson({}));
    Reader::SetKey(key);
    EXPECT_EQ(Reader::GetBySysId(1)->name, "绿") << "The later row wins.";
    EXPECT_EQ(Reader::GetData(3), nullptr);
    Reader::Append(R"({"sysId":1,"name":"蓝"})");
    EXPECT_EQ(Reader::GetBySysId(1)->name, "蓝");
    // Three lookups and an append have gone through the reader by now, for one load.
    EXPECT_THAT(happened, ElementsAre("Colour"));
}

TEST_F(TableTest, TheRulesOnRowsGiveTheirWorkedNumbers) {
    const SysRole stone{.b1 = 1, .b2 = 2, .b3 = 1, .jbs = {1, 2, 3, 4}, .p = 1};
    // Kind 1 beats 2 and loses to 3; against its own kind, or the unknown 4, it is even.
    EXPECT_THAT((std::array{stone.Fight(2), stone.Fight(3), stone.Fight(1), stone.Fight(4)}), ElementsAre(1, -1, 0, 0));
    EXPECT_THAT((std::array{stone.isDiamond(7), stone.isDiamond(1)}), ElementsAre(true, false));
    EXPECT_EQ(stone.GetUpDesc(), "景阳冈、祝家庄");
    EXPECT_EQ(stone.GetJbGrowStar(std::array{4, 3, 2, 1, 1}), 7);
    EXPECT_EQ(SysArenaRankRewardController::GetRewardNumByRank(0),
              SysArenaRankRewardController::GetRewardNumByRank(5'000));

    const std::array squad{1, 2, 3, 4, 5};
    // 23 over five heroes is 4 each with 3 left over, and the first three get one more: 5, 5, 5,
    // 4, 4. With 150 each gets 30, given as s 16 and l 2, which fits 16 + 2 * 7.
    EXPECT_EQ(
        JsonBinding::ToText(HeroLow::GetNumberSquad(squad, 23)),
        R"([{"i":1,"s":5,"l":0},{"i":2,"s":5,"l":0},{"i":3,"s":5,"l":0},{"i":4,"s":4,"l":0},{"i":5,"s":4,"l":0}])");
    EXPECT_EQ(JsonBinding::ToText(HeroLow::GetNumberSquad(squad, 150).front()), R"({"i":1,"s":16,"l":2})");
}

TEST_F(TableTest, TheShippedHeroesAreEvenlySpreadAndTheirBondsMutual) {
    EXPECT_THAT(
        (std::array{SysRoleController::GetListByQuality(1).size(), SysRoleController::GetListByQuality(2).size(),
                    SysRoleController::GetListByQuality(3).size()}),
        ElementsAre(72, 36, 7));
    std::map<int, int> elements;
    for (const SysRole* hero : SysRoleController::GetList()) {
        ++elements[hero->p];
        EXPECT_LE(hero->jbs.size(), 4U);
        // A bond has to be entered in both heroes' rows; adding it to one alone fails here.
        for (const int bond : hero->jbs)
            EXPECT_THAT(SysRoleController::GetBySysId(bond)->jbs, testing::Contains(hero->sysId));
    }
    // If the list holds the 115 heroes counted above, these bounds leave room for three kinds
    // only: 38 + 38 + 39.
    EXPECT_THAT(elements, testing::Each(testing::Pair(testing::_, testing::AllOf(testing::Ge(38), testing::Le(39)))));
}

TEST_F(TableTest, EachPoolsOddsTextIsTrue) {
    const std::array prizes{"天罡英雄", "地煞英雄", "特殊英雄", "天罡灵魂石", "地煞灵魂石", "道具"};
    for (const SysLuckyDraw* pool : SysLuckyDrawController::GetList()) {
        // Odds are in thousandths, so 25 must read as 2.5% in the text, and 100 as 10%, since {:g}
        // drops needless zeros. The names in prizes follow the order of the odds.
        EXPECT_EQ(std::accumulate(pool->odds.begin(), pool->odds.end(), 0), 1000);
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            if (pool->odds.at(i) > 0)
                EXPECT_THAT(pool->desc, HasSubstr(fmt::format("{} {:g}%", prizes[i], pool->odds[i] / 10.0)));
        }
    }
}

}  // namespace

}  // namespace tavrelle
