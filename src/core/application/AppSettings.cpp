/*
 * Loads the settings asset, chooses one environment's addresses from it and keeps the player's
 * display choices in local storage. InitOrReset parses the asset and passes the build's
 * environment to SetEnv, which fills `chosen` and gives the web layer its server. An override
 * takes effect only at the next SetEnv, so it has to be set before that.
 */
#include "core/application/AppSettings.h"

#include <regex>
#include <stdexcept>
#include <utility>

#include "core/application/App.h"
#include "core/assets/Loader.h"
#include "core/data/JsonBinding.h"
#include "core/storage/LocalData.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/web/Web.h"

namespace tavrelle {

namespace {

// These texts are the storage keys, so changing one cuts players off from the choice they have
// saved.
constexpr const char* kQualityKey = "画质等级设置";
constexpr const char* kLifeKey = "生命值显示设置";

RunLocal<AppSettings> instance;
RunLocal<AppSetting> chosen;
RunLocal<std::string> serverOverride;

}  // namespace

const AppSettings& AppSettings::Instance() {
    return *instance;
}

void AppSettings::InitOrReset() {
    // An asset named for the platform wins. Without it the plain one is used, and LoadText throws
    // if that is absent too.
    const auto variant = Loader::LoadAsset<TextAsset>("AppSettings." + Device::PlatformName());
    *instance = JsonBinding::FromText<AppSettings>(variant ? variant->text : Loader::LoadText("AppSettings"));
    SetEnv(App::GetEnv());
}

void AppSettings::SetEnv(const std::string& name) {
    // If Settings lacks "FollowSetting" and Env is "Production", the entry for Production is
    // taken.
    const auto entry = instance->Settings.find(instance->Settings.contains(name) ? name : instance->Env);
    // Checked before the override is looked at, so an override does not make up for a missing
    // environment.
    if (entry == instance->Settings.end()) throw std::runtime_error("the settings have no environment " + name);
    *chosen = serverOverride->empty() ? entry->second : AppSetting{*serverOverride, *serverOverride};
    Web::SetServerAddress(chosen->GameServer);
}

void AppSettings::OverrideServer(std::string url) {
    // Removes one slash only. An empty address lifts the override at the next SetEnv.
    if (url.ends_with('/')) url.pop_back();
    *serverOverride = std::move(url);
}

const std::string& AppSettings::userCenter() {
    return chosen->UserCenter;
}
const std::string& AppSettings::gameServer() {
    return chosen->GameServer;
}

std::string AppSettings::GetIp(const std::string& address) {
    std::smatch match;
    std::regex_search(address, match, std::regex(R"(\d{1,3}.\d{1,3}.\d{1,3}.\d{1,3})"));
    // Without a match this is empty, as for "localhost".
    return match.str();
}

int AppSettings::GetQualitySetting() {
    return LocalData::GetInt(kQualityKey, 1);
}

void AppSettings::SetQualitySetting(int level) {
    LocalData::SetInt(kQualityKey, level);
    InitQualitySetting();
}

void AppSettings::InitQualitySetting() {
    Device::GetSettings().qualityLevel = GetQualitySetting();
}

int AppSettings::GetLifeSetting() {
    return LocalData::GetInt(kLifeKey, 1);
}

}  // namespace tavrelle
