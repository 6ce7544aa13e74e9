/*
 * Runs a queue of raster jobs on one thread. Add queues a job and wakes the thread, Work takes
 * jobs from the front, and Do draws and writes each. The mutex guards the queue, the current job
 * and the stop flag, but is released while a job runs; Claim then waits on the job's future
 * instead.
 */
#include "platform/engine/graphics/RasterWorker.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tavrelle {

namespace {

/// Files beyond these, the longest unused first, are deleted: old scales and old versions of the pictures.
constexpr std::size_t kKeptFiles = 64;

}  // namespace

RasterWorker::~RasterWorker() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        // Jobs that carry a finished raster stay, and Work empties the queue before it ends.
        std::erase_if(jobs, [](const Job& job) { return !job.drawn; });
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void RasterWorker::Add(Job job) {
    {
        const std::scoped_lock lock(mutex);
        // A finished raster is queued even when the file is listed, so that it gets written.
        if (!job.drawn && Holds(job.file)) return;
        jobs.push_back(std::move(job));
        if (!thread.joinable()) {
            thread = std::thread([this] { Work(); });
        }
    }
    wake.notify_one();
}

std::shared_ptr<const Bitmap> RasterWorker::Claim(const std::filesystem::path& file) {
    std::unique_lock lock(mutex);
    if (current && current->file == file) {
        // The future is copied under the lock because Work resets the current job, and waited for
        // without it so that Work can go on.
        const auto raster = current->raster;
        lock.unlock();
        return raster.get();
    }
    const auto queued = std::ranges::find(jobs, file, &Job::file);
    if (queued == jobs.end()) return nullptr;
    auto drawn = queued->drawn;
    // The caller draws this one itself, so the job goes; a finished raster stays queued to be
    // written.
    if (!drawn) jobs.erase(queued);
    return drawn;
}

void RasterWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !current && jobs.empty(); });
}

// The caller must hold the mutex.
bool RasterWorker::Holds(const std::filesystem::path& file) const {
    return (current && current->file == file) || std::ranges::find(jobs, file, &Job::file) != jobs.end();
}

void RasterWorker::Work() {
    bool swept = false;
    for (;;) {
        Job job;
        std::promise<std::shared_ptr<const Bitmap>> raster;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            // Set under the same lock as the removal, so a job is never missing from both places.
            current = Current{job.file, raster.get_future().share()};
        }
        // What a writer that was killed left behind, once the store is used at all.
        if (!std::exchange(swept, true)) RasterFile::RemoveStaleParts(job.file.parent_path());
        Do(job, raster);
        {
            const std::scoped_lock lock(mutex);
            current.reset();
        }
        idle.notify_all();
    }
}

void RasterWorker::Do(Job& job, std::promise<std::shared_ptr<const Bitmap>>& raster) {
    // A promise takes one value only: a failure before it is set yields null, while a later
    // failure to write must not set it again.
    bool given = false;
    try {
        if (!job.drawn && !RasterFile::LooksLike(job.file, job.key))
            job.drawn = std::make_shared<const Bitmap>(job.draw());
        // Given before the write, so claimants do not wait for the disk. It is null when the file
        // is already there, which sends them to read it.
        raster.set_value(job.drawn);
        given = true;
        if (!job.drawn) return;
        RasterFile::Write(job.file, job.key, *job.drawn);
        RasterFile::KeepNewest(job.file.parent_path(), kKeptFiles);
    } catch (...) {
        // The store is only a shortcut: whoever needs a raster that is not there draws it.
        if (!given) raster.set_value(nullptr);
    }
}

}  // namespace tavrelle
