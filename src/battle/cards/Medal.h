#pragma once

#include <string>

#include <fmt/format.h>

#include "game/rules/role/Role.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

/// A rank as every ladder and board shows it.
struct Medal {
    static constexpr int kMedals = 3;
    static constexpr int kLastArenaRank = RoleFights::kUnranked - 1;

    /// Pages 1 to 3 of `colorCtr` are the medals. A rank beyond `last` reads as `last` and a plus.
    static void Show(Controller* colorCtr, TextField* text, int rank, int last = kLastArenaRank) {
        colorCtr->SetSelectedIndex(rank >= 1 && rank <= kMedals ? rank : 0);
        text->SetText(rank > last ? fmt::format("{0}+", last) : std::to_string(rank));
    }
};

}  // namespace tavrelle
