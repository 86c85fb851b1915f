// Extended-precision evaluation and the one way an arithmetic fault leaves an operation.
#pragma once

#include <cmath>
#include <stdexcept>

namespace zorvik {

// The 80-bit x87 type: expressions on matrix elements are evaluated in it and
// rounded to double only when stored. Build with -ffp-contract=off so that the
// compiler never fuses a product and a sum into one rounding.
using Extended = long double;
static_assert(sizeof(Extended) >= 10, "the elimination relies on a 64-bit significand");

// An overflow, a division by zero or an invalid operation inside a computation.
// It is not a user error: it is thrown where the value is stored and caught once
// at the event boundary, which shows the error box and leaves the grid unwritten.
class ArithmeticFault : public std::runtime_error {
public:
    ArithmeticFault() : std::runtime_error("arithmetic fault") {}
};

// Rounds an extended value to the stored 64-bit real. All operands are finite,
// so a non-finite result can only come from an overflow (in the rounding or
// before it), a division by zero or an invalid operation.
inline double Uloz(Extended x) {
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) throw ArithmeticFault();
    return d;
}

} // namespace zorvik
