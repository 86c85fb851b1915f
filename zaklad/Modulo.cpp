// The reduction of a real value to its residue, inverses and primes.
#include <cmath>
#include <cstdint>
#include <string>

#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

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
