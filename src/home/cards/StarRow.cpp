/*
 * Splits a star total into a tier and a count of lit pieces, shown on controllers that Bind has to
 * collect first.
 */
#include "home/cards/StarRow.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/rules/role/Hero.h"

namespace tavrelle {

void StarRow::Bind(const Component& card, int first) {
    for (int number = first; number < first + kStarsPerTier; ++number) {
        const auto* piece = card.GetChild<Component>(fmt::format("n{}", number));
        if (!piece) throw std::logic_error(fmt::format("the card lacks the star n{}", number));
        starsCtr.push_back(piece->GetController("starCtr"));
        lvsCtr.push_back(piece->GetController("lvCtr"));
    }
}

void StarRow::Show(int stars) const {
    // Counting from zero keeps a full row in its own tier. With seven to a tier, 7 stars give 6:
    // tier 0, all lit. 9 give 8: tier 1, two lit. 0 gives -1, which lights none.
    const int earned = std::max(stars, 0) - 1;
    for (Controller* tier : lvsCtr) tier->SetSelectedIndex(std::min(earned / kStarsPerTier, tier->PageCount() - 1));
    for (int place = 0; Controller * piece : starsCtr) piece->SetSelectedIndex(place++ <= earned % kStarsPerTier);
}

}  // namespace tavrelle
