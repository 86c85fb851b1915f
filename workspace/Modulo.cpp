// The reduction of a real value to its residue, inverses and primes.
#include <cmath>
#include <cstdint>
#include <string>

#include "workspace/Aritmetika.h"
#include "workspace/Modulo.h"

namespace zorvik {

int Zmoduluj(int p, double x) {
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

int InverznyPrvok(int p, int k) {
    // Extended Euclid on (p, k); p is prime, so the last non-zero remainder is 1.
    int r0 = p, r1 = k, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const int q = r0 / r1;
        int t = r0 - q * r1;
        r0 = r1;
        r1 = t;
        t = s0 - q * s1;
        s0 = s1;
        s1 = t;
    }
    return s0 < 0 ? s0 + p : s0;
}

bool JePrvocislo(int n) {
    bool prvocislo = true;
    for (int i = 2; i <= n - 1; ++i)
        if (n % i == 0) prvocislo = false;
    return prvocislo;
}

} // namespace zorvik
