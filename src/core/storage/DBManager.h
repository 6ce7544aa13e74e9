#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/storage/BaseTable.h"

namespace tavrelle {

/// A small store of records on top of the preferences: one packed entry for each record and for each table's id list,
/// all under a prefix made of a channel and an account. Refusals are false or null; a damaged entry throws.
class DBManager {
public:
    using Record = std::shared_ptr<BaseTable>;

    /// A table, by its name or by its enumerator.
    struct Table {
        Table(TableName table);
        Table(std::string name) : name(std::move(name)) {}
        Table(const char* name) : name(name) {}
        std::string name;
    };

    static constexpr const char* mainKey = "DEBUG";
    static constexpr const char* tableMapKey = "TABLEMAPKEY";
    static constexpr const char* tableIdMapKey = "TABLEIDMAPKEY";

    static void Init();
    static void SetChannelAndAccount(std::string_view channel, std::string_view account);
    static std::string& channelId();
    static std::string& accountId();
    /// Logs what is stored and loaded.
    static bool& isDebug();
    static void LoadAllSList();
    static SList* GetSList(const Table& table);

    /// From memory, or else from storage.
    template <std::derived_from<BaseTable> T>
    static std::shared_ptr<T> GetTable(const Table& table, int id) {
        const Record held = InMemory(table, id);
        return held ? std::shared_ptr<T>(held, &dynamic_cast<T&>(*held)) : Load<T>(table, id);
    }

    template <std::derived_from<BaseTable> T>
    static std::vector<std::shared_ptr<T>> GetTableList(const Table& table) {
        std::vector<std::shared_ptr<T>> records;
        for (const int id : Ids(table)) records.push_back(GetTable<T>(table, id));
        return records;
    }

    /// Always from storage. A record that is in memory already stays there.
    template <std::derived_from<BaseTable> T>
    static std::shared_ptr<T> Load(const Table& table, int id) {
        const auto packed = GetString(table, id);
        if (!packed) return nullptr;
        auto record = std::make_shared<T>();
        JsonBinding::Read(Unpack(*packed), *record);
        Loaded(table, record);
        return record;
    }

    template <std::derived_from<BaseTable> T>
    static bool Load(const Table& table) {
        for (const int id : Ids(table)) Load<T>(table, id);
        return !Ids(table).empty();
    }
    static void Load() {}

    /// The packed entry of a listed record.
    static std::optional<std::string> GetString(const Table& table, int id);

    /// Lists the record, keeps it in memory and writes it.
    static void Sava(const Record& t);
    static void SaveTable(const Record& t);
    static void Save(const Table& table);
    static void Save();
    static void SavaSList(const SList* list);

    static bool Add(const Record& t) { return AddRelationId(t) && AddTable(t); }
    /// Gives a record without an id the next one that is free.
    static bool AddRelationId(const Record& t);
    static bool AddTable(const Record& t);
    static bool Remove(const Record& t) { return RemoveRelationId(t) && RemoveTable(t); }
    static bool RemoveRelationId(const Record& t);
    static bool RemoveTable(const Record& t);
    static bool Remove(const Table& table);
    static void DeleteTableData(const Table& table, int id);
    /// Erases every preference of the application, not only the store's.
    static void Clear();

    static int GetGameTime();
    static void SetGameTime(int time);
    static std::string GetKey(std::initializer_list<std::string_view> parts);

private:
    static Record InMemory(const Table& table, int id);
    static std::vector<int> Ids(const Table& table) {
        return GetSList(table) ? GetSList(table)->list : std::vector<int>();
    }
    static JsonValue Unpack(const std::string& packed);
    static void Loaded(const Table& table, const Record& record);
};

}  // namespace tavrelle
