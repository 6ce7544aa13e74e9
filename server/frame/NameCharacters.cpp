#include "server/frame/NameCharacters.h"

#include <algorithm>
#include <array>

namespace tavrelle::server {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool InAny(const std::array<Range, N>& ranges, char32_t code) {
    return std::ranges::any_of(ranges,
                               [code](const Range& range) { return code >= range.first && code <= range.last; });
}

/// The controls (Cc), the format characters (Cf) and the line and paragraph separators (Zl, Zp) of Unicode 15.1.
constexpr std::array<Range, 23> kHidden{{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

/// White space, and the characters that are ignored where a font has nothing for them: the Hangul fillers, the
/// variation selectors, the combining grapheme joiner, and the blank braille pattern.
constexpr std::array<Range, 18> kBlank{{
    {0x0009, 0x000D},
    {0x0020, 0x0020},
    {0x0085, 0x0085},
    {0x00A0, 0x00A0},
    {0x034F, 0x034F},
    {0x115F, 0x1160},
    {0x1680, 0x1680},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x2800, 0x2800},
    {0x3000, 0x3000},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFFA0, 0xFFA0},
    {0xE0100, 0xE01EF},
}};

}  // namespace

bool NameCharacters::IsHidden(char32_t code) {
    return InAny(kHidden, code);
}

bool NameCharacters::IsBlank(char32_t code) {
    return InAny(kBlank, code);
}

}  // namespace tavrelle::server
