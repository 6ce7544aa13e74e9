/*
 * Exercises a store that keeps drawn pictures on disk and runs its checks against real files,
 * links, pipes and processes. Tests ask for a picture through Get or Prepare and pass in a drawing
 * function that counts its calls, so an unchanged count proves that the raster was read from disk.
 * Restart ends the run and has everything written, so it comes before any look at the folder. The
 * count is shared by all tests, so each one sets it to zero just before the calls it measures.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/RasterStore.h"
#include "platform/engine/system/WholeFile.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using testing::IsEmpty;
namespace fs = std::filesystem;

constexpr PixelSize kSize{400, 400};
/// More than the store keeps.
constexpr int kPlayersFiles = 100;

// Atomic because Prepare hands drawing to a worker, so the count may rise on another thread than
// the one that reads it.
std::atomic<int> drawings = 0;
// The colour comes from the length of the text: Picture(0) is 35 bytes long and gives Rgb(35), and
// Picture(10) gives Rgb(36). Pictures with equally long numbers look alike, so pixels alone can't
// tell Picture(0) from Picture(1). A direct call counts as a drawing too.
Bitmap Drawing(std::string_view svg, PixelSize size) {
    ++drawings;
    return Bitmap(size, Color::Rgb(static_cast<std::uint32_t>(svg.size())));
}

std::string Picture(int number) {
    return fmt::format("<svg width=\"10\" height=\"10\">{}</svg>", number);
}

std::string ReadFile(const fs::path& file) {
    // A file that can't be opened reads as an empty string, and a link is followed to its target.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Names and contents of the files in a folder.
std::set<std::string> Listing(const fs::path& folder) {
    // Each entry joins name and contents in one string, so a file that was changed, renamed or
    // removed no longer matches its old entry. Folders are listed but not entered.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.insert(entry.path().filename().string() + " " +
                     (entry.is_directory() ? "folder" : ReadFile(entry.path())));
    return files;
}

/// A process id that no process has: that of a child that has ended.
pid_t Ended() {
    const pid_t child = fork();
    // _exit leaves at once, without running the exit handlers or flushing the buffers that the
    // child copied from the test process.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child stays a zombie and still holds its process id.
    waitpid(child, nullptr, 0);
    return child;
}

/// The count in the name of the part file that this process makes next, whatever it has written before: a file is
/// written in the folder, and the name of its part file seen as it is made.
int NextPartCount(const fs::path& folder) {
    // Non-blocking, so that read returns -1 when no event is queued; the loop below is then
    // skipped and the function throws instead of hanging.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch has to be in place before the write, since inotify reports only what happens
    // afterwards.
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    WholeFile::Write(folder / "probe", "");
    alignas(inotify_event) char events[4096];
    const ssize_t length = read(watch, events, sizeof events);
    close(watch);
    const std::string prefix = fmt::format("probe.{}-", getpid());
    // Events vary in length: each is a header followed by len bytes of name, so the step to the
    // next one adds both.
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const std::string_view name = event->len > 0 ? std::string_view(event->name) : std::string_view();
        // With process id 4242, "probe.4242-7.part" leaves "7.part" after the prefix; stoi stops
        // at the dot and reads 7, and the result is 8.
        if (name.starts_with(prefix) && name.ends_with(".part"))
            return std::stoi(std::string(name.substr(prefix.size()))) + 1;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    throw std::runtime_error("the probe's part file was not seen");
}

/// The folder of kept pictures, in the data folder, belongs to the store; it touches nothing else there.
class RasterStoreTest : public EngineTest {
protected:
    fs::path Folder() const { return folder / "Rasters"; }

    /// Draws the picture, keeps it, and ends the run, so that all is written.
    void Keep(const std::string& svg) {
        RasterStore::Get(svg, kSize, Drawing);
        Restart();
    }

    // A second temporary folder for files that the store must leave alone, reached only through
    // links that the tests make.
    TempFolder elsewhere;
};

// Fills the store to its limit, gives the files known ages, uses the oldest again and then adds
// one more. Picture 0 survives because reading it renewed its age, which leaves picture 1 as the
// one to go.
TEST_F(RasterStoreTest, BeyondSixtyFourRastersTheLongestUnusedGoAndAKeptOneIsReadNotDrawn) {
    constexpr int kKept = 64;
    for (int picture = 0; picture < kKept; ++picture) RasterStore::Get(Picture(picture), kSize, Drawing);
    Restart();
    // Picture 0 was used longest ago, picture 63 last.
    const auto now = fs::file_time_type::clock::now();
    // Picture n is dated 64 - n hours back, so picture 0 is 64 hours old and picture 63 one hour.
    // Set times make the order independent of how fast the loop above wrote the files.
    for (int picture = 0; picture < kKept; ++picture)
        fs::last_write_time(RasterStore::FileOf(Picture(picture), kSize), now - std::chrono::hours(kKept - picture));

    drawings = 0;
    const Bitmap read = RasterStore::Get(Picture(0), kSize, Drawing);
    EXPECT_EQ(drawings, 0) << "A kept raster is read at the next start, not drawn again.";
    // Called directly to get pixels to compare with; it raises the count, which is why the count
    // is cleared again below.
    const Bitmap drawn = Drawing(Picture(0), kSize);
    EXPECT_TRUE(read.Size() == kSize && std::ranges::equal(read.Pixels(), drawn.Pixels()));
    drawings = 0;
    RasterStore::Prepare(Picture(kKept - 1), kSize, Drawing);
    // Without this wait the count could be checked before the worker had got to the picture.
    RasterStore::WaitForWorker();
    EXPECT_EQ(drawings, 0) << "Nor is a kept raster drawn ahead again.";
    RasterStore::Get(Picture(kKept), kSize, Drawing);
    Restart();

    for (int picture = 0; picture <= kKept; ++picture) {
        const bool gone = picture == 1;
        EXPECT_EQ(fs::exists(RasterStore::FileOf(Picture(picture), kSize)), !gone)
            << picture
            << (gone           ? ": used longest ago"
                : picture == 0 ? ": read, which counts as using it"
                               : "");
    }
}

// The player's files are a year old, older than any raster, so a store that counted every file in
// the folder would remove them first.
TEST_F(RasterStoreTest, ALinkedFolderKeepsThePlayersOwnFilesAndTheNewestRasters) {
    for (int i = 0; i < kPlayersFiles; ++i) {
        const fs::path file = elsewhere / fmt::format("photo-{}.jpg", i);
        std::ofstream(file) << i;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    }
    // Near misses of the store's own names.
    fs::create_directory(elsewhere / "0123456789abcdef0123456789abcdef.raster");
    std::ofstream(elsewhere / "0123456789ABCDEF0123456789ABCDEF.raster") << "upper case";
    std::ofstream(elsewhere / "0123456789abcdef.raster") << "short";
    std::ofstream(elsewhere / "0123456789abcdef0123456789abcdef.raster.jpg") << "another kind";
    std::ofstream(elsewhere / "0123456789abcdef0123456789abcdef.rasper") << "as long, another kind";
    // Taken before the store has touched the folder, as the state that must still be there at the
    // end.
    const auto players = Listing(elsewhere.Path());
    // The link takes the place of the store's folder, so it has to be made before the first Get.
    fs::create_directory_symlink(elsewhere.Path(), Folder());

    constexpr int kRasters = 70;
    for (int picture = 0; picture < kRasters; ++picture) RasterStore::Get(Picture(picture), kSize, Drawing);
    Restart();
    std::set<std::string> left = Listing(elsewhere.Path());
    // Erasing both checks that the file is there unchanged and takes it out, so that only the
    // store's own files remain to be counted: 64 of the 70.
    for (const std::string& file : players) EXPECT_EQ(left.erase(file), 1U) << file;
    EXPECT_EQ(left.size(), 64U) << "The store keeps as many rasters as ever.";
}

// Links to a player's file wait under the names that the next part files would get. Opening such a
// name without insisting on a new file would overwrite the target.
TEST_F(RasterStoreTest, APartFileIsMadeAfreshAndNeverWrittenThroughALink) {
    const std::string svg = Picture(1);
    const fs::path file = RasterStore::FileOf(svg, kSize);
    fs::create_directories(Folder());
    std::ofstream(elsewhere / "victim") << "the player's own";
    // Probing in the other folder keeps the probe file out of the store's own.
    const int next = NextPartCount(elsewhere.Path());
    // Four counts in a row are covered, so the raster's part file still meets a link if up to
    // three others are written first.
    for (int count = next; count < next + 4; ++count)
        fs::create_symlink(elsewhere / "victim", fmt::format("{}.{}-{}.part", file.string(), getpid(), count));
    Keep(svg);
    EXPECT_TRUE(ReadFile(elsewhere / "victim") == "the player's own");
    // symlink_status looks at the entry itself; a link to a regular file would fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    drawings = 0;
    RasterStore::Get(svg, kSize, Drawing);
    EXPECT_EQ(drawings, 0) << "The raster was kept all the same.";
}

TEST_F(RasterStoreTest, WhatIsNoPlainFileWhereARasterIsKeptIsSkippedAndThePictureDrawn) {
    const std::string fifo = Picture(1), link = Picture(2), folderPicture = Picture(3);
    // Makes a genuine raster to be moved and linked back, and with it the store's folder, which
    // the pipe and the folder below need.
    Keep(link);
    fs::rename(RasterStore::FileOf(link, kSize), elsewhere / "kept elsewhere");
    fs::create_symlink(elsewhere / "kept elsewhere", RasterStore::FileOf(link, kSize));
    // Opening a pipe for reading normally blocks until a writer comes, so a store that opened it
    // like a file would hang.
    ASSERT_EQ(mkfifo(RasterStore::FileOf(fifo, kSize).c_str(), 0600), 0);
    fs::create_directory(RasterStore::FileOf(folderPicture, kSize));
    const std::string kept = ReadFile(elsewhere / "kept elsewhere");

    for (const std::string& svg : {fifo, link, folderPicture}) {
        drawings = 0;
        EXPECT_EQ(RasterStore::Get(svg, kSize, Drawing).Size(), kSize);
        // One drawing for the link as well, though its target is a valid raster: the link is not
        // followed.
        EXPECT_EQ(drawings, 1) << svg;
    }
    // The worker neither waits for a pipe nor replaces what is there.
    for (const std::string& svg : {fifo, link, folderPicture}) RasterStore::Prepare(svg, kSize, Drawing);
    Restart();
    EXPECT_EQ(fs::symlink_status(RasterStore::FileOf(fifo, kSize)).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(RasterStore::FileOf(link, kSize)).type(), fs::file_type::symlink);
    EXPECT_TRUE(fs::is_directory(RasterStore::FileOf(folderPicture, kSize)));
    EXPECT_TRUE(ReadFile(elsewhere / "kept elsewhere") == kept);
}

TEST_F(RasterStoreTest, PartFilesThatEndedProcessesLeftAreRemovedAtTheStart) {
    const fs::path file = RasterStore::FileOf(Picture(1), kSize);
    // ofstream creates no folders, and its failure would pass unnoticed here.
    fs::create_directories(Folder());
    const std::string stale = fmt::format("{}.{}-0.part", file.filename().string(), Ended());
    // Process 1 runs as long as the system does, so this name belongs to a living writer.
    const std::string running = fmt::format("{}.1-0.part", file.filename().string());
    // The process has ended, but what precedes its id is not the name of a raster, so the file is
    // not the store's to remove.
    const std::string players = fmt::format("notes.txt.{}-0.part", Ended());
    for (const std::string& name : {stale, running, players}) std::ofstream(Folder() / name) << "part";
    fs::create_symlink(elsewhere / "victim", Folder() / fmt::format("{}.{}-1.part", file.filename().string(), Ended()));
    // The link above dangles until this line creates its target, whose contents must survive
    // whatever happens to the link.
    std::ofstream(elsewhere / "victim") << "the player's own";
    // Another picture than the one the part files are named after, so that writing it does not
    // touch them.
    Keep(Picture(2));
    EXPECT_FALSE(fs::exists(Folder() / stale));
    EXPECT_TRUE(fs::exists(Folder() / running)) << "A writer that runs still may finish its part.";
    EXPECT_TRUE(fs::exists(Folder() / players));
    EXPECT_TRUE(ReadFile(elsewhere / "victim") == "the player's own");
}

}  // namespace

}  // namespace tavrelle
