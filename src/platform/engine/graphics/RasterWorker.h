#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/RasterFile.h"

namespace tavrelle {

/// Draws rasters and writes them to their files on a thread of its own, one at a time and in the order given, so that
/// the frames go on meanwhile. The thread starts with the first job and ends with the worker.
class RasterWorker {
public:
    struct Job {
        std::filesystem::path file;
        RasterFile::Key key;
        /// Draws the raster, unless its file is there already. Touches nothing of the engine.
        std::function<Bitmap()> draw;
        /// A raster that was drawn elsewhere, to be written; `draw` is not used then.
        std::shared_ptr<const Bitmap> drawn;
    };

    RasterWorker() = default;
    RasterWorker(const RasterWorker&) = delete;
    /// Writes what was drawn already, drops the drawing that has not begun, and waits for the thread.
    ~RasterWorker();

    /// A job to draw is dropped when that file is on the list already.
    void Add(Job job);
    /// The raster of `file` when the worker holds it: waits while it is being drawn. Null when the worker does not
    /// hold it, and then it will not draw it either: the caller should read the file, or draw.
    std::shared_ptr<const Bitmap> Claim(const std::filesystem::path& file);
    /// Blocks until every job given so far is done.
    void WaitUntilIdle();

private:
    struct Current {
        std::filesystem::path file;
        std::shared_future<std::shared_ptr<const Bitmap>> raster;
    };

    void Work();
    void Do(Job& job, std::promise<std::shared_ptr<const Bitmap>>& raster);
    bool Holds(const std::filesystem::path& file) const;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::optional<Current> current;
    bool stopping = false;
    /// Last, so that the thread ends before what it uses.
    std::thread thread;
};

}  // namespace tavrelle
