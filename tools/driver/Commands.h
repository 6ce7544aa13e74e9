#pragma once

#include <string>
#include <string_view>

#include "driver/Driver.h"

namespace tavrelle {

/// Carries out one line of the driver's input, and gives the line to answer with.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace tavrelle
