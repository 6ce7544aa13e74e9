#pragma once

#include <vector>

#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// The seven stars of a hero card: their colour is the tier, and how many are lit the progress within it.
class StarRow {
public:
    /// The pieces are the card's children "n" + `first` and the six after it.
    void Bind(const Component& card, int first);
    void Show(int stars) const;

private:
    std::vector<Controller*> starsCtr;
    std::vector<Controller*> lvsCtr;
};

}  // namespace tavrelle
