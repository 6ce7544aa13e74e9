#include "platform/engine/system/Preferences.h"

#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

using Value = std::variant<int, double, std::string>;

struct State {
    std::optional<SQLite::Database> database;
    std::map<std::string, Value> values;
};
RunLocal<State> state;

void ReadDatabase(const std::filesystem::path& file) {
    constexpr int kBusyMilliseconds = 2000;
    state->values.clear();
    auto& database =
        state->database.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("damaged", SQLITE_CORRUPT);
    database.exec(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (SQLite::Statement rows(database, "SELECT key, value FROM preferences"); rows.executeStep();) {
        const auto value = rows.getColumn(1);
        state->values[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt())
                                                       : value.isFloat() ? Value(value.getDouble())
                                                                         : Value(value.getString());
    }
}

void SetAside(const std::filesystem::path& file) {
    std::string spare;
    for (int n = 1; spare.empty() || std::filesystem::exists(spare); ++n)
        spare = fmt::format("{}.damaged-{}", file.string(), n);
    std::filesystem::rename(file, spare);
    std::error_code noJournal;
    std::filesystem::rename(file.string() + "-wal", spare + "-wal", noJournal);
    Log::Warning("the preferences were damaged and have been kept as " + spare);
}

template <class T>
T Get(const std::string& key, T fallback) {
    const auto found = state->values.find(key);
    const T* value = found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

/// A full disk must not stop the game: the value then lasts for this run only.
template <class... Arguments>
void Execute(const char* sql, const Arguments&... arguments) {
    Log::Guarded([&] {
        SQLite::Statement statement(state->database.value(), sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, arguments), ...);
        statement.exec();
    });
}

template <class T>
void Set(const std::string& key, const T& value) {
    const auto [entry, isNew] = state->values.try_emplace(key, value);
    if (!isNew && std::exchange(entry->second, value) == Value(value)) return;
    Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    try {
        ReadDatabase(file);
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR) throw;
        state->database.reset();
        SetAside(file);
        ReadDatabase(file);
    }
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) {
    return static_cast<float>(Get<double>(key, fallback));
}
std::string Preferences::GetString(const std::string& key, std::string fallback) {
    return Get(key, std::move(fallback));
}
void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set<double>(key, value);
}
void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    state->values.erase(key);
    Execute("DELETE FROM preferences WHERE key = ?", key);
}

void Preferences::DeleteAll() {
    state->values.clear();
    Execute("DELETE FROM preferences");
}

}  // namespace tavrelle
