#pragma once

#include <filesystem>
#include <string>

namespace tavrelle {

/// Small values by key, kept in SQLite. A value that was set is there at the next start, even after a crash.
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
};

}  // namespace tavrelle
