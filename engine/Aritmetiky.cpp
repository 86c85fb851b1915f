// The parts of the arithmetics that are more than a formula: the row
// simplification's divisor search, the residue multipliers, and the lockstep
// of the exact run with the program's reals.
#include "engine/Aritmetiky.h"

#include <cstring>
#include <limits>
#include <utility>

namespace zorvik {

// |x| x 10000 rounded to the nearest whole number, ties to even, or -1 when
// that has no signed 64-bit integer. The product of a 53-bit significand and
// 10000 = 625 x 2^4 needs at most 63 bits, so in extended precision it is
// exact, and so it is here in integers: the significand times 625, shifted.
// This keeps the x87 unit, and the switch of its rounding mode that a
// conversion to an integer costs, out of a search that runs for every row at
// every elimination step.
std::int64_t TRealna::Skaluj(double x) const {
    static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<Extended>::digits >= 63,
                  "the scaled product must be exact");
    std::uint64_t bity;
    std::memcpy(&bity, &x, sizeof bity);
    int exponent = static_cast<int>((bity >> 52) & 0x7FF);
    std::uint64_t vyznamna = bity & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0)
        exponent = 1; // subnormal: no implicit bit
    else
        vyznamna |= std::uint64_t{1} << 52;
    // |x| = vyznamna x 2^(exponent - 1075), and 10000 = 625 x 2^4.
    const std::uint64_t M = vyznamna * 625; // below 2^63
    const int posun = exponent - 1075 + 4;
    if (posun >= 0) {
        if (posun >= 63 || M >= (std::uint64_t{1} << (63 - posun))) return -1;
        return static_cast<std::int64_t>(M << posun);
    }
    const int k = -posun;
    if (k >= 64) return 0; // M / 2^k is below one half
    std::uint64_t q = M >> k;
    const std::uint64_t zvysok = M & ((std::uint64_t{1} << k) - 1);
    const std::uint64_t polovica = std::uint64_t{1} << (k - 1);
    if (zvysok > polovica || (zvysok == polovica && (q & 1) != 0)) ++q;
    return static_cast<std::int64_t>(q);
}

double NajdiDelitela(double x, double y) {
    const double riadok[] = {x, y};
    return TRealna{}.Delitel(riadok, 2, {});
}

std::int64_t TPresna::Skaluj(const TZlomok& x) const {
    // |x| x 10000 = N / D; the nearest whole number, ties to the even one.
    mpz_class N = abs(x.get_num()) * 10000, q, r;
    const mpz_class& D = x.get_den();
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), N.get_mpz_t(), D.get_mpz_t());
    const int polovica = cmp(2 * r, D);
    if (polovica > 0 || (polovica == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
    if (!q.fits_slong_p()) return -1;
    return q.get_si();
}

int TZvyskova::NajdiNasobok(int p, double a, double b) {
    // For residues the answer is -b / a modulo p, the one t in 0..p-1 that the
    // search below would stop at; solving it directly keeps a 7 x 8 reduction
    // from trying up to 97 candidates for each of its rows.
    if (PatriDoModulo(p, a) && PatriDoModulo(p, b) && a != 0) {
        const int zaporne = (p - static_cast<int>(b)) % p;
        return zaporne * InverznyPrvok(p, static_cast<int>(a)) % p;
    }
    // Other values do not arise from a grid read in residue mode; they get the
    // plain search, bounded by the 8-bit multiplier.
    for (int t = 0; t <= 255; ++t)
        if (Zmoduluj(p, static_cast<double>(static_cast<Extended>(t) * a + b)) == 0) return t;
    return 0;
}

double TZvyskova::Prevratena(double pivot) const {
    const int p = Modul;
    // For a residue pivot this is its inverse.
    if (pivot != 0 && PatriDoModulo(p, pivot)) return InverznyPrvok(p, static_cast<int>(pivot));
    // Other pivots do not come out of the residue elimination; they get the
    // plain search, bounded by the 8-bit counter.
    for (int c = 1; c <= 255; ++c) {
        const Extended sucin = std::nearbyint(static_cast<Extended>(c) * pivot);
        if (std::fabs(sucin) < 9.2e18L && static_cast<std::int64_t>(sucin) % p == 1) return c;
    }
    return 1;
}

bool TSledovana::NulovyRiadok(const TDvojica* riadok, int n, TRozhodnutie m) {
    bool presna = true;
    for (int c = 0; c < n; ++c)
        if (sgn(riadok[c].Q) != 0) presna = false;
    if (!Sleduje()) return presna;
    double realne[MaxStlpcov];
    for (int c = 0; c < n; ++c)
        realne[c] = riadok[c].R;
    const bool realna = R.NulovyRiadok(realne, n, m);
    if (realna != presna) {
        // Named by its first entry that is zero on one side only.
        int c = 0;
        while (c + 1 < n && (riadok[c].R == 0) == (sgn(riadok[c].Q) == 0))
            ++c;
        m.Stlpec = c + 1;
        Odchylka_ = TOdchylka{m, riadok[c].R, riadok[c].Q, realna, presna};
    }
    return presna;
}

TDvojica TSledovana::Delitel(const TDvojica* riadok, int n, TRozhodnutie m) {
    const auto presny = NajdiDelitelaRiadku(
        Q, [riadok](int c) -> const TZlomok& { return riadok[c - 1].Q; }, n);
    TDvojica d{0, Q.HodnotaDelitela(presny)};
    if (!Sleduje()) return d;
    const auto realny = NajdiDelitelaRiadku(
        R, [riadok](int c) { return riadok[c - 1].R; }, n);
    d.R = R.HodnotaDelitela(realny);
    // Where both divide the row, the same divisor is the same entry taken
    // whole or the same whole number of ten-thousandths. Whether each divides
    // at all (a divisor of 1 or 0 does not) is asked next, on its own.
    const bool realnyDeli = d.R != 1 && d.R != 0, presnyDeli = d.Q != 1 && sgn(d.Q) != 0;
    if (realnyDeli && presnyDeli && (realny.Stlpec != presny.Stlpec || realny.Mierka != presny.Mierka))
        Odchylka_ = TOdchylka{m, d.R, d.Q, true, true};
    return d;
}

} // namespace zorvik
