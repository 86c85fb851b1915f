// Files on the local disk, read and replaced the same way for the program's
// windows and for the script driver.
#pragma once

#include <cstddef>
#include <string_view>

#include "workspace/Platforma.h"

namespace zorvik {

// A regular file of at most `limit` bytes (a link to one is followed). A
// folder, a device or a FIFO is not opened at all: reading one could block or
// have effects of its own.
TObsahSuboru CitajZDisku(std::string_view cesta, std::size_t limit);

// Replaces a regular file whole, or creates it; a link is written through to
// the file it names. Anything else (a folder, a device, a FIFO) and a
// read-only file are refused and left as they are. The bytes go into an
// unnamed file in the same folder, which gets its name only when it is
// complete, so that a save killed at any point leaves the old file and no
// temporary one behind; where the file system has no unnamed files, a hidden
// temporary file is renamed over the old one instead.
TZapisSuboru UlozNaDisk(std::string_view cesta, std::string_view bajty);

} // namespace zorvik
