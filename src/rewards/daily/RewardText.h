#pragma once

#include <string>

#include "core/data/Item.h"

namespace tavrelle {

/// An amount of a resource as the daily rewards word and colour it; empty for a resource that they do not know.
std::string RewardText(Item reward);

}  // namespace tavrelle
