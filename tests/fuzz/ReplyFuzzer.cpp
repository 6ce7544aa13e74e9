#include <cstddef>
#include <cstdint>

#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "driver/Driver.h"
#include "platform/engine/run/Log.h"
#include "support/TempFolder.h"

// Any bytes, as a server's reply: through the envelope and into every model of a running client.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrelle;
    static const TempFolder folder;
    // Never destroyed: at exit, the statics that it would clean up may have gone before it.
    static Driver* const driver = [] {
        auto* started =
            new Driver({.server = "http://127.0.0.1:1", .dataDir = folder.Path(), .authoring = true, .headless = true});
        Log::SetEnabled(false);
        return started;
    }();

    GameModel::Init();
    const Request request("");
    BaseController::Broadcast({reinterpret_cast<const char*>(data), size}, {}, &request);
    // Long enough for a toast to end, so that they do not pile up.
    driver->GetEngine().Update(2);
    return 0;
}
