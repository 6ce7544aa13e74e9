#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/application/AppSettings.h"
#include "core/assets/Loader.h"
#include "core/net/Http.h"
#include "core/text/ColorExtension.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "core/toolkit/Utility.h"

namespace tavrelle {

namespace {

TEST(TextHelpers, GiveTheirKnownAnswers) {
    using S = StringExtension;
    using F = FormulaExtension;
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

}  // namespace

}  // namespace tavrelle
