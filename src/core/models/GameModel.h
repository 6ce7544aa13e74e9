#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "core/models/PointerField.h"

namespace tavrelle {

/// The registry of models, and the binding of JSON onto their records.
class GameModel {
public:
    /// Registers a model unless there is one of its class. The order of registration is that of `Init`.
    template <std::derived_from<BaseModel> Model>
    static void Add() {
        if (Find(typeid(Model))) return;
        auto model = std::make_unique<Model>();
        model->modelFields = PointerField<BaseModel>::Of(*model);
        Register(std::move(model));
    }
    /// Initialises every model, which removes and adds its listeners and resets its state.
    static void Init();

    /// Throws when no such model is registered.
    template <std::derived_from<BaseModel> Model>
    static Model& Get() {
        return static_cast<Model&>(Require(typeid(Model)));
    }

    /// Fills the members that point to models.
    static void AutoBindModel(std::span<const PointerField<BaseModel>> fields);
    template <Described Target>
    static void AutoBindModel(Target& target) {
        AutoBindModel(PointerField<BaseModel>::Of(target));
    }

    /// Overwrites the fields that the JSON object names; see `JsonBinding`.
    template <Described Target>
    static void AutoOverried(Target* target, const JsonValue& data) {
        if (CanOverride(target != nullptr, data)) JsonBinding::Read(data, *target);
    }
    template <Described Target, std::same_as<std::string> Text>
    static void AutoOverried(Target* target, const Text& text) {
        AutoOverried(target, JsonDataExtension::Parse(text).value_or(JsonValue()));
    }

    /// Writes the members of `target` into `source`, objects recursively, and returns the result.
    static JsonValue MergeData(JsonValue source, const JsonValue& target);

private:
    static void Register(std::unique_ptr<BaseModel> model);
    static BaseModel* Find(const std::type_info& type);
    static BaseModel& Require(const std::type_info& type);
    static bool CanOverride(bool hasTarget, const JsonValue& data);
};

template <class Model>
Model& BaseModel::GetModel() {
    return GameModel::Get<Model>();
}

template <class Target, class Data>
void BaseModel::AutoOverried(Target* target, const Data& data) {
    GameModel::AutoOverried(target, data);
}

}  // namespace tavrelle
