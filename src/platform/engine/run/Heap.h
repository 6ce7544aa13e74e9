#pragma once

namespace tavrelle {

/// How a program of the game sets up the C library's allocator, first thing in `main`.
class Heap {
public:
    /// Every thread allocates from the main thread's heap: a heap of a thread's own, such as the raster worker's, would
    /// keep its large buffers, drawn and freed, in memory for good. It takes effect only before the first thread
    /// starts, and not at all under the sanitizers, whose allocator is their own.
    static void ShareOneArena();
};

}  // namespace tavrelle
