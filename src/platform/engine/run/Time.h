#pragma once

#include <cstdint>

namespace tavrelle {

/// Frame time and the wall clock. Nothing else in the client reads a clock, so a test can set both.
class Time {
public:
    /// Seconds since the last frame, times the time scale.
    static float Delta();
    static float UnscaledDelta();
    /// Seconds since the engine started.
    static double Now();
    static double UnscaledNow();
    static float Scale();
    static void SetScale(float scale);

    static std::int64_t UnixMilliseconds();
    /// How far the local time zone is ahead of UTC at the given moment.
    static std::int64_t UtcOffsetMilliseconds(std::int64_t unixMilliseconds);
    /// Detaches the wall clock from the system's: from this moment on it moves with the frames alone.
    static void SetWallClock(std::int64_t unixMilliseconds);

    static void BeginFrame(float seconds);
};

}  // namespace tavrelle
