#pragma once

#include <map>
#include <string>

#include <boost/describe/class.hpp>

namespace tavrelle {

/// The two base addresses of one environment.
struct AppSetting {
    std::string UserCenter;
    std::string GameServer;
};
BOOST_DESCRIBE_STRUCT(AppSetting, (), (UserCenter, GameServer))

/// The settings asset, and the addresses of the environment chosen from it.
struct AppSettings {
    static const AppSettings& Instance();
    static void InitOrReset();
    /// Uses the asset's own `Env` when it lists no environment of that name; throws when it lists neither.
    static void SetEnv(const std::string& name);
    /// Makes one address stand for both, whatever the environment.
    static void OverrideServer(std::string url);

    static const std::string& userCenter();
    static const std::string& gameServer();
    static std::string gameServerIp() { return GetIp(gameServer()); }
    static std::string GetIp(const std::string& address);

    static int GetQualitySetting();
    static void SetQualitySetting(int level);
    static void InitQualitySetting();
    static int GetLifeSetting();

    int Version = 0;
    std::string Env;
    std::map<std::string, AppSetting> Settings;
};
BOOST_DESCRIBE_STRUCT(AppSettings, (), (Version, Env, Settings))

}  // namespace tavrelle
