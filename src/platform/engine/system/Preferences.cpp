#include "platform/engine/system/Preferences.h"

#include <exception>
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
    /// What was set or deleted (none) and is not in the file yet, and whether everything was deleted before that.
    std::map<std::string, std::optional<Value>> unsaved;
    bool deleteAll = false;
    std::error_code failure;
    Signal<> changed;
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

/// The system's reason when there is one, which says more than the database's code.
std::error_code ReasonOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const SQLite::Exception*>(&error);
    const int systemError = refusal && state->database ? sqlite3_system_errno(state->database->getHandle()) : 0;
    if (systemError != 0) return {systemError, std::generic_category()};
    const bool full = refusal && refusal->getErrorCode() == SQLITE_FULL;
    return std::make_error_code(full ? std::errc::no_space_on_device : std::errc::io_error);
}

void WriteUnsaved() {
    SQLite::Database& database = state->database.value();
    SQLite::Transaction transaction(database);
    if (state->deleteAll) database.exec("DELETE FROM preferences");
    SQLite::Statement replace(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    SQLite::Statement remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : state->unsaved) {
        SQLite::Statement& statement = value ? replace : remove;
        statement.reset();
        statement.bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
    }
    transaction.commit();
}

void Keep(const std::string& key, std::optional<Value> value) {
    state->unsaved.insert_or_assign(key, std::move(value));
    Preferences::Save();
    state->changed();
}

template <class T>
void Set(const std::string& key, const T& value) {
    const auto [entry, isNew] = state->values.try_emplace(key, value);
    if (!isNew && std::exchange(entry->second, value) == Value(value)) return;
    Keep(key, Value(value));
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
    Keep(key, std::nullopt);
}

void Preferences::DeleteAll() {
    state->values.clear();
    state->unsaved.clear();
    state->deleteAll = true;
    Save();
    state->changed();
}

bool Preferences::Save() {
    if (state->unsaved.empty() && !state->deleteAll) return true;
    try {
        WriteUnsaved();
    } catch (const std::exception& error) {
        const std::error_code reason = ReasonOf(error);
        if (!state->failure) Log::Warning(fmt::format("the preferences cannot be kept for now: {}", reason.message()));
        state->failure = reason;
        return false;
    }
    state->unsaved.clear();
    state->deleteAll = false;
    if (std::exchange(state->failure, {})) Log::Info("the preferences are kept again");
    return true;
}

std::error_code Preferences::Failure() {
    return state->failure;
}

Signal<>& Preferences::Changed() {
    return state->changed;
}

}  // namespace tavrelle
