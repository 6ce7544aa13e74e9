/*
 * Checks text from markup to laid-out lines: parsing and its fallback to plain text, line breaking
 * for Chinese, cutting and shrinking, and even centring. Markup::Parse yields styled characters,
 * TextLayout fits them to a field, and the tests compare the resulting lines or bounds. At size 10
 * a Chinese character is ten units wide, so most fields can be read as a number of characters. The
 * last test fills the glyph and sprite caches and checks their limits.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    TextTest() { Font::SetDefault("文道潮黑体"); }

    // A field 40 wide holds four full-width characters at this size, and one 55 wide holds five.
    static std::vector<std::string> Lines(std::string_view text, Vec2 field, Fit fit = Fit::Cut) {
        return TextLayout(Markup::Parse(text), {.size = 10, .fit = fit}, field).Lines();
    }
    /// In the type of a resource tile's name.
    static TextLayout Tile(std::string_view text, Vec2 field, bool isLabel = true, float size = 27) {
        return {
            Markup::Parse(text), {.size = size, .leading = 0.08F, .align = Align::Center, .isLabel = isLabel}, field};
    }
};

TEST_F(TextTest, WhatIsNotWellFormedMarkupIsPlainText) {
    // Unknown tags, unclosed or stray tags and bad values stay in the text as typed. Of the broken
    // UTF-8, the lone byte and the cut-off sequence each become one replacement character; that
    // literal is split in two because \xFFb would be read as a single escape. Escaped markup
    // survives parsing as text, while the tag joined after it still works.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[color=#FF0000]红[size=30]大[/size][/color]", "红大"},
        {"[b]粗[/b]", "[b]粗[/b]"},
        {"[color=#FF0000]没有结尾", "[color=#FF0000]没有结尾"},
        {"多余[/size]", "多余[/size]"},
        {"[color=#GG0000]x[/color]", "[color=#GG0000]x[/color]"},
        {"[size=-3]x[/size][", "[size=-3]x[/size]["},
        {"a\xFF"
         "b\xE5\xAE",
         "a�b�"},
        {Markup::Escape("[size=99]名") + "[size=9]字[/size]", "[size=99]名字"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(Markup::ToUtf8(Markup::Parse(markup)), plain);
}

TEST_F(TextTest, MarkupNestsAndSizesAreClamped) {
    // The indexes below count characters, not tags: b is 1, c is 2 and d is 3. Closing the inner
    // colour brings back the outer green for c, and d lies outside every tag and has no colour of
    // its own.
    const StyledText text = Markup::Parse("[color=#00FF00]a[color=#FF0000][size=99999999]b[/size][/color]c[/color]d");
    EXPECT_EQ(text[1].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text[1].size, 200);
    EXPECT_EQ(text[2].color, Color::Rgb(0x00FF00));
    EXPECT_EQ(text[3].color, std::nullopt);
}

TEST_F(TextTest, LinesBreakAsChineseWantsThem) {
    EXPECT_THAT(Lines("天王盖地虎宝塔", {40, 99}), ElementsAre("天王盖地", "虎宝塔"));
    // Four characters would fit, but the comma may not begin a line, so the character before it
    // moves down with it.
    EXPECT_THAT(Lines("替天行道，忠义", {40, 99}), ElementsAre("替天行", "道，忠义"));
    // An opening bracket may not end a line, so it goes down although there is room for it.
    EXPECT_THAT(Lines("我爱看《水浒》", {40, 99}), ElementsAre("我爱看", "《水浒》"));
    // Four characters take 40 of the 55 units; the number would be split in the rest, so it moves
    // down whole.
    EXPECT_THAT(Lines("获得金币12345", {55, 99}), ElementsAre("获得金币", "12345"));
}

TEST_F(TextTest, ALongTextIsCutOrShrunkToItsField) {
    // The height of 24 takes two lines, and the ellipsis uses the fourth place of the second.
    EXPECT_THAT(Lines("天王盖地虎宝塔镇河妖", {40, 24}), ElementsAre("天王盖地", "虎宝塔…"));
    // Five characters on one line of 40 leave at most 8 units for each, so the text must shrink
    // from 10.
    EXPECT_THAT(Lines("天王盖地虎", {40, 10}, Fit::Shrink), ElementsAre("天王盖地虎"));
}

TEST_F(TextTest, ALabelShrinksToStayOnOneLineBeforeItBreaks) {
    struct Case {
        std::string_view text;
        float width;
        bool isLabel;
        std::vector<std::string> lines;
        float height = 60;
        float size = 27;
    };
    // A label may drop its written break to become one line, shrinking if need be: in the second
    // case six characters of 27 already take 162 of 164 units before the dot is counted. Ten
    // characters would have to shrink to about 16, so that label breaks instead. Text that is no
    // label keeps its break.
    const std::vector<Case> cases{
        {"免广\n告券", 164, true, {"免广告券"}},
        {"英雄\n自选包·天", 164, true, {"英雄自选包·天"}},
        {"15分钟\n加速卡", 110, true, {"15分钟", "加速卡"}},
        {"免广\n告券", 164, false, {"免广", "告券"}},
        {"招募英雄、为地煞升星", 164, true, {"招募英雄、为", "地煞升星"}},
        {"免广告券", 164, true, {"免广告券"}, 24.5F},
        {"免广\n告券", 164, true, {"免广告券"}, 60, TextLayout::kSmallestLabel},
        {"免广\n告券", 164, true, {"免广告券"}, 60, 20},
    };
    for (const Case& tile : cases) {
        const TextLayout laid = Tile(tile.text, {tile.width, tile.height}, tile.isLabel, tile.size);
        EXPECT_EQ(laid.Lines(), tile.lines) << tile.text << " " << tile.size;
        EXPECT_LE(laid.Bounds().size.x, tile.width + 0.5F) << tile.text;
        EXPECT_LE(laid.Bounds().size.y, tile.height + 0.5F) << tile.text;
        // Shrinking has a floor, but a label that starts out smaller than the floor is measured
        // against its own size.
        if (tile.lines.size() == 1)
            EXPECT_GE(laid.Bounds().size.y, std::min(tile.size, TextLayout::kSmallestLabel)) << tile.text;
    }
}

TEST_F(TextTest, CentredLinesComeOutEvenRatherThanLeaveACharacterAlone) {
    // A width of 45 holds four characters. Filling lines in turn would leave the fifth alone, so
    // five are split three and two.
    const auto centred = [](std::string_view text, float width = 45) {
        return TextLayout(Markup::Parse(text), {.size = 10, .align = Align::Center}, {width, 99}).Lines();
    };
    EXPECT_THAT(centred("天王盖地虎"), ElementsAre("天王盖", "地虎"));
    EXPECT_THAT(centred("副本派遣缩短30分钟"), ElementsAre("副本派", "遣缩短", "30分钟"));
    EXPECT_THAT(centred("替天行道，忠义双全！"), ElementsAre("替天行", "道，忠义", "双全！"));
    EXPECT_THAT(centred("及时雨\n宋公明哥哥"), ElementsAre("及时雨", "宋公明", "哥哥"));
    EXPECT_THAT(centred("替天行道忠义双全", 65), ElementsAre("替天行道", "忠义双全"));
    // 205 units hold 20 of these 21 characters; instead of 20 and 1 they are split 11 and 10.
    EXPECT_THAT(centred("天罡地煞一百单八将聚义梁山泊替天行道忠义堂", 205),
                ElementsAre("天罡地煞一百单八将聚义", "梁山泊替天行道忠义堂"));
    // The same text and width without centring fills the first line and does leave one character
    // alone.
    EXPECT_THAT(Lines("天王盖地虎", {45, 99}), ElementsAre("天王盖地", "虎"));
}

TEST_F(TextTest, TheGlyphAndSpriteCachesAreBounded) {
    for (char32_t character = 0x4E00; character < 0x4E00 + 120; ++character) Font::Default().Draw(character, 200);
    EXPECT_LE(Font::Default().CachedBytes(), Font::kCacheBytes);

    Canvas& canvas = engine->GetWindow().GetCanvas();
    for (int i = 0; i < 30; ++i) {
        canvas.GetSprite(std::to_string(i), [] { return Bitmap({512, 512}); });
        // A new frame after each sprite means that no single frame needs more than one of the
        // thirty, so the earlier ones may be dropped.
        canvas.BeginFrame({});
    }
    EXPECT_LE(canvas.CachedBytes(), Canvas::kLeastCacheBytes);
}

}  // namespace

}  // namespace tavrelle
