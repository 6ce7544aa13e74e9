#pragma once

#include <string>

#include "account/bridge/SdkMessages.h"
#include "platform/android/JavaObject.h"

namespace tavrelle {

namespace Yorva {

/// The small services of the Android side.
class YorvaTools {
public:
    bool IsCN() const { return useServerIpCN ? serverIpCN : jo->Call<bool>("isCN"); }
    /// Whether the group's join page opened.
    bool JoinQQGroup(const std::string& key) const { return jo->Call<bool>("joinQQGroup", key); }
    std::string GetDataValueByKey(const std::string& key) const {
        return jo->Call<std::string>("getMetaDataValue", key);
    }
    /// The system's toast, not the game's.
    void ShowMsg(const std::string& msg) const { jo->Call("showToast", msg); }
    std::string GetSha1() const { return jo->Call<std::string>("getSha1"); }

    bool useServerIpCN = false;
    bool serverIpCN = true;

private:
    JavaRef jo = LibraryObject("yorvaTools");
};

}  // namespace Yorva

}  // namespace tavrelle
