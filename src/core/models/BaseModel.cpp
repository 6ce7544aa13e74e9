/*
 * Ties a model to the registry and the event bus; `Init` takes back earlier subscriptions before
 * registering, so repeated calls do not double the listeners.
 */
#include "core/models/BaseModel.h"

#include <utility>

#include "core/models/GameModel.h"

namespace tavrelle {

void BaseModel::Init() {
    if (isReg) RemoveListeners();
    RegisterListeners();
}

void BaseModel::RegisterListeners() {
    GameModel::AutoBindModel(modelFields);
    isReg = true;
}

void BaseModel::RemoveListeners() {
    subscriptions.RemoveAll();
    isReg = false;
}

JsonValue BaseModel::MergeData(JsonValue source, const JsonValue& target) {
    return GameModel::MergeData(std::move(source), target);
}

}  // namespace tavrelle
