/*
 * Tells whether the app runs under a given channel, going by App's channelID.
 */
#pragma once

#include "core/application/App.h"
#include "core/application/Channels.h"

namespace tavrelle {

inline bool IsChannel(ChannelID channel) {
    return App::Instance().channelID == channel;
}

}  // namespace tavrelle
