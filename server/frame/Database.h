#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavrelle::server {

/// The server's one SQLite file. Values reach SQL as bound parameters only.
class Database {
public:
    explicit Database(const std::filesystem::path& folder);

    /// A statement with its parameters bound, to step through.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Returns how many rows it changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of the first row, as text.
    template <class... Values>
    std::optional<std::string> Find(const char* sql, const Values&... values) {
        auto rows = Query(sql, values...);
        return rows.executeStep() ? std::optional(rows.getColumn(0).getString()) : std::nullopt;
    }

    SQLite::Database connection;
};

}  // namespace tavrelle::server
