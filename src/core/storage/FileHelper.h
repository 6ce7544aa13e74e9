#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/storage/FileExtensiton.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

/// Files and folders under the persistent data folder. Reading a file that is missing gives nothing; other failures
/// throw. A symbolic link counts as a file: it is listed and deleted, and never followed out of its folder.
class FileHelper {
public:
    using Path = std::filesystem::path;
    using Names = std::vector<std::string>;
    using Contents = std::optional<std::string>;

    static constexpr const char* Android = "Android";
    static constexpr const char* IOS = "IOS";

    static std::string ROOT_PATH() { return Device::PersistentDataPath(); }
    /// Ends in "/".
    static std::string DataPath(std::string_view sub) { return FormatPath(fmt::format("{}/{}/", ROOT_PATH(), sub)); }
    static std::string FormatPath(std::string path);
    static std::string FormatDir(std::string path);
    static std::string GetPlatformFolder() { return Android; }
    static std::string GetDirectoryParent(const Path& path) {
        return FormatPath(std::filesystem::absolute(path).parent_path());
    }

    static bool Exists(const Path& fullName) { return FileExtensiton::Exists(fullName); }
    /// Appends the files directly inside the folder.
    static void GetFileName(const Path& path, Names& fileNames);
    /// Appends all files below the folder, each folder's own before those of its sub-folders.
    static void GetDirectory(const Path& path, Names& fileNames);
    /// Lower-cases `extensions`, and cuts the length of `withStart` off each path.
    static Names GetFiles(const Path& path, Names& extensions, std::string_view withStart);

    static void CreateDir(const Path& sdir, bool isSetAttr = false);
    static void CreateOrReplaceFile(const Path& path, std::string_view data);
    /// Does not make the folder.
    static Task<> CreateOrReplaceFileAsync(Path filename, std::string data);

    static Contents ReadAllText(const Path& path) {
        return Exists(path) ? Contents(FileExtensiton::ReadAllText(path)) : std::nullopt;
    }
    static Task<Contents> ReadAllTextAsync(Path filename) {
        return FileExtensiton::ReadAllTextAsync(std::move(filename));
    }
    static Contents ReadAllBytes(const Path& filename) { return ReadBytes(filename, 0); }
    static Task<Contents> ReadAllBytesAsync(Path filename) { return ReadBytesAsync(std::move(filename), 0); }
    static Contents ReadBytes(const Path& filename, std::uintmax_t position);
    static Task<Contents> ReadBytesAsync(Path filename, std::uintmax_t position) {
        return FileExtensiton::ReadAllBytesSync(std::move(filename), position);
    }
    static std::int64_t GetFileSize(const Path& filename);
    static Task<std::int64_t> GetFileSizeAsync(Path filename);
    /// 32 lower-case digits.
    static Contents GetMD5(const Path& filePath);
    static std::string GetMD5(std::span<const std::byte> buffer);
    static Task<Contents> GetMD5Async(Path filePath);

    static bool DeleteFile(const Path& fullName);
    /// Empties the folder.
    static void DeleteAllFile(const Path& fullName);
    /// Deletes the files below the folder, and with `deleteEmpty` the sub-folders.
    static void DeleteAllFile(const Path& fullName, bool deleteEmpty);
    /// The same, a file to a frame; `progress` gets each file's index and the count.
    static Task<> DeleteAllFileAsync(Path fullName, bool deleteEmpty, std::function<void(int, int)> progress = {});
    /// Never throws.
    static void DeleteDir(const Path& file);
    static void DeleteAllEmptyFolder(const Path& fullName, bool deleteSelf);
    /// Appends each folder below `root` to the level of its depth, `index` being the depth of `root`: level d of
    /// `lists` then holds the folders d below where the walk began, in listing order. Levels are added as needed.
    static void AddAllFolder(const Path& root, int index, std::vector<Names>& lists);

    /// These three log a failure and give false.
    static bool CopyDir(const Path& sourceFolder, const Path& destFolder, bool isCopyRootDir);
    /// The contents of the source go into the destination.
    static bool CopyFolder(const Path& sourceFolder, const Path& destFolder);
    /// The source itself goes into the destination, unless it is empty.
    static bool CopyFolder2(const Path& sourceFolder, const Path& destFolder);

    /// Of the files with those extensions, or of all; `progress` gets the running total.
    static Task<std::int64_t> CalcTotalSize(Path fullName, Names exts = {},
                                            std::function<void(std::int64_t)> progress = {});
};

}  // namespace tavrelle
