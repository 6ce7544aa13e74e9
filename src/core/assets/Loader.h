#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// Finds assets through the catalogue, by file name or by path, in any letter case. It caches nothing.
/// A name that the catalogue lacks, and an asset that is not a `T`, give null.
class Loader {
public:
    static constexpr std::string_view AssetsConfigFileName = "AssetsConfig.json";
    static constexpr std::string_view WatchCatalogs = "Assets/Resources";
    static constexpr std::string_view HotfixResources = "HotfixResources";

    static Task<> InitAsync() { return LoadResourceAsync(); }
    static void Init() { LoadResource(); }
    static Task<> LoadResourceAsync();
    static void LoadResource();
    static void LoadResource(std::string_view json);

    template <class T = Object>
    static std::shared_ptr<T> LoadAsset(std::string_view name) {
        return LoadBySourcePath<T>(EntryByName(name));
    }
    template <class T = Object>
    static Task<std::shared_ptr<T>> LoadAssetAsync(std::string_view name) {
        return LoadBySourcePathAsync<T>(EntryByName(name));
    }
    template <class T = Object>
    static std::shared_ptr<T> LoadAssetByUrl(std::string_view url) {
        return LoadBySourcePath<T>(EntryByUrl(url));
    }
    template <class T = Object>
    static Task<std::shared_ptr<T>> LoadAssetByUrlAsync(std::string_view url) {
        return LoadBySourcePathAsync<T>(EntryByUrl(url));
    }

    template <class T = Object>
    static std::shared_ptr<T> LoadBySourcePath(std::string_view path) {
        return path.empty() ? nullptr : Resources::Load<T>(ResourcePath(path));
    }
    template <class T = Object>
    static Task<std::shared_ptr<T>> LoadBySourcePathAsync(std::string path) {
        if (path.empty()) co_return nullptr;
        co_return co_await Resources::LoadAsync<T>(ResourcePath(path));
    }

    /// The text of an asset that must be there; throws when it is not.
    static std::string LoadText(std::string_view name);

    static bool HasResource(std::string_view name) { return !EntryByName(name).empty(); }
    static bool HasResourceByUrl(std::string_view url) { return !EntryByUrl(url).empty(); }
    static std::string GetUpdateAssetsVersion(const std::filesystem::path& path, std::string_view assetsVersion);
    /// Made when it is missing.
    static std::string rootPath();

private:
    static std::string EntryByName(std::string_view name);
    static std::string EntryByUrl(std::string_view url);
    static std::string ResourcePath(std::string_view entry);
};

}  // namespace tavrelle
