/*
 * Holds one set of settings per run and defines the classes that read them. Installing again
 * replaces those classes but keeps the other settings.
 */
#include "platform/android/standins/StandIns.h"

#include <utility>

#include "platform/android/standins/ChannelSdks.h"
#include "platform/android/standins/MakerLibrary.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

StandIns& StandIns::Get() {
    static RunLocal<StandIns> standIns;
    return *standIns;
}

void StandIns::Install(AdvertCallback callback) {
    Get().advertCallback = std::move(callback);
    MakerLibrary::Install();
    ChannelSdks::Install();
}

}  // namespace tavrelle
