/*
 * Real files in the fixture's folder are written, copied, listed, deleted and packed, and the
 * results are then read back from disk. The later tests go one layer up, where records and lists
 * become JSON text that is looked up by key in LocalData. Blocking and asynchronous calls are
 * checked side by side because they differ in places, such as the byte order mark. DBManager::Init
 * comes before the first record is stored and again after Restart.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <boost/describe/class.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Item.h"
#include "core/storage/BaseTable.h"
#include "core/storage/DBManager.h"
#include "core/storage/DataBase.h"
#include "core/storage/FileExtensiton.h"
#include "core/storage/FileHelper.h"
#include "core/storage/LocalData.h"
#include "core/storage/ZipHelper.h"
#include "support/EngineTest.h"
#include "support/SmallDisk.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct RoleTable : StoredRecord<RoleTable> {
    std::string name;
    BOOST_DESCRIBE_CLASS(RoleTable, (BaseTable), (name), (), ())
};

class StorageTest : public EngineTest {
protected:
    // Tests pass nested paths such as a/deep/two.txt without making the folders first, so they
    // rely on CreateOrReplaceFile to create missing parents.
    void Write(const std::string& path, std::string_view bytes = "x") const {
        FileHelper::CreateOrReplaceFile(folder / path, bytes);
    }

    // An id of 0 asks Save to generate one. Save writes it into the record, which is why the id is
    // read back afterwards.
    static int Store(const std::string& name, int id = 0) {
        const auto record = std::make_shared<RoleTable>();
        record->name = name;
        record->id = id;
        record->Save();
        return record->id;
    }
};

TEST_F(StorageTest, FilesAreReadWithTheirEncoding) {
    using namespace std::string_view_literals;
    Write("bom", "\xEF\xBB\xBF宋");
    // A little-endian mark followed by 8B 5B, which is U+5B8B, the same character as in the UTF-8
    // file.
    Write("utf16", "\xFF\xFE\x8B\x5B"sv);
    EXPECT_EQ(FileHelper::ReadAllText(folder / "bom"), "宋");
    EXPECT_EQ(FileHelper::ReadAllText(folder / "utf16"), "宋");
    // Unlike the blocking read, the asynchronous one leaves the byte order mark in the text.
    EXPECT_EQ(Await(FileHelper::ReadAllTextAsync(folder / "bom")), "\uFEFF宋");
    // The file has 6 bytes, 3 for the mark and 3 for the character. Reading from offset 6 is
    // therefore an empty read at the end, while offset 7 lies past it and throws.
    EXPECT_EQ(FileHelper::ReadBytes(folder / "bom", 6), "");
    EXPECT_THROW(Await(FileHelper::ReadBytesAsync(folder / "bom", 7)), std::filesystem::filesystem_error);
    EXPECT_EQ(FileHelper::ReadAllText(folder / "missing"), std::nullopt);
    EXPECT_THROW(FileExtensiton::ReadAllText(folder / "missing"), std::filesystem::filesystem_error);

    Await(FileHelper::CreateOrReplaceFileAsync(folder / "bom", "abc"));
    // This is the MD5 of exactly "abc", so bytes left over from the longer old file would change
    // it.
    EXPECT_EQ(Await(FileHelper::GetMD5Async(folder / "bom")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(Await(FileHelper::CreateOrReplaceFileAsync(folder / "no/folder", "")),
                 std::filesystem::filesystem_error);
}

TEST_F(StorageTest, AFileThatTheDiskCannotTakeLeavesTheOldOneAsItWas) {
    const SmallDisk disk(64 << 10);
    if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNotMounted();
    FileHelper::CreateOrReplaceFile(disk / "kept", "the old file");
    disk.Fill();
    // These 16 KiB cannot fit once the disk is filled, so the write must fail without having
    // touched the old file.
    const std::string larger(16 << 10, 'n');
    // The exception is caught by hand because EXPECT_THROW checks its type but not its error code.
    try {
        FileHelper::CreateOrReplaceFile(disk / "kept", larger);
        ADD_FAILURE() << "A full disk took the file.";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
    }
    EXPECT_THROW(Await(FileHelper::CreateOrReplaceFileAsync(disk / "kept", larger)), std::filesystem::filesystem_error);
    EXPECT_TRUE(FileHelper::ReadAllText(disk / "kept") == "the old file") << "The old file was cut.";
    // Listing the disk shows that neither failed write left a partial file behind.
    std::vector<std::string> files;
    FileHelper::GetFileName(disk.Path(), files);
    EXPECT_THAT(files, UnorderedElementsAre((disk / "kept").string(), (disk / "filler").string()));
}

TEST_F(StorageTest, AReplacedFileKeepsThePermissionsThePlayerGaveIt) {
    namespace fs = std::filesystem;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    Write("private", "old");
    fs::permissions(folder / "private", kPrivate);
    // A replacement that arrives as a new file would get default permissions, so the old ones have
    // to be carried over.
    Write("private", "new");
    EXPECT_EQ(fs::status(folder / "private").permissions(), kPrivate);
    EXPECT_EQ(FileHelper::ReadAllText(folder / "private"), "new");
}

TEST_F(StorageTest, FoldersAreCopiedListedAndMeasured) {
    Write("a/one.PNG", "123");
    Write("a/deep/two.txt", "12");
    // With true the folder itself lands inside the target, as with/a/one.PNG. With false just its
    // contents do, as without/one.PNG.
    EXPECT_TRUE(FileHelper::CopyDir(folder / "a", folder / "with", true));
    EXPECT_TRUE(FileHelper::CopyDir(folder / "a", folder / "without", false));
    EXPECT_FALSE(FileHelper::CopyDir(folder / "missing", folder / "b", true));

    // Extensions match whatever their case, so .Png finds one.PNG. The third argument of GetFiles
    // is the prefix cut from the paths found.
    FileHelper::Names extensions{".Png"};
    EXPECT_THAT(FileHelper::GetFiles(folder.Path(), extensions, folder.Path().string()),
                UnorderedElementsAre("/a/one.PNG", "/with/a/one.PNG", "/without/one.PNG"));
    EXPECT_EQ(Await(FileHelper::CalcTotalSize(folder / "a")), 5);
    EXPECT_EQ(Await(FileHelper::CalcTotalSize(folder / "a", {".TXT"})), 2);
}

TEST_F(StorageTest, EmptyFoldersGoDeepestFirstAndFoldersWithFilesStay) {
    std::filesystem::create_directories(folder / "chain/middle/deepest");
    // The caller supplies the list for level 0. It stays empty because the start folder is not
    // listed, and an empty level also follows the deepest folder.
    std::vector<FileHelper::Names> levels(1);
    FileHelper::AddAllFolder(folder / "chain", 0, levels);
    EXPECT_THAT(levels, ElementsAre(IsEmpty(), ElementsAre((folder / "chain/middle").string()),
                                    ElementsAre((folder / "chain/middle/deepest").string()), IsEmpty()));

    FileHelper::DeleteAllEmptyFolder(folder / "chain", false);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "chain"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "chain"));
    std::filesystem::create_directories(folder / "chain/middle/deepest");
    FileHelper::DeleteAllEmptyFolder(folder / "chain", true);
    EXPECT_FALSE(std::filesystem::exists(folder / "chain"));

    Write("held/middle/file");
    // The folder named empty holds deepest, so it becomes removable only after deepest is gone.
    // The file keeps middle and held in place.
    std::filesystem::create_directories(folder / "held/empty/deepest");
    FileHelper::DeleteAllEmptyFolder(folder / "held", true);
    EXPECT_TRUE(FileHelper::Exists(folder / "held/middle/file"));
    EXPECT_FALSE(std::filesystem::exists(folder / "held/empty"));
}

TEST_F(StorageTest, DeletingNeverFollowsALinkOutOfTheFolder) {
    Write("precious/keep");
    std::filesystem::create_directories(folder / "precious/empty");
    const std::vector<std::function<void(std::string)>> ways{
        [](const std::string& path) { FileHelper::DeleteAllFile(path); },
        [](const std::string& path) { FileHelper::DeleteAllFile(path, true); },
        [](const std::string& path) { FileHelper::DeleteDir(path); },
        [this](const std::string& path) { Await(FileHelper::DeleteAllFileAsync(path, true)); },
    };
    // Every way of deleting meets a link twice: first inside the folder being emptied, then as the
    // very path it is given.
    for (const auto& empty : ways) {
        Write("Download/sub/junk");
        std::filesystem::create_directory_symlink(folder / "precious", folder / "Download/sub/link");
        empty(FileHelper::DataPath("Download"));
        EXPECT_FALSE(std::filesystem::exists(folder / "Download/sub"));

        std::filesystem::create_directory_symlink(folder / "precious", folder / "Linked");
        empty(FileHelper::DataPath("Linked"));
        // Removes the link itself, not its target, and does nothing if the call above already took
        // it, so the next round can create it again.
        std::filesystem::remove(folder / "Linked");
        ASSERT_TRUE(FileHelper::Exists(folder / "precious/keep") && std::filesystem::exists(folder / "precious/empty"));
    }
}

TEST_F(StorageTest, PackedTextsAreStandardGzip) {
    EXPECT_EQ(ZipHelper::GZipDecompressString("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA="), "abc");
    // Makes 3,000 copies of a three-byte character, 9,000 bytes in UTF-8.
    const std::string text = fmt::format("{:水>3000}", "");
    EXPECT_EQ(ZipHelper::GZipDecompressString(ZipHelper::GZipCompressString(text)), text);
    // The start of the valid text above: it still decodes as Base64, but the gzip stream inside
    // breaks off, which must throw rather than return a part.
    EXPECT_THROW(ZipHelper::GZipDecompressString("H4sIAAAAAAAAA0tM"), std::runtime_error);
}

TEST_F(StorageTest, StoredRecordsKeepTheirIdsAcrossARestart) {
    DBManager::Init();
    EXPECT_EQ(Store("first"), 1);
    Store("own id", 2);
    Restart();
    DBManager::Init();
    // Ids 1 and 2 were saved before the restart, so the next generated one is 3, even though 2 was
    // chosen by the caller.
    EXPECT_EQ(Store("third"), 3) << "A listed id is not generated again.";

    for (const auto& record : DBManager::GetTableList<RoleTable>(TableName::RoleTable))
        happened.push_back(record->name);
    EXPECT_THAT(happened, ElementsAre("first", "own id", "third"));
    // The index and each record are stored under separate keys as packed JSON, so changing a key
    // or field name would lose saved data.
    EXPECT_EQ(ZipHelper::GZipDecompressString(LocalData::GetString("DEBUG_YORVA_YORVA_TABLEIDMAPKEY_RoleTable")),
              R"({"funcName":"RoleTable","countId":3,"list":[1,2,3]})");
    EXPECT_EQ(ZipHelper::GZipDecompressString(LocalData::GetString("DEBUG_YORVA_YORVA_TABLEMAPKEY_RoleTable_2")),
              R"({"id":2,"name":"own id"})");

    EXPECT_TRUE(DBManager::Remove(DBManager::GetTable<RoleTable>("RoleTable", 2)));
    EXPECT_EQ(DBManager::GetTable<RoleTable>("RoleTable", 2), nullptr);
    EXPECT_TRUE(DBManager::Remove(TableName::RoleTable));
    // Removing the whole table does not reset its counter: the new record gets 4, not 1.
    EXPECT_EQ(Store("after all"), 4);
}

TEST_F(StorageTest, ListsAreKeptAsJsonText) {
    DataBase::PushList("items", Item{1, 2});
    DataBase::PushList("items", Item{3, 4});
    DataBase::SetList("items", Item{5, 6}, 0);
    // SetList replaced the first item in place. Unlike table records, lists are stored as plain
    // JSON.
    EXPECT_EQ(LocalData::GetString("items"), R"([{"sysId":5,"num":6},{"sysId":3,"num":4}])");
    EXPECT_EQ(DataBase::GetListCount("never written"), 0);
    // Two items make 1 the last valid index.
    EXPECT_THROW(DataBase::GetList<Item>("items", 2), std::out_of_range);
}

}  // namespace

}  // namespace tavrelle
