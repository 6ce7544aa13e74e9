/*
 * Checks that CompileLayouts and CheckTables refuse bad game data with a message that leads to the
 * mistake. The layout test writes small XML files into a temporary folder and compiles them, while
 * the table test damages loaded tables through their static controllers and has to undo each
 * damage before the next check.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/AssetFolder.h"
#include "core/storage/FileHelper.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysWeek.h"
#include "game/rules/tables/Tables.h"
#include "packer/LayoutCompiler.h"
#include "packer/TableCheck.h"
#include "platform/widgets/layout/LayoutBuilder.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using PackerTest = EngineTest;

TEST_F(PackerTest, AMistakeInALayoutIsRefusedWithItsFileAndLine) {
    FileHelper::CreateOrReplaceFile(
        folder / "ui/theme.xml",
        R"(<theme><value name="gold" is="#D2B06A"/><style name="body" fontSize="36"/></theme>)");
    // Wraps one element so that it stands on the third line, after the component tag and the
    // controller, which is why the errors below begin with Thing.xml:3. Each call replaces the
    // same file, so one mistake never adds to another.
    const auto compile = [&](const std::string& element) {
        FileHelper::CreateOrReplaceFile(
            folder / "ui/Common/Thing.xml",
            "<component>\n<controller name='c' pages='a,b'/>\n" + element + "\n</component>");
        return CompileLayouts(folder.Path());
    };
    // The style is replaced by its attributes and $gold by its value, so neither name is left in
    // the compiled layout.
    EXPECT_THAT(compile("<text style='body' color='$gold'/>")["Common"].description,
                HasSubstr(R"(<text fontSize="36" color="#D2B06A"/>)"));

    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"<txet/>", R"(unknown element "txet")"},
        {"<text colour='#FFFFFF'/>", R"(unknown attribute "colour")"},
        {"<text style='bdoy'/>", R"(unknown style "bdoy")"},
        {"<text color='$silver'/>", R"(unknown theme value "silver")"},
        {"<image picture='moon'/>", R"(unknown picture "moon")"},
        {"<use component='Other'/>", R"(unknown component "Other")"},
        {"<include part='Frame'/>", R"(unknown part "Frame")"},
        {"<text show='c:z'/>", R"(controller "c" has no page "z")"},
        {"<text rect='1,2,3'/>", R"("1,2,3" is not x,y,width,height)"},
        {"<transition name='t'><alpha target='ghost'/></transition>", R"(no child "ghost")"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { compile(mistake.first); },
                    ThrowsMessage<LayoutError>(HasSubstr("Thing.xml:3: " + mistake.second)));
}

TEST_F(PackerTest, ADanglingIdIsRefusedWithItsRow) {
    Tables::LoadFrom(AssetFolder());
    SysWeekController::Append(R"({"week":8,"rewardId":999})");
    // Given a plain string, the matcher wants the whole message to be equal, not just a part of
    // it.
    EXPECT_THAT(CheckTables,
                ThrowsMessage<std::runtime_error>("SysWeek row 8: rewardId names 999, which SysResource lacks"));
    // The next check expects a different complaint, so row 8 must not be there to be reported
    // first.
    SysWeekController::SetJson({});

    std::erase(SysResourceController::GetList(), SysResourceController::GetByName("转生石"));
    SysResourceController::AppendArray("[]");
    EXPECT_THAT(CheckTables, ThrowsMessage<std::runtime_error>("SysResource lacks a row named 转生石"));
    SysResourceController::SetJson({});
}

}  // namespace

}  // namespace tavrelle
