/*
 * Owns the registered models, finds them by class, links their pointers to one another and merges
 * JSON. `dict` keeps the models in order of registration, and lookups scan it from the front.
 * Models have to be added before `Init` binds the pointers to them, since a pointer whose model is
 * not found is only logged.
 */
#include "core/models/GameModel.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

RunLocal<std::vector<std::unique_ptr<BaseModel>>> dict;

void LogUnregistered(const std::type_info& type) {
    Log::Error(fmt::format("请先注册数据模型:GameModel.Init 中\nAdd<{}>();", SimpleName(type)));
}

}  // namespace

void GameModel::Init() {
    for (const auto& model : *dict) model->Init();
}

void GameModel::AutoBindModel(std::span<const PointerField<BaseModel>> fields) {
    for (const auto& field : fields) {
        // A failed lookup passes null, which `Assign` refuses, so the member keeps its value.
        if (!field.Assign(Find(*field.type))) LogUnregistered(*field.type);
    }
}

JsonValue GameModel::MergeData(JsonValue source, const JsonValue& target) {
    // Only two objects are merged; otherwise `target` wins whole, arrays included.
    // {"a":{"x":1,"y":2},"b":[1]} with {"a":{"y":3},"b":[]} gives {"a":{"x":1,"y":3},"b":[]}.
    if (!source.is_object() || !target.is_object()) return target;
    // Indexing a key that `source` lacks inserts null, which the recursion then replaces with the
    // member's value.
    for (const auto& member : target.items()) source[member.key()] = MergeData(source[member.key()], member.value());
    return source;
}

void GameModel::Register(std::unique_ptr<BaseModel> model) {
    dict->push_back(std::move(model));
}

BaseModel* GameModel::Find(const std::type_info& type) {
    for (const auto& model : *dict) {
        // `typeid` needs the object, not the pointer, to see the dynamic class. The match is
        // exact, so a derived model is not found under its base.
        if (const BaseModel& candidate = *model; typeid(candidate) == type) return model.get();
    }
    return nullptr;
}

BaseModel& GameModel::Require(const std::type_info& type) {
    if (BaseModel* model = Find(type)) return *model;
    LogUnregistered(type);
    throw std::out_of_range("no model " + SimpleName(type));
}

bool GameModel::CanOverride(bool hasTarget, const JsonValue& data) {
    // Null is refused here, and with it any text that failed to parse; in `JsonBinding::Read` it
    // would reset the whole target.
    const std::string_view problem = data.is_null()      ? "数据为空"
                                     : !data.is_object() ? "只能重写对象"
                                     : !hasTarget        ? "对象未实例化"
                                                         : "";
    if (!problem.empty()) Log::Error(problem);
    return problem.empty();
}

}  // namespace tavrelle
