#pragma once

#include <string>

#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The stand-in for the maker's Android library: its user, payment, advert and tools objects.
struct MakerLibrary {
    enum class EventType { User = 1, Pay = 2, Advert = 3 };

    static void Install();

    static void Answer(EventType type, int flag, const std::string& extend = {});
    static void Fail(EventType type, int flag, int code);
    /// The system's short toast.
    static Task<> Toast(std::string text);
};

}  // namespace tavrelle
