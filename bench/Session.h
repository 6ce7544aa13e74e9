#pragma once

#include "driver/Driver.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Tour.h"

namespace tavrelle {

/// The game in a real window against the server's own process, on the menu, with a player who has all 115 heroes.
class Session {
public:
    Session();

    /// Tops up the player's resources and daily attempts.
    void Endow();
    Driver* operator->() { return &driver; }

    TempFolder folder;
    ServerProcess serverProcess{folder / "server"};
    Driver driver;
    Tour tour{driver};
};

}  // namespace tavrelle
