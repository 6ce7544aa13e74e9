#pragma once

#include "account/users/UserController.h"
#include "core/application/Channels.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Asks the user centre for the newest version of a publishing channel.
class UpdateController : UserController {
public:
    static Task<Result> CheckUpdate(发包渠道 channelId) {
        return Post(CentreRequest("/update/checkUpdate", {{"id", channelId}}).SetShowLock(false));
    }
};

}  // namespace tavrelle
