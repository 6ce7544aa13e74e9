#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/run/Signal.h"

namespace tavrelle {

/// Small values by key, kept in SQLite. A value that was set is on the disk when the call returns, and there at the
/// next start, even after a crash or a power cut.
/// Setting never fails: a value that the disk cannot take now lasts for this run, and goes to the disk with the next
/// change that it takes, all of them in one transaction, so that the file holds all of those values or none.
class Preferences {
public:
    /// A file that is not a sound database is set aside under another name, and a new one is begun.
    static void Open(const std::filesystem::path& file);

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes what could not be written before; false while something is still not kept.
    static bool Save();
    /// Why the last write failed, such as no space left on the device; none while everything is kept.
    static std::error_code Failure();
    /// Raised after each set or delete call, when the value is kept or not.
    static Signal<>& Changed();
};

}  // namespace tavrelle
