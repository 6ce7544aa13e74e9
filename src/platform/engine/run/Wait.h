#pragma once

#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Things a coroutine can wait for. The frame loop resumes it.
class Wait {
public:
    /// Scaled engine time. A wait of no time is over at once.
    static Task<> Seconds(float seconds);
    static Task<> NextFrame();
    /// Resumes after everything has been drawn.
    static Task<> EndOfFrame();

    static void ResumeDue();
    static void ResumeEndOfFrame();
};

}  // namespace tavrelle
