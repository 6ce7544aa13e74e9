#include "platform/engine/system/Preferences.h"

#include <cctype>
#include <cerrno>
#include <exception>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

using Value = std::variant<int, double, std::string>;

struct State {
    std::filesystem::path file;
    /// None while the file cannot be written.
    std::optional<SQLite::Database> database;
    std::map<std::string, Value> values;
    /// What was set or deleted (none) and is not in the file yet, and whether everything was deleted before that.
    std::map<std::string, std::optional<Value>> unsaved;
    bool deleteAll = false;
    std::error_code failure;
    /// The system's reason why the file could not be opened, which says more than the database's code.
    int systemError = 0;
    Signal<> changed;
};
RunLocal<State> state;

/// Opens the file for reading and writing, making it when it is missing; leaves none open when it cannot.
void Connect() try {
    constexpr int kBusyMilliseconds = 2000;
    auto& database =
        state->database.emplace(state->file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    // A disk that takes nothing gives the file for reading alone: that is the reason, not the lock below that such a
    // file cannot take.
    if (sqlite3_db_readonly(database.getHandle(), "main") == 1)
        throw SQLite::Exception("the file cannot be written", SQLITE_READONLY);
    // One copy of the game holds its data folder, so no other process needs the journal's index: it is kept in this
    // process's memory, never in a shared map of the `-shm` file, whose pages a full or copy-on-write disk may have no
    // room for when they are first touched. It has to be set before the file is first read.
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("damaged", SQLITE_CORRUPT);
    // Each change is on the disk itself when its call returns, so that a power cut or a disk that stops right after
    // cannot take back an account that the player was shown as kept: the journal is written out at each commit (in
    // the normal mode it would be only at its next checkpoint), and its name in the folder when it is new. Waiting for
    // the disk costs a tap well under a millisecond on a solid-state disk (the benchmarks measure it), and the
    // preferences change only on taps.
    database.exec(
        "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
} catch (const SQLite::Exception&) {
    state->systemError = state->database ? sqlite3_system_errno(state->database->getHandle()) : 0;
    state->database.reset();
    // A file that the disk could not even begin holds nothing, and is not left behind empty.
    std::error_code noFile;
    if (std::filesystem::file_size(state->file, noFile) == 0) std::filesystem::remove(state->file, noFile);
    throw;
}

void Load(const SQLite::Database& database) {
    state->values.clear();
    if (!database.tableExists("preferences")) return;
    for (SQLite::Statement rows(database, "SELECT key, value FROM preferences"); rows.executeStep();) {
        const auto value = rows.getColumn(1);
        state->values[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt())
                                                       : value.isFloat() ? Value(value.getDouble())
                                                                         : Value(value.getString());
    }
}

/// A file name in the form that SQLite reads with options after it.
std::string Uri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = std::isalnum(c) || std::string_view("/._-~").find(static_cast<char>(c)) != std::string::npos;
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

/// The system's reason when there is one, which says more than the database's code.
std::error_code ReasonOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const SQLite::Exception*>(&error);
    if (!refusal) return std::make_error_code(std::errc::io_error);
    if (refusal->getErrorCode() == SQLITE_FULL) return std::make_error_code(std::errc::no_space_on_device);
    if (refusal->getErrorCode() == SQLITE_READONLY) return std::make_error_code(std::errc::read_only_file_system);
    // A file that cannot be opened is most often in a folder that takes nothing.
    const bool folderRefuses =
        refusal->getErrorCode() == SQLITE_CANTOPEN && access(state->file.parent_path().c_str(), W_OK) != 0;
    if (folderRefuses) return {errno, std::generic_category()};
    const int systemError = state->database ? sqlite3_system_errno(state->database->getHandle()) : state->systemError;
    if (systemError != 0) return {systemError, std::generic_category()};
    return std::make_error_code(std::errc::io_error);
}

/// The file for reading alone, with what a game that was killed left in its journal, the journal's index or not.
SQLite::Database OpenForReading() {
    const int reading = SQLite::OPEN_READONLY | SQLite::OPEN_URI;
    // The journal lies beside the file that a link leads to.
    if (!std::filesystem::exists(std::filesystem::canonical(state->file).string() + "-wal"))
        return SQLite::Database(Uri(state->file) + "?immutable=1", reading);
    // The journal is read into this process's memory, which takes the file's exclusive lock, and a file open for
    // reading alone can take none: the locks are left out, for this copy of the game holds the folder.
    SQLite::Database database(Uri(state->file) + "?vfs=unix-none", reading);
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

/// Reads what is stored without writing anything at all, as a full or read-only disk has it; the values go to the
/// file once it takes them.
void ReadWithoutWriting(const SQLite::Exception& why) {
    if (std::filesystem::exists(state->file)) Load(OpenForReading());
    state->failure = ReasonOf(why);
    Log::Warning(fmt::format("the preferences can only be read for now: {}", state->failure.message()));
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

void WriteUnsaved() {
    if (!state->database) Connect();
    SQLite::Database& database = *state->database;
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
    state->file = file;
    try {
        Connect();
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        const bool cannotWrite =
            code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
        if (cannotWrite) return ReadWithoutWriting(error);
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR) throw;
        state->database.reset();
        SetAside(file);
        Connect();
    }
    Load(*state->database);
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
