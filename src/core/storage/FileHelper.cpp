#include "core/storage/FileHelper.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "core/data/Crypto.h"
#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Background.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/PrivateFolder.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

constexpr float kPauseBetweenFiles = 0.001F;

/// A real folder, not a link to one. A final "/" would make the system follow the link.
bool IsFolder(const fs::path& path) {
    return fs::is_directory(fs::symlink_status(path.has_filename() ? path : path.parent_path()));
}

std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (IsFolder(entry) == folders) entries.push_back(entry);
    }
    return entries;
}

FileHelper::Names FilesBelow(const fs::path& folder) {
    FileHelper::Names files;
    if (IsFolder(folder)) FileHelper::GetDirectory(folder, files);
    return files;
}

}  // namespace

std::string FileHelper::FormatPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string FileHelper::FormatDir(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

void FileHelper::GetFileName(const Path& path, Names& fileNames) {
    std::ranges::copy(Entries(path, false), std::back_inserter(fileNames));
}

void FileHelper::GetDirectory(const Path& path, Names& fileNames) {
    GetFileName(path, fileNames);
    for (const Path& folder : Entries(path, true)) GetDirectory(folder, fileNames);
}

FileHelper::Names FileHelper::GetFiles(const Path& path, Names& extensions, std::string_view withStart) {
    for (std::string& extension : extensions) extension = StringExtension::ToLower(extension);
    Names files;
    for (const std::string& file : FilesBelow(path)) {
        if (ListExtension::Contains(extensions, StringExtension::ToLower(Path(file).extension().string())))
            files.push_back(file.substr(withStart.size()));
    }
    return files;
}

void FileHelper::CreateDir(const Path& sdir, bool /*isSetAttr*/) {
    // A new folder is a plain one that the user may read, write and enter, whatever is asked.
    PrivateFolder::Make(sdir);
}

void FileHelper::CreateOrReplaceFile(const Path& path, std::string_view data) {
    CreateDir(GetDirectoryParent(path));
    FileExtensiton::WriteAllBytes(path, data);
}

Task<> FileHelper::CreateOrReplaceFileAsync(Path filename, std::string data) {
    return InBackground(
        [filename = std::move(filename), data = std::move(data)] { FileExtensiton::WriteAllBytes(filename, data); });
}

FileHelper::Contents FileHelper::ReadBytes(const Path& filename, std::uintmax_t position) {
    return Exists(filename) ? Contents(FileExtensiton::ReadAllBytes(filename, position)) : std::nullopt;
}

std::int64_t FileHelper::GetFileSize(const Path& filename) {
    return Exists(filename) ? static_cast<std::int64_t>(fs::file_size(filename)) : 0;
}

Task<std::int64_t> FileHelper::GetFileSizeAsync(Path filename) {
    return InBackground([filename = std::move(filename)] { return GetFileSize(filename); });
}

FileHelper::Contents FileHelper::GetMD5(const Path& filePath) {
    const Contents bytes = ReadAllBytes(filePath);
    return bytes ? Contents(GetMD5(std::as_bytes(std::span(*bytes)))) : std::nullopt;
}

std::string FileHelper::GetMD5(std::span<const std::byte> buffer) {
    return Crypto::Hex(Crypto::Md5({reinterpret_cast<const char*>(buffer.data()), buffer.size()}));
}

Task<FileHelper::Contents> FileHelper::GetMD5Async(Path filePath) {
    return InBackground([filePath = std::move(filePath)] { return GetMD5(filePath); });
}

bool FileHelper::DeleteFile(const Path& fullName) {
    return !IsFolder(fullName) && fs::remove(fullName);
}

void FileHelper::DeleteAllFile(const Path& fullName) {
    if (!IsFolder(fullName)) return;
    std::ranges::for_each(Entries(fullName, false), DeleteFile);
    std::ranges::for_each(Entries(fullName, true), DeleteDir);
}

void FileHelper::DeleteAllFile(const Path& fullName, bool deleteEmpty) {
    std::ranges::for_each(FilesBelow(fullName), DeleteFile);
    if (deleteEmpty) DeleteAllEmptyFolder(fullName, false);
}

Task<> FileHelper::DeleteAllFileAsync(Path fullName, bool deleteEmpty, std::function<void(int, int)> progress) {
    const Names files = FilesBelow(fullName);
    for (int index = 0; const std::string& file : files) {
        DeleteFile(file);
        co_await Wait::Seconds(kPauseBetweenFiles);
        Call(progress, index++, static_cast<int>(files.size()));
    }
    if (deleteEmpty) DeleteAllEmptyFolder(fullName, false);
}

void FileHelper::DeleteDir(const Path& file) try {
    const Path folder = file.has_filename() ? file : file.parent_path();
    if (IsFolder(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
} catch (const fs::filesystem_error& error) {
    fmt::print("{}\n", error.what());
}

void FileHelper::DeleteAllEmptyFolder(const Path& fullName, bool deleteSelf) {
    if (!IsFolder(fullName)) return;
    std::vector<Names> levels(1);
    if (deleteSelf) levels.front().push_back(fullName.string());
    AddAllFolder(fullName, 0, levels);
    // The deepest first, so that a folder that held only empty folders is empty once its own level comes.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (const std::string& folder : *level) {
            if (IsFolder(folder) && fs::is_empty(folder)) fs::remove(folder);
        }
    }
}

void FileHelper::AddAllFolder(const Path& root, int index, std::vector<Names>& lists) {
    const auto below = static_cast<std::size_t>(index) + 1;
    if (lists.size() <= below) lists.resize(below + 1);
    for (const Path& folder : Entries(root, true)) {
        lists[below].push_back(folder.string());
        AddAllFolder(folder, index + 1, lists);
    }
}

bool FileHelper::CopyDir(const Path& sourceFolder, const Path& destFolder, bool isCopyRootDir) {
    return (isCopyRootDir ? CopyFolder2 : CopyFolder)(sourceFolder, destFolder);
}

bool FileHelper::CopyFolder(const Path& sourceFolder, const Path& destFolder) try {
    PrivateFolder::Make(destFolder);
    fs::copy(sourceFolder, destFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return true;
} catch (const fs::filesystem_error& error) {
    Log::Error(error.what());
    return false;
}

bool FileHelper::CopyFolder2(const Path& sourceFolder, const Path& destFolder) {
    std::error_code copyReportsIt;
    return fs::is_empty(sourceFolder, copyReportsIt) ||
           CopyFolder(sourceFolder, destFolder / Path(FormatDir(sourceFolder)).filename());
}

Task<std::int64_t> FileHelper::CalcTotalSize(Path fullName, Names exts, std::function<void(std::int64_t)> progress) {
    const Names files = exts.empty() ? FilesBelow(fullName) : GetFiles(fullName, exts, "");
    std::int64_t total = 0;
    for (const std::string& file : files) {
        total += co_await GetFileSizeAsync(file);
        Call(progress, total);
    }
    co_return total;
}

}  // namespace tavrelle
