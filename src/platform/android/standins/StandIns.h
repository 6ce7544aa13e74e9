#pragma once

#include <optional>
#include <string>

namespace tavrelle {

/// What lies behind the bridge on a desktop: our own stand-ins for the maker's library and the channels' SDKs.
/// They succeed, unless a test sets them to answer otherwise.
struct StandIns {
    /// Where the advert network reports a finished view, and the key that it signs the report with.
    struct AdvertCallback {
        std::string url;
        std::string securityKey;
    };

    static StandIns& Get();
    static void Install(AdvertCallback callback);

    // The maker's user and payment objects: the flag of each answer; absent for silence.
    std::optional<int> loginAnswer = 1, logoutAnswer = 11, payAnswer = 0;

    // The advert network. An error code of 0 is none.
    AdvertCallback advertCallback;
    bool failsAdvertInit = false, failsFormatInit = false;
    int advertError = 0;

    // TapTap and its anti-addiction kit.
    int tapLoginError = 0, tapProfileError = 0;
    int antiAddictionCode = 500;
    std::string antiAddictionError;

    // 好游快爆 and Ohayoo.
    int fcmCode = 100;
    bool fcmKnowsUser = true;
    std::string ageNotice;
};

}  // namespace tavrelle
