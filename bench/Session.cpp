#include "Session.h"

#include "app/Options.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Heap.h"
#include "server/Server.h"

namespace tavrelle {

namespace {

/// The benchmarks' own start, before any thread: the game is measured with its heap set up as its programs set it.
[[maybe_unused]] const bool kHeapSetUp = (Heap::ShareOneArena(), true);

}  // namespace

Session::Session() : driver({.server = serverProcess.url, .dataDir = folder / "client"}) {
    driver.drawsFrames = true;
    driver.Tap("LoginTap/okGButton");
    driver.Tap("LoginTap/quikLogin");
    driver.Wait(1);
    Endow();
}

void Session::Endow() {
    driver.Settle();
    server::Server backDoor({.dataFolder = folder / "server"});
    const JsonValue changes = backDoor.Edit(GameModel::Get<RoleModel>().GetPlayerId(), Tour::MakeVeteran);
    BaseController::Broadcast(JsonValue{{"code", 200}, {"data", changes}}.dump());
}

}  // namespace tavrelle
