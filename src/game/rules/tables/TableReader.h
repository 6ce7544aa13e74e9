#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"

namespace tavrelle {

/// Gives a table's text, in the asset format, for the table's name.
using TableLoader = std::function<std::string(std::string_view name)>;

/// The asset format of the tables: Base64 of the AES-encrypted JSON.
struct TableCipher {
    static std::string Encrypt(std::string_view json, std::string_view key);
    /// Throws on an empty text, on a wrong key and on anything that is not rows.
    static JsonValue Decrypt(std::string_view source, std::string_view key);
};

/// The reader of one configuration table. It loads its table on the first lookup and keeps it for the life of the
/// process. Lookups hand out the reader's own rows, which stay valid for good, and give null for an absent key.
template <class Row>
class TableReader {
public:
    using Rows = std::vector<const Row*>;
    static constexpr std::string_view kName = Row::kTable;

    static Rows& GetList() { return Parse(); }
    static const Row* GetData(int index) {
        return index >= 0 && index < std::ssize(Parse()) ? Parse()[static_cast<std::size_t>(index)] : nullptr;
    }

    static void SetLoadFunc(TableLoader function) { loadFunc = std::move(function); }
    static void SetKey(std::string value) { key = std::move(value); }
    /// Replaces the table with a text in the asset format; with no text, loads it again.
    static void SetJson(std::string text) {
        source = std::move(text);
        root.reset();
        Parse();
    }

    static void Append(Row row) { AppendArray(std::vector{std::move(row)}); }
    static void AppendArray(std::vector<Row> rows) { Keep(std::move(rows), Parse()); }
    /// These two take plain JSON.
    static void Append(std::string_view json) { Append(JsonBinding::Make<Row>(JsonValue::parse(json))); }
    static void AppendArray(std::string_view json) {
        AppendArray(JsonBinding::Make<std::vector<Row>>(JsonValue::parse(json)));
    }

    static Rows& Parse() {
        if (root) return *root;
        if (source.empty() && loadFunc) source = loadFunc(kName);
        auto rows = JsonBinding::Make<std::vector<Row>>(TableCipher::Decrypt(source, key));
        source.clear();
        Keep(std::move(rows), root.emplace());
        return *root;
    }

protected:
    /// The rows that have `value` in the field, in table order.
    template <auto Field, class Key>
    static const Rows& Group(const Key& value) {
        // One index for each thread, so that a server in the same process shares nothing but the rows.
        thread_local std::unordered_map<Key, Rows> index;
        thread_local int indexedRevision = 0;
        const Rows& rows = Parse();
        if (std::exchange(indexedRevision, revision) != revision) {
            index.clear();
            for (const Row* row : rows) index[row->*Field].push_back(row);
        }
        static const Rows none;
        const auto found = index.find(value);
        return found == index.end() ? none : found->second;
    }

    /// Of rows that share the value, the last.
    template <auto Field, class Key>
    static const Row* Unique(const Key& value) {
        const Rows& rows = Group<Field>(value);
        return rows.empty() ? nullptr : rows.back();
    }

private:
    static void Keep(std::vector<Row> rows, Rows& list) {
        for (Row& row : rows) list.push_back(&storage.emplace_back(std::move(row)));
        ++revision;
    }

    static inline std::string source;
    static inline std::string key;
    static inline TableLoader loadFunc;
    static inline std::optional<Rows> root;
    static inline std::deque<Row> storage;
    static inline int revision = 0;
};

/// A reader whose rows are found by their `sysId`.
template <class Row>
struct SysIdReader : TableReader<Row> {
    static const Row* GetBySysId(int sysId) { return SysIdReader::template Unique<&Row::sysId>(sysId); }
};

}  // namespace tavrelle
