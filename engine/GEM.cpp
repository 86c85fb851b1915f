// Gaussian elimination of an augmented matrix and its row simplification.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/Uprava.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

namespace {

constexpr int PocetKrokovDelitela = 10000;
constexpr Extended Mierka = 10000; // four decimal places

} // namespace

bool TUprava::ZmenVeduciPrvokGEM(int a, int b) {
    if (std::fabs(A(a, b)) == 1) return true;
    for (int r = a + 1; r <= PocetRiadkov; ++r)
        if (std::fabs(A(r, b)) == 1) {
            PrehodRiadky(r, a);
            return true;
        }
    if (A(a, b) == 0)
        for (int r = a + 1; r <= PocetRiadkov; ++r)
            if (A(r, b) != 0) {
                PrehodRiadky(r, a);
                return true;
            }
    return A(a, b) != 0;
}

namespace {

// |x| x 10000 rounded to the nearest whole number, ties to even, or -1 when
// that has no signed 64-bit integer. The product of a 53-bit significand and
// 10000 = 625 x 2^4 needs at most 63 bits, so in extended precision it is
// exact, and so it is here in integers: the significand times 625, shifted.
// This keeps the x87 unit, and the switch of its rounding mode that a
// conversion to an integer costs, out of a search that runs for every row at
// every elimination step.
std::int64_t Skaluj(double x) {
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

// Euclid by subtraction on X != Y, both positive. The subtractions are counted
// one by one but taken a run at a time: while one side stays the larger, q of
// them happen in a row. Answers the common value, or 0 when the count reaches
// the limit (even on the subtraction that made both sides equal).
template <class Cele> Cele Euklid(Cele X, Cele Y) {
    Cele odcitani = 0;
    for (;;) {
        if (X < Y) std::swap(X, Y);
        // Most runs are one or two subtractions long; a division only for longer ones.
        Cele q, zvysok = X - Y;
        if (zvysok < Y) {
            q = 1;
        } else if (zvysok - Y < Y) {
            q = 2;
            zvysok -= Y;
        } else {
            q = X / Y;
            zvysok = X - q * Y;
        }
        // With no remainder the run stops one short, when both sides are equal.
        const Cele beh = zvysok == 0 ? q - 1 : q;
        if (beh >= PocetKrokovDelitela - odcitani) return 0;
        odcitani += beh;
        if (zvysok == 0) return Y;
        X = zvysok;
    }
}

// What the row simplification of one elimination last saw of each row that it
// left alone. The divisor depends on the row's values only, so a row that is
// still the same needs no new search; GEM simplifies at every step, and most
// rows above the pivot no longer change.
const double* Riadok(const TMatica& A, int i) { return &A.Prvky[static_cast<std::size_t>((i - 1) * MaxStlpcov)]; }

// The search on the two scaled magnitudes: their common value, or -1 when the
// answer is 1.
std::int64_t Hladaj(std::int64_t X, std::int64_t Y) {
    // Beyond the integer range there is no common divisor to find: answer 1,
    // which leaves the row as it is.
    if (X < 0 || Y < 0) return -1;
    if (X == Y) return X;
    // Subtracting zero never ends; the search gives up after its 10000 steps.
    if (X == 0 || Y == 0) return -1;
    constexpr std::int64_t Max32 = std::numeric_limits<std::uint32_t>::max();
    const std::int64_t g = X <= Max32 && Y <= Max32
                               ? Euklid<std::uint32_t>(static_cast<std::uint32_t>(X), static_cast<std::uint32_t>(Y))
                               : Euklid<std::int64_t>(X, Y);
    return g == 0 ? -1 : g;
}

double Hodnota(std::int64_t g) { return static_cast<double>(static_cast<Extended>(g) / Mierka); }

// The divisor of a row so far: a value, or the scaled whole number g (>= 0)
// that a search found, whose value g / 10000 is worked out only when needed.
// Below 2^51 that value scales back to g exactly (it is g / 10000 within about
// 2^-53 relative), so the next search of the row starts from g itself.
struct Delitel {
    double Hodnota;
    std::int64_t G;
};
constexpr std::int64_t PresneSpat = std::int64_t{1} << 51;

double HodnotaDelitela(Delitel d) { return d.G >= 0 ? Hodnota(d.G) : d.Hodnota; }

// NajdiDelitela(d, y) for the divisor so far.
Delitel Dalsi(Delitel d, double y) {
    if (d.G >= 0 ? d.G == 0 : d.Hodnota == 0) return {y, -1};
    if (y == 0) return d;
    const std::int64_t X = d.G >= 0 && d.G < PresneSpat ? d.G : Skaluj(HodnotaDelitela(d));
    const std::int64_t g = Hladaj(X, Skaluj(y));
    if (g < 0) return {1, -1};
    return {0, g};
}

} // namespace

struct TUprava::NezmeneneRiadky {
    std::array<std::array<double, MaxStlpcov>, MaxRiadkov> Hodnoty;
    std::array<bool, MaxRiadkov> Platne{};
};

double TUprava::NajdiDelitela(double x, double y) { return HodnotaDelitela(Dalsi({x, -1}, y)); }

void TUprava::Zjednodus(int n, NezmeneneRiadky* pamat) {
    if (RozsirenaMatica || Mod.Zvysky) return;
    const auto velkost = static_cast<std::size_t>(n) * sizeof(double);
    for (int i = 1; i <= PocetRiadkov; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (pamat && pamat->Platne[k] && std::memcmp(pamat->Hodnoty[k].data(), Riadok(A, i), velkost) == 0) continue;
        double d;
        if (n >= 2) {
            Delitel delitel{A(i, 1), -1};
            for (int c = 2; c <= n; ++c)
                delitel = Dalsi(delitel, A(i, c));
            d = HodnotaDelitela(delitel);
        } else {
            d = A(i, 1);
        }
        if (d == 1 || d == 0) {
            if (pamat) {
                std::memcpy(pamat->Hodnoty[k].data(), Riadok(A, i), velkost);
                pamat->Platne[k] = true;
            }
            continue;
        }
        // A divided row may still have a divisor other than 1 (the scaled
        // magnitudes are rounded), so it is searched again next time.
        if (pamat) pamat->Platne[k] = false;
        for (int c = 1; c <= n; ++c)
            A(i, c) = Uloz(static_cast<Extended>(A(i, c)) / d);
        TKrok krok = Novy(TDruhKroku::DelenieRiadku);
        krok.Riadok = i;
        krok.Delitel = d;
        krok.OdStlpca = 1;
        krok.DoStlpca = n;
        Povedz(krok);
    }
}

void TUprava::ZjednodusRiadky(int n) { Zjednodus(n, nullptr); }

int TUprava::HodnostNerozsirenej() const {
    int h = 0;
    for (int i = 1; i <= PocetRiadkov; ++i) {
        // A sum of magnitudes is zero only when every term is; an overflow to
        // infinity still counts the row, so the count itself never faults.
        double sucet = 0;
        for (int c = 1; c <= PocetStlpcov - 1; ++c)
            sucet += std::fabs(A(i, c));
        if (sucet != 0) ++h;
    }
    return h;
}

int TUprava::Hodnost() {
    TKrok krok = Novy(TDruhKroku::Hodnost);
    krok.Cislo = HodnostNerozsirenej();
    Povedz(krok);
    return krok.Cislo;
}

void TUprava::GEM() {
    NezmeneneRiadky nezmenene;
    Zjednodus(PocetStlpcov, &nezmenene);
    // The widened matrix of the inverse is eliminated over its left half only,
    // though every row addition runs across the whole width.
    const int b = RozsirenaMatica ? PocetStlpcov / 2 : PocetStlpcov;
    for (int i = 1; i <= b - 1; ++i) {
        if (!Mod.Zvysky) Zjednodus(PocetStlpcov, &nezmenene);
        TKrok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = i;
        Povedz(krok);
        if (i >= PocetRiadkov || !ZmenVeduciPrvokGEM(i, i)) continue;
        for (int j = i + 1; j <= PocetRiadkov; ++j) {
            const double t = Mod.Zvysky ? NajdiNasobok(Mod.Modul, A(i, i), A(j, i))
                                        : Uloz(-(static_cast<Extended>(A(j, i)) / A(i, i)));
            if (t != 0) Eliminuj(j, t, i, i, Mod.Zvysky);
        }
    }
}

} // namespace zorvik
