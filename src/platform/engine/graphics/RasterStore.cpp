/*
 * Finds a picture's raster in the cheapest place that has it: the worker's memory, then the file,
 * then a fresh drawing that is handed to the worker to write. All entry points derive the same key
 * from the picture, its size and the drawing program, so what Prepare queues is what Get later
 * claims.
 */
#include "platform/engine/graphics/RasterStore.h"

#include <memory>
#include <system_error>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/engine/graphics/RasterFile.h"
#include "platform/engine/graphics/RasterWorker.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/Digest.h"

namespace tavrelle {

namespace {

constexpr const char* kFolder = "Rasters";

RunLocal<RasterWorker> worker;

/// What else decides the pixels: the drawing library and this very program, so that a new build draws anew.
const std::string& Drawer() {
    // Worked out once per process, since each key needs it.
    static const std::string drawer = [] {
        const SDL_version* library = IMG_Linked_Version();
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        const auto bytes = error ? 0 : std::filesystem::file_size(program, error);
        const auto built = error ? 0 : std::filesystem::last_write_time(program, error).time_since_epoch().count();
        return fmt::format("SDL_image {}.{}.{}, {} of {} bytes built at {}", library->major, library->minor,
                           library->patch, program.string(), bytes, built);
    }();
    return drawer;
}

RasterFile::Key KeyOf(std::string_view svg, PixelSize size) {
    const std::string what = fmt::format("{}\n{}x{}\n{}", Drawer(), size.x, size.y, svg);
    return {Digest::Sha256Hex(what), size};
}

std::filesystem::path FileOf(const RasterFile::Key& key) {
    return RasterStore::Folder() / RasterFile::NameOf(key);
}

}  // namespace

Bitmap RasterStore::Get(const std::string& svg, PixelSize size, Draw draw) {
    const RasterFile::Key key = KeyOf(svg, size);
    // Qualified, because the member FileOf would hide the function of the namespace here.
    const auto file = tavrelle::FileOf(key);
    // The worker is asked before the file, which may not be written yet; a null answer also
    // withdraws a drawing still in the queue.
    if (const auto held = worker->Claim(file)) return *held;
    if (auto kept = RasterFile::Read(file, key)) {
        RasterFile::Touch(file);
        return std::move(*kept);
    }
    auto drawn = std::make_shared<const Bitmap>(draw(svg, size));
    // The worker shares this bitmap and writes it later, so the caller does not wait for the disk.
    worker->Add({file, key, {}, drawn});
    return *drawn;
}

void RasterStore::Prepare(const std::string& svg, PixelSize size, Draw draw) {
    RasterFile::Key key = KeyOf(svg, size);
    auto file = tavrelle::FileOf(key);
    // The path is made before the key is moved away, and the picture is captured by value because
    // the drawing runs after this call returns.
    worker->Add({std::move(file), std::move(key), [svg, size, draw] { return draw(svg, size); }, nullptr});
}

void RasterStore::WaitForWorker() {
    worker->WaitUntilIdle();
}

std::filesystem::path RasterStore::Folder() {
    return Device::PersistentDataPath() / kFolder;
}

std::filesystem::path RasterStore::FileOf(std::string_view svg, PixelSize size) {
    return tavrelle::FileOf(KeyOf(svg, size));
}

}  // namespace tavrelle
