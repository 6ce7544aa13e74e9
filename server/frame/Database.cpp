#include "server/frame/Database.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

namespace tavrelle::server {

namespace {

constexpr int kBusyMilliseconds = 5000;

SQLite::Database Open(const std::filesystem::path& folder) try {
    namespace fs = std::filesystem;
    // The file holds the signing key and the password hashes.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    const fs::path file = folder / "server.sqlite";
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
    database.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    return database;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot keep data in {}: {}", folder.string(), error.what()));
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : connection(Open(folder)) {}

}  // namespace tavrelle::server
