/*
 * Turns a lineup into JSON text under a key made per player and purpose, and filters what it reads
 * back against the heroes in RoleModel.
 */
#include "home/dispatch/lineup/SavedLineups.h"

#include "core/data/JsonBinding.h"
#include "core/models/GameModel.h"
#include "core/storage/LocalData.h"
#include "game/RoleModel.h"

namespace tavrelle {

namespace {

std::string KeyOf(const std::string& purpose) {
    return GameModel::Get<RoleModel>().PlayerKey("保存阵容:" + purpose);
}

}  // namespace

void SavedLineups::Save(const std::string& purpose, const Lineup& heroes) {
    LocalData::SetString(KeyOf(purpose), JsonBinding::ToText(heroes));
}

std::vector<int> SavedLineups::Get(const std::string& purpose) {
    auto heroes = JsonBinding::FromText<std::vector<int>>(LocalData::GetString(KeyOf(purpose), "[]"));
    // Erasing closes the gaps, so a hero's index here can differ from the slot it was saved in.
    std::erase_if(heroes, [](int sysId) { return !GameModel::Get<RoleModel>().GetHero(sysId); });
    return heroes;
}

}  // namespace tavrelle
