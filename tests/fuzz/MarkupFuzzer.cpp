/*
 * Feeds arbitrary bytes to the text code to find crashes, then checks one rule: escaped text
 * parses to characters without colour or size.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/AssetFolder.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Font.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextLayout.h"

// Any bytes, as a text: through the markup parser, line breaking and drawing.
#include "support/EngineTest.h"
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrelle;
    Resources::SetRoot(AssetFolder());
    // The static makes this happen once per process, not once per input.
    [[maybe_unused]] static const bool hasFont = (Font::SetDefault("文道潮黑体"), true);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The length picks the mode: 10 bytes give fit 1 and vertical text, 11 give fit 2 and
    // horizontal.
    const TextLayout layout(Markup::Parse(text), {.fit = static_cast<Fit>(size % 3), .vertical = size % 5 == 0},
                            {300, 120});
    layout.Rasterise(0.1F);

    const bool escapesAll =
        std::ranges::none_of(Markup::Parse(Markup::Escape(text)),
                             [](const StyledCharacter& character) { return character.color || character.size; });
    if (!escapesAll) std::abort();
    return 0;
}
