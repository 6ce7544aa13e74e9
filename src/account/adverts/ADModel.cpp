/*
 * Merges the data of an adChange event into `main`, whose weights start at 1 and 1, and passes
 * both to AdSdkManager::SetAdNum, which raises negative values.
 */
#include "account/adverts/ADModel.h"

#include "account/adverts/AdSdkManager.h"
#include "account/bridge/SdkManager.h"
#include "core/data/GameEvent.h"
#include "core/models/GameModel.h"

namespace tavrelle {

void ADModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    main = {};
    Listen(GameEvent::adChange, &ADModel::OnAdChange);
}

void ADModel::OnAdChange(const JsonValue& data) {
    AutoOverried(&main, data);
    Yorva::SdkManager::Instance().adSdk().SetAdNum(main.csj, main.yhl);
}

}  // namespace tavrelle
