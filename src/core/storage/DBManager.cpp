#include "core/storage/DBManager.h"

#include <map>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/data/DictionaryExtension.h"
#include "core/data/ListExtension.h"
#include "core/storage/LocalData.h"
#include "core/storage/ZipHelper.h"
#include "core/text/StringExtension.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

constexpr const char* kGameTimeKey = "gametime";
constexpr const char* kMaker = "yorva";

struct State {
    std::string channelId, accountId, tempKey;
    std::map<std::string, SList> tableIdMap;
    std::map<std::string, std::map<int, DBManager::Record>> tableMap;
    bool isDebug = false;
};
RunLocal<State> state;

void Trace(const std::string& line, const JsonValue& json = {}) {
    if (!state->isDebug) return;
    Log::Info(line);
    if (!json.is_null()) Log::Info(JsonDataExtension::Write(json));
}

std::string RecordKey(const std::string& table, int id) {
    return DBManager::GetKey({DBManager::tableMapKey, table, std::to_string(id)});
}

void Store(const std::string& key, const JsonValue& json) {
    LocalData::SetString(key, ZipHelper::GZipCompressString(JsonDataExtension::Write(json)));
}

}  // namespace

void BaseTable::Save() {
    DBManager::Sava(shared_from_this());
}

DBManager::Table::Table(TableName table) : name(boost::describe::enum_to_string(table, "")) {}

void DBManager::Init() {
    SetChannelAndAccount(kMaker, kMaker);
    LoadAllSList();
}

void DBManager::SetChannelAndAccount(std::string_view channel, std::string_view account) {
    state->channelId = StringExtension::ToUpper(channel);
    state->accountId = StringExtension::ToUpper(account);
    state->tempKey = fmt::format("{}_{}_{}", mainKey, state->channelId, state->accountId);
    Trace("当前游戏使用的数据键:" + state->tempKey);
}

std::string& DBManager::channelId() {
    return state->channelId;
}
std::string& DBManager::accountId() {
    return state->accountId;
}
bool& DBManager::isDebug() {
    return state->isDebug;
}

void DBManager::LoadAllSList() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TableName>>([](auto table) {
        const std::string name = table.name;
        SList& ids = state->tableIdMap.try_emplace(name, SList{name}).first->second;
        const std::string packed = LocalData::GetString(GetKey({tableIdMapKey, name}));
        if (packed.empty()) return;
        JsonBinding::Read(Unpack(packed), ids);
        Trace("加载数据关联列表 " + name + " 完成", JsonBinding::Write(ids));
    });
}

SList* DBManager::GetSList(const Table& table) {
    const auto found = state->tableIdMap.find(table.name);
    return found == state->tableIdMap.end() ? nullptr : &found->second;
}

std::optional<std::string> DBManager::GetString(const Table& table, int id) {
    return ListExtension::Contains(Ids(table), id) ? std::optional(LocalData::GetString(RecordKey(table.name, id)))
                                                   : std::nullopt;
}

void DBManager::Sava(const Record& t) {
    AddRelationId(t);
    AddTable(t);
    SaveTable(t);
}

void DBManager::SaveTable(const Record& t) {
    if (!t) return;
    Store(RecordKey(t->Name(), t->id), t->ToJson());
    Trace(fmt::format("表 {0} : {1} 数据存储完成", t->Name(), t->id), t->ToJson());
}

void DBManager::Save(const Table& table) {
    for (const auto& [id, record] : DictionaryExtension::GetValue(state->tableMap, table.name)) Sava(record);
}

void DBManager::Save() {
    for (const auto& [name, records] : state->tableMap) Save(name);
}

void DBManager::SavaSList(const SList* list) {
    if (!list) return;
    Store(GetKey({tableIdMapKey, list->funcName}), JsonBinding::Write(*list));
    Trace("数据关联列表 " + list->funcName + " 更新完成", JsonBinding::Write(*list));
}

bool DBManager::AddRelationId(const Record& t) {
    SList* ids = t ? GetSList(t->Name()) : nullptr;
    if (!ids) return false;
    while (t->id == 0) {
        if (!ListExtension::Contains(ids->list, ++ids->countId)) t->id = ids->countId;
    }
    if (ListExtension::Contains(ids->list, t->id)) return false;
    ids->list.push_back(t->id);
    SavaSList(ids);
    return true;
}

bool DBManager::AddTable(const Record& t) {
    return t && state->tableMap[t->Name()].emplace(t->id, t).second;
}

bool DBManager::RemoveRelationId(const Record& t) {
    SList* ids = t ? GetSList(t->Name()) : nullptr;
    if (!ids || std::erase(ids->list, t->id) == 0) return false;
    SavaSList(ids);
    return true;
}

bool DBManager::RemoveTable(const Record& t) {
    if (!t || state->tableMap[t->Name()].erase(t->id) == 0) return false;
    DeleteTableData(t->Name(), t->id);
    return true;
}

bool DBManager::Remove(const Table& table) {
    if (Ids(table).empty()) return false;
    GetSList(table)->list.clear();
    SavaSList(GetSList(table));
    for (const auto& [id, record] : std::exchange(state->tableMap[table.name], {})) DeleteTableData(table, id);
    return true;
}

void DBManager::DeleteTableData(const Table& table, int id) {
    LocalData::DeleteKey(RecordKey(table.name, id));
    Trace(fmt::format("表 {0} : {1} 删除完成", table.name, id));
}

void DBManager::Clear() {
    LocalData::DeleteAll();
    state->tableIdMap.clear();
    state->tableMap.clear();
}

int DBManager::GetGameTime() {
    return LocalData::GetInt(kGameTimeKey);
}
void DBManager::SetGameTime(int time) {
    LocalData::SetInt(kGameTimeKey, time);
}

std::string DBManager::GetKey(std::initializer_list<std::string_view> parts) {
    std::string key = state->tempKey;
    for (const std::string_view part : parts) key.append("_").append(part);
    return key;
}

DBManager::Record DBManager::InMemory(const Table& table, int id) {
    return DictionaryExtension::GetValue(state->tableMap[table.name], id);
}

JsonValue DBManager::Unpack(const std::string& packed) {
    return JsonValue::parse(packed.empty() ? "{}" : ZipHelper::GZipDecompressString(packed));
}

void DBManager::Loaded(const Table& table, const Record& record) {
    AddTable(record);
    Trace(fmt::format("加载表 {0} : {1} 完成", table.name, record->id), record->ToJson());
}

}  // namespace tavrelle
