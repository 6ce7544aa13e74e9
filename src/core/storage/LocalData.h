#pragma once

#include "platform/engine/system/Preferences.h"

namespace tavrelle {

/// The stored preferences. A flag is kept as 0 or 1, a list or a record as its JSON text, and a key that belongs to
/// one player begins with the player's id.
using LocalData = Preferences;

}  // namespace tavrelle
