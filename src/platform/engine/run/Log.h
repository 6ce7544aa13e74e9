#pragma once

#include <exception>
#include <string_view>

#include "platform/engine/run/Signal.h"

namespace tavrelle {

/// The engine's log. It goes to standard error while it is enabled.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Failure(const std::exception_ptr& failure);

    static void SetEnabled(bool enabled);
    /// Raised for every line, enabled or not.
    static Signal<Level, std::string_view>& Written();

    /// Runs `step`, and logs what it throws instead of passing it on.
    template <class Step>
    static void Guarded(Step&& step) {
        try {
            step();
        } catch (...) {
            Failure(std::current_exception());
        }
    }

private:
    static void Write(Level level, std::string_view line);
};

}  // namespace tavrelle
