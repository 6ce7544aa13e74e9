#pragma once

namespace tavrelle {

/// Throws, naming the row, when a loaded table refers to a row that does not exist or a named resource is missing.
void CheckTables();

}  // namespace tavrelle
