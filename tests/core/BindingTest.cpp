/*
 * Checks how JSON is written into the described fields of a C++ object, what is logged when that
 * is misused, and how two JSON values are merged. Each case starts from a fresh Sample, overrides
 * one field through GameModel, and writes the object back to JSON to see what the field became.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Item.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "core/models/GameModel.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

struct Sample {
    int number = 7;
    std::int64_t time = 7;
    double ratio = 7;
    bool flag = true;
    std::string text = "old";
    std::vector<int> list{7};
    std::map<std::string, std::shared_ptr<Item>> map{{"old", std::make_shared<Item>()}};
    std::optional<Item> record = Item{7, 7};
};
// The binding finds fields by the names listed here, so a member added to Sample must be added to
// this list too.
BOOST_DESCRIBE_STRUCT(Sample, (), (number, time, ratio, flag, text, list, map, record))

class LonelyModel final : public BaseModel {
    BaseModel* nobody{};
    BOOST_DESCRIBE_CLASS(LonelyModel, (BaseModel), (), (), (nobody))
};

using BindingTest = EngineTest;

TEST_F(BindingTest, EachKindOfFieldTakesWhatItCan) {
    struct Case {
        const char *field, *given, *becomes;
    };
    // 2147483648 is one more than an int holds, and 18446744073709551615 is the largest unsigned
    // 64-bit number: both give 0 and do not wrap. Keys are matched by case, so "SYSID" leaves
    // sysId at 7. A map entry that is not an object is dropped.
    const std::vector<Case> cases{
        {"number", R"("15")", "15"},
        {"number", "2.0", "2"},
        {"number", "15.5", "0"},
        {"number", "2147483648", "0"},
        {"number", "true", "0"},
        {"number", "null", "0"},
        {"time", "1799208000000", "1799208000000"},
        {"time", "18446744073709551615", "0"},
        {"ratio", R"("0.25")", "0.25"},
        {"ratio", R"("inf")", "0.0"},
        {"flag", R"("TRUE")", "true"},
        {"flag", "1", "false"},
        {"text", "12", R"("12")"},
        {"text", "false", R"("False")"},
        {"list", R"([1,"2",null])", "[1,2,0]"},
        {"list", R"({"a":3})", "[3]"},
        {"list", "5", "[7]"},
        {"map", R"({"new":{"num":1},"gone":4})", R"({"new":{"sysId":0,"num":1}})"},
        {"map", "[]", R"({"old":{"sysId":0,"num":0}})"},
        {"record", R"({"num":1,"SYSID":2})", R"({"sysId":7,"num":1})"},
        {"record", "3", R"({"sysId":7,"num":7})"},
        {"record", "null", "null"},
    };
    for (const auto& [field, given, becomes] : cases) {
        Sample sample;
        // Doubled braces are fmt's escape for single ones: field number and value 2.0 give
        // {"number":2.0}.
        GameModel::AutoOverried(&sample, fmt::format(R"({{"{}":{}}})", field, given));
        EXPECT_EQ(JsonBinding::Write(sample)[field].dump(), becomes) << field << " given " << given;
    }
}

TEST_F(BindingTest, MisuseIsLogged) {
    Sample sample;
    GameModel::AutoOverried(&sample, JsonValue());
    GameModel::AutoOverried(&sample, JsonValue::array());
    GameModel::AutoOverried<Sample>(nullptr, JsonValue::object());
    GameModel::Add<LonelyModel>();
    // Init looks for a registered model to fill `nobody`. No plain BaseModel was added, hence the
    // last message.
    GameModel::Init();
    EXPECT_THAT(log, ElementsAre("数据为空", "只能重写对象", "对象未实例化",
                                 "请先注册数据模型:GameModel.Init 中\nAdd<BaseModel>();"));
}

// Objects are merged key by key, so x survives. Arrays are replaced and not joined, and the number
// under b gives way to the object.
TEST_F(BindingTest, MergingGoesIntoObjectsOnly) {
    EXPECT_EQ(GameModel::MergeData(JsonValue::parse(R"({"a":{"x":1,"y":[1]},"b":2})"),
                                   JsonValue::parse(R"({"a":{"y":[2]},"b":{"z":3}})"))
                  .dump(),
              R"({"a":{"x":1,"y":[2]},"b":{"z":3}})");
}

}  // namespace

}  // namespace tavrelle
