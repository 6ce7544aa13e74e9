/*
 * Builds the output folder from scratch out of the source assets: plain folders are copied, tables
 * are encrypted and then checked, and layouts are compiled together with their pictures. These
 * steps pass their files through Write, which collects the catalogue that Pack saves at the end.
 * An exception from any step ends the packing before the catalogue is written.
 */
#include "packer/Packer.h"

#include <cctype>
#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>

#include "core/data/JsonValue.h"
#include "game/rules/tables/TableReader.h"
#include "game/rules/tables/Tables.h"
#include "packer/Files.h"
#include "packer/LayoutCompiler.h"
#include "packer/TableCheck.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Font.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/ScopeGuard.h"

namespace tavrelle {

namespace {

/// The name under which the game asks for its font.
constexpr const char* kFontName = "文道潮黑体";
constexpr std::size_t kKeyLength = 32;

JsonValue ReadJson(const std::filesystem::path& file) try {
    return JsonValue::parse(ReadFile(file));
} catch (const JsonValue::exception& error) {
    // The parser does not know the file, so its name is added here; an error from ReadFile has it
    // already.
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace

void Packer::Pack(const std::filesystem::path& font) {
    const ScopeGuard endRun([] { detail::EndRun(); });
    // Whatever the output folder held is deleted, so nothing stale from an earlier run stays
    // behind.
    std::filesystem::remove_all(output);
    std::filesystem::create_directories(output / "fonts");
    // The font does not go through Write, so its name is not put in lower case and the catalogue
    // does not list it.
    std::filesystem::copy_file(font, output / "fonts" / fmt::format("{}.ttf", kFontName));
    Resources::SetRoot(output);
    Font::SetDefault(kFontName);

    for (const char* folder : {"settings", "sounds", "nodes"}) CopyFolder(folder);
    PackTables();
    PackLayouts();
    // Last, because the build takes the catalogue as the sign that all went well.
    WriteFile(output / "AssetsConfig.json", JsonValue(catalogue).dump(1));
}

void Packer::CopyFolder(const std::string& folder) {
    for (const auto& file : FilesBelow(source / folder)) Write(file.lexically_relative(source), ReadFile(file));
}

void Packer::PackTables() {
    const JsonValue keys = ReadJson(source / "settings" / "TableKeys.json");
    for (const std::string& name : Tables::Names()) {
        const std::string key = JsonDataExtension::Text(JsonDataExtension::GetValue(keys, name));
        if (key.size() != kKeyLength)
            throw std::runtime_error(fmt::format("the key of {} must have {} characters", name, kKeyLength));
        Write("tables/" + name + ".txt",
              TableCipher::Encrypt(ReadJson(source / "tables" / (name + ".json")).dump(), key));
    }
    // The tables are loaded back from the output, so the check covers the files just written and
    // not their sources.
    Tables::LoadFrom(output);
    CheckTables();
}

void Packer::PackLayouts() {
    for (const auto& [name, package] : CompileLayouts(source)) {
        Write("UI/" + name + "_fui.xml", package.description);
        for (const auto& [picture, file] : package.pictures)
            Write(fmt::format("UI/{}/{}.svg", name, picture), ReadFile(file));
    }
}

void Packer::Write(std::string path, std::string_view bytes) {
    // UI/Bag_fui.xml is written as ui/bag_fui.xml and listed as assets/resources/ui/bag_fui.xml.
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII names can have.
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WriteFile(output / path, bytes);
    catalogue.insert("assets/resources/" + path);
}

}  // namespace tavrelle
