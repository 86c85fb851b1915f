// Residue arithmetic modulo a prime p from 2 to 97.
#pragma once

#include <cmath>
#include <cstdint>

#include "zaklad/Aritmetika.h"

namespace zorvik {

// The residue 0..p-1 of a finite real value (its integer part, taken toward
// zero). A non-finite value has no residue: it is an arithmetic fault. Inline:
// the residue eliminations reduce every entry they compute.
inline int Zmoduluj(int p, double x) {
    if (!std::isfinite(x)) throw ArithmeticFault();
    // 2^63: below it the value truncated toward zero fits a signed 64-bit integer.
    constexpr double Hranica = 9223372036854775808.0;
    if (std::fabs(x) < Hranica) {
        const auto t = static_cast<std::int64_t>(x);
        auto m = static_cast<int>(t % p);
        if (m < 0) m += p;
        return m;
    }
    // A value this large is an integer already, and fmod is exact, so the
    // residue is still the true one and lies in 0..p-1.
    double m = std::fmod(x, static_cast<double>(p));
    if (m < 0) m += p;
    return static_cast<int>(m);
}

// True when x is one of the residues 0..p-1 itself: whole, not negative, at
// most p - 1, tested on x. Inside 0..p-1 the conversion to int is exact and
// is the truncation.
inline bool PatriDoModulo(int p, double x) {
    return x >= 0 && x <= p - 1 && x == static_cast<double>(static_cast<int>(x));
}

// The inverse of the residue k in 1..p-1 modulo the prime p.
int InverznyPrvok(int p, int k);
bool JePrvocislo(int n);

} // namespace zorvik
