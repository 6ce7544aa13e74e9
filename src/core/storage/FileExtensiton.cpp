#include "core/storage/FileExtensiton.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <utf8.h>

#include "platform/engine/run/Background.h"
#include "platform/engine/system/PrivateFolder.h"
#include "platform/engine/system/WholeFile.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::make_error_code(std::errc::io_error));
}

std::string ValidUtf8(const std::string& bytes) {
    // A line break ends any cut-off sequence, which the library would otherwise refuse.
    std::string text = utf8::replace_invalid(bytes + '\n');
    text.pop_back();
    return text;
}

template <class Text>
Text Units(std::string_view bytes, bool bigEndian) {
    constexpr std::size_t kWidth = sizeof(typename Text::value_type);
    Text units;
    for (; bytes.size() >= kWidth; bytes.remove_prefix(kWidth)) {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < kWidth; ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[bigEndian ? i : kWidth - 1 - i]);
        units.push_back(static_cast<typename Text::value_type>(unit));
    }
    return units.substr(1);
}

}  // namespace

bool FileExtensiton::Exists(const Path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

void FileExtensiton::Copy(const Path& sourceFileName, const Path& destFileName, bool overwrite) {
    fs::copy_file(sourceFileName, destFileName,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void FileExtensiton::Move(const Path& sourceFileName, const Path& destFileName, bool autoCreateDir) {
    if (autoCreateDir && destFileName.has_parent_path()) PrivateFolder::Make(destFileName.parent_path());
    fs::rename(sourceFileName, destFileName);
}

void FileExtensiton::WriteAllBytes(const Path& path, std::string_view bytes) {
    WholeFile::Write(path, bytes);
}

std::string FileExtensiton::ReadAllText(const Path& path) {
    using namespace std::string_view_literals;
    const std::string bytes = ReadAllBytes(path);
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv))
        return utf8::utf32to8(Units<std::u32string>(bytes, bytes[0] == '\0'));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return utf8::utf16to8(Units<std::u16string>(bytes, bytes[0] == '\xFE'));
    return ValidUtf8(bytes.substr(utf8::starts_with_bom(bytes) ? std::size(utf8::bom) : 0));
}

std::string FileExtensiton::ReadAllBytes(const Path& path, std::uintmax_t position) {
    const std::uintmax_t size = fs::file_size(path);
    if (position > size) Fail("the position is beyond the end of", path);
    std::string bytes(size - position, '\0');
    if (!std::ifstream(path, std::ios::binary)
             .seekg(static_cast<std::streamoff>(position))
             .read(bytes.data(), std::ssize(bytes)))
        Fail("cannot read", path);
    return bytes;
}

Task<std::optional<std::string>> FileExtensiton::ReadAllBytesSync(Path path, std::uintmax_t position) {
    if (!Exists(path)) co_return std::nullopt;
    // NOLINTNEXTLINE(*-coroutine-parameters): the check takes the lambda for the coroutine.
    co_return co_await InBackground([path, position] { return ReadAllBytes(path, position); });
}

Task<std::optional<std::string>> FileExtensiton::ReadAllTextAsync(Path path) {
    const auto bytes = co_await ReadAllBytesSync(std::move(path));
    co_return bytes ? std::optional(ValidUtf8(*bytes)) : std::nullopt;
}

}  // namespace tavrelle
