// Files for the driver, as the desktop program has them: read within a limit,
// replaced whole or not at all.
#pragma once

#include <cstddef>
#include <string_view>

#include "workspace/Platforma.h"

namespace driver {

zorvik::TObsahSuboru ReadFile(std::string_view path, std::size_t limit);
// Writes a temporary file in the same folder and renames it over the old
// one, so that an interrupted save leaves the old file as it was.
bool WriteFileAtomically(std::string_view path, std::string_view bytes);

} // namespace driver
