// The number text of every number the program shows.
#pragma once

#include <string>

#include "zaklad/Matica.h"

namespace zorvik {

// x with the given number of decimals, rounded half away from zero, trailing
// zero decimals dropped, in exponent form from 10^18 on; in residue mode the
// residue of x. A non-finite value has no text: it is an arithmetic fault.
std::string ReToStr(double x, int decimals, Rezim mod, char32_t separator);

} // namespace zorvik
