#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"
#include "platform/engine/run/Action.h"
#include "server/frame/Call.h"

namespace tavrelle {

/// Plays from the menu to each screen of the game and back, by taps alone.
class Tour {
public:
    struct Stop {
        /// The name of the screen's component.
        std::string screen;
        /// What to tap, from the menu on.
        std::vector<std::string> route;
    };

    explicit Tour(Driver& driver) : driver(driver) {}

    static const std::vector<Stop>& Stops();
    static const Stop& Find(std::string_view screen);
    /// Gives a player what one whole tour takes: every hero, plenty of everything, and the day's attempts.
    static void MakeVeteran(server::GameCall& call);

    // These throw a `DriverError` where the way is barred.
    void GoTo(const Stop& stop);
    /// Tries the buttons that lead out, as a player would, until the menu can be touched.
    void BackToTheMenu();
    /// There and back; `stay` runs once the screen has come to rest.
    void Visit(const Stop& stop, const Action& stay = {});

    static bool IsWayOut(std::string_view controlName);

private:
    void TapSoon(std::string_view path);
    bool TryTap(std::string_view path);

    Driver& driver;
};

}  // namespace tavrelle
