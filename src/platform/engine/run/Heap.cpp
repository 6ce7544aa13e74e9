/*
 * Limits glibc's malloc to a single arena for all threads.
 */
#include "platform/engine/run/Heap.h"

#include <malloc.h>

namespace tavrelle {

void Heap::ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace tavrelle
