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
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    TextTest() { Font::SetDefault("文道潮黑体"); }

    static std::vector<std::string> Lines(std::string_view text, Vec2 field, Fit fit = Fit::Cut) {
        return TextLayout(Markup::Parse(text), {.size = 10, .fit = fit}, field).Lines();
    }
};

TEST_F(TextTest, WhatIsNotWellFormedMarkupIsPlainText) {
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
    const StyledText text = Markup::Parse("[color=#00FF00]a[color=#FF0000][size=99999999]b[/size][/color]c[/color]d");
    EXPECT_EQ(text[1].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text[1].size, 200);
    EXPECT_EQ(text[2].color, Color::Rgb(0x00FF00));
    EXPECT_EQ(text[3].color, std::nullopt);
}

TEST_F(TextTest, LinesBreakAsChineseWantsThem) {
    EXPECT_THAT(Lines("天王盖地虎宝塔", {40, 99}), ElementsAre("天王盖地", "虎宝塔"));
    EXPECT_THAT(Lines("替天行道，忠义", {40, 99}), ElementsAre("替天行", "道，忠义"));
    EXPECT_THAT(Lines("我爱看《水浒》", {40, 99}), ElementsAre("我爱看", "《水浒》"));
    EXPECT_THAT(Lines("获得金币12345", {55, 99}), ElementsAre("获得金币", "12345"));
}

TEST_F(TextTest, ALongTextIsCutOrShrunkToItsField) {
    EXPECT_THAT(Lines("天王盖地虎宝塔镇河妖", {40, 24}), ElementsAre("天王盖地", "虎宝塔…"));
    EXPECT_THAT(Lines("天王盖地虎", {40, 10}, Fit::Shrink), ElementsAre("天王盖地虎"));
}

TEST_F(TextTest, TheGlyphAndSpriteCachesAreBounded) {
    for (char32_t character = 0x4E00; character < 0x4E00 + 120; ++character) Font::Default().Draw(character, 200);
    EXPECT_LE(Font::Default().CachedBytes(), Font::kCacheBytes);

    Canvas& canvas = engine->GetWindow().GetCanvas();
    for (int i = 0; i < 30; ++i) {
        canvas.GetSprite(std::to_string(i), [] { return Bitmap({512, 512}); });
        canvas.BeginFrame({});
    }
    EXPECT_LE(canvas.CachedBytes(), Canvas::kLeastCacheBytes);
}

}  // namespace

}  // namespace tavrelle
