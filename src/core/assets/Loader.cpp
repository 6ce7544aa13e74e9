/*
 * Builds two lookup tables from the catalogue, a JSON list of asset paths: one keyed by bare file
 * name, the other by the path below the watched folder. LoadResource fills both, and the Entry
 * methods read them. These lower-case what they are asked for, so a catalogue entry must be in
 * lower case to be found.
 */
#include "core/assets/Loader.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/data/DictionaryExtension.h"
#include "core/data/JsonValue.h"
#include "core/storage/FileHelper.h"
#include "core/text/StringExtension.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

namespace {

RunLocal<std::unordered_map<std::string, std::string>> resourceNameMap;
RunLocal<std::unordered_map<std::string, std::string>> resourceUrlMap;

std::string CatalogueName() {
    return std::filesystem::path(Loader::AssetsConfigFileName).stem();
}

const std::string& TextOf(const std::shared_ptr<TextAsset>& asset, std::string_view name) {
    if (!asset)
        throw std::runtime_error(fmt::format("the asset {} is missing from {}", name, Resources::Root().string()));
    return asset->text;
}

}  // namespace

Task<> Loader::LoadResourceAsync() {
    // TextOf returns a reference into the asset, which the temporary pointer keeps alive until
    // this whole expression ends. Splitting the line would need a variable that holds the asset.
    LoadResource(TextOf(co_await Resources::LoadAsync<TextAsset>(CatalogueName()), CatalogueName()));
}

void Loader::LoadResource() {
    LoadResource(TextOf(Resources::Load<TextAsset>(CatalogueName()), CatalogueName()));
}

void Loader::LoadResource(std::string_view json) {
    // Parsed before the tables are cleared, so malformed text throws and leaves the old entries in
    // place.
    const auto entries = JsonValue::parse(json).get<std::vector<std::string>>();
    resourceNameMap->clear();
    resourceUrlMap->clear();
    // Entries with the same file name in different folders share a key in the name table, and the
    // later one wins.
    for (const std::string& entry : entries) {
        (*resourceNameMap)[std::filesystem::path(entry).stem()] = entry;
        if (entry.starts_with(StringExtension::ToLower(WatchCatalogs))) (*resourceUrlMap)[ResourcePath(entry)] = entry;
    }
}

std::string Loader::LoadText(std::string_view name) {
    return TextOf(LoadAsset<TextAsset>(name), name);
}

std::string Loader::GetUpdateAssetsVersion(const std::filesystem::path& path, std::string_view assetsVersion) {
    // The folder is dropped: "icons/a.png" with version "3" gives "a-3.png".
    return fmt::format("{}-{}{}", path.stem().string(), assetsVersion, path.extension().string());
}

std::string Loader::rootPath() {
    std::string folder = FileHelper::DataPath(HotfixResources);
    // Done at each call, so the folder is made again if it was deleted in the meantime.
    FileHelper::CreateDir(folder);
    return folder;
}

std::string Loader::EntryByName(std::string_view name) {
    return DictionaryExtension::GetValue(*resourceNameMap, StringExtension::ToLower(name));
}

std::string Loader::EntryByUrl(std::string_view url) {
    return DictionaryExtension::GetValue(*resourceUrlMap, StringExtension::ToLower(url));
}

std::string Loader::ResourcePath(std::string_view entry) {
    // Cuts off the watched folder, the slash after it and the extension: with a folder "res",
    // "res/ui/main.json" gives "ui/main". The minimum keeps substr from throwing on an entry
    // shorter than the prefix.
    return std::filesystem::path(entry.substr(std::min(WatchCatalogs.size() + 1, entry.size()))).replace_extension();
}

}  // namespace tavrelle
