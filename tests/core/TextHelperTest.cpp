/*
 * Text, number, formula, size and address helpers are called with fixed input and compared with
 * literal answers. Charset names are then sorted into those that keep ASCII bytes as they are,
 * wide ones, and those that count as neither. No fixture is used, as the cases need no engine
 * state.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <utf8.h>

#include "core/application/AppSettings.h"
#include "core/assets/Loader.h"
#include "core/net/Http.h"
#include "core/text/ColorExtension.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "core/text/TextEncoding.h"
#include "core/toolkit/Utility.h"

namespace tavrelle {

namespace {

TEST(TextHelpers, GiveTheirKnownAnswers) {
    using S = StringExtension;
    using F = FormulaExtension;
    // Some answers pin down rounding and leniency. 1,999 becomes 1.9K because digits are cut, not
    // rounded, and 0.2 * 3 prints as 0.6 despite its binary error. The formula gives 3 * 2.5 / -5
    // = -1.5, plus 2, so 0.5. The 16-digit MD5 is the middle half of the full one, and Base64
    // input may contain line breaks.
    const std::vector<std::pair<std::string, std::string>> cases{
        {S::Red(""), ""},
        {S::Size(S::Gold("金"), 30), "[size=30][color=#FEFE00]金[/color][/size]"},
        {S::GetMD5_16("abc"), "3CD24FB0D6963F7D"},
        {S::GetMD5_Base64("abc"), "kAFQmDzST7DWlj99KOF/cg=="},
        {S::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {S::FromBase64("5a6L\n5rGfYQ=="), "宋江a"},
        {S::AesDecrypt(S::AesEncrypt("梁山", "0123456789abcdef").value(), "0123456789abcdef").value(), "梁山"},
        {S::UnicodeEncode("a宋"), "\\u0061\\u5b8b"},
        {S::UnicodeDencode("\\u5b8b\\t\\.x"), "宋\t.x"},
        {F::Numdesc(0), "[color=#FF0000]0[/color]"},
        {F::NumdescCn(5), "五"},
        {F::NumdescCn(10), ""},
        {F::General(0.2 * 3), "0.6"},
        {F::Numdispose(999), "999"},
        {F::Numdispose(1'999), "1.9K"},
        {F::Numdispose(123'456), "123K"},
        {F::Numdispose(9'223'372'036'854'775'807), "9.2ab"},
        {F::General(F::Formula("2 + 3 * (4 - 1.5) / -5")), "0.5"},
        {Http::GetFormatSize(512), "512B"},
        {Http::GetFormatSize(1'536, " "), "1.5 KB"},
        {Utility::GetFormatSize(1'099'511'627'776), "1099511627776"},
        {ColorExtension::ToHex(ColorExtension::ToColor("FEFE001")), "FEFE00FF"},
        {AppSettings::GetIp("http://10.0.12.7:8620/x"), "10.0.12.7"},
        {AppSettings::GetIp("https://a.example"), ""},
        {Loader::GetUpdateAssetsVersion("a/b/c.png", "3"), "c-3.png"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(F::Formula("2 +"), std::invalid_argument);
    EXPECT_THROW(S::FromBase64("not base64!"), std::runtime_error);
}

TEST(TextHelpers, TellTheCharsetsThatPagesCanBeReadInAndReadThemAsValidUtf8) {
    for (const char* ascii : {"utf-8", "GBK", "big5", "shift_jis", "iso-2022-jp", "koi8-r", "iso-8859-2"})
        EXPECT_TRUE(TextEncoding::ReadsAsciiAsAscii(ascii) && !TextEncoding::IsWide(ascii)) << ascii;
    for (const char* wide : {"utf-16", "UTF-16BE", "ucs-2", "unicode", "utf-32", "UTF32LE", "ucs-4", "wchar_t"})
        EXPECT_TRUE(TextEncoding::IsWide(wide) && !TextEncoding::ReadsAsciiAsAscii(wide)) << wide;
    // A name in neither group must be refused by both checks, including a known charset with a
    // suffix added.
    for (const char* other : {"ibm037", "cp1047", "utf-7", "iso646-de", "x-unheard-of", "utf-8//ignore"})
        EXPECT_FALSE(TextEncoding::ReadsAsciiAsAscii(other) || TextEncoding::IsWide(other)) << other;

    // UCS-4 names code points far past U+10FFFF.
    const std::string read = TextEncoding::ToUtf8(std::string("\0\0\0A\x7F\xFF\xFF\xFF\0\0\0B", 12), "ucs-4").value();
    // The explicit length keeps the zero bytes. Of the three four-byte units, the middle one is no
    // valid code point, yet the output must stay valid UTF-8 and keep both neighbours.
    EXPECT_TRUE(utf8::is_valid(read));
    EXPECT_TRUE(read.starts_with('A') && read.ends_with('B')) << read;
}

}  // namespace

}  // namespace tavrelle
