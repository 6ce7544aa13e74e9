#include "core/models/BaseModel.h"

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

}  // namespace tavrelle
