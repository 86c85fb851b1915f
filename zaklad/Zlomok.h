// Exact rational values for the step report: the exact value of a typed
// number text, and fractions written as a student writes them.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

using TZlomok = mpq_class;

// The exact value of a text that the grid's reading accepts: "0,1" is 1/10,
// not the real nearest to it; "-2,5E-3" is -1/400; "1/3" is 1/3 and "1,5/4"
// is 3/8. Nothing for a text that
// the reading refuses by its grammar. The value is not bounded here; the
// caller decides what a text the reading rounds to 0 or refuses as too large
// stands for.
std::optional<TZlomok> PresnaHodnota(std::string_view text, char32_t separator);

// The exact value of a stored real: every double is a fraction.
TZlomok PresnaHodnota(double x);

// "-7/3", "12", "1/10": reduced, the sign in front.
std::string TextZlomku(const TZlomok& q);

} // namespace zorvik
