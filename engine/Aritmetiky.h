// The arithmetics that the engine's routines run over. Each says what an
// element is, how the routines' few formulas are formed in it, and how their
// tests come out; a routine is written once (engine/Uprava.h) and the caller
// picks the arithmetic:
//
//   TRealna     the program's reals: 64-bit doubles, every formula evaluated
//               in extended precision and rounded once, when it is stored
//   TZvyskova   the program's residues modulo a prime p, held as doubles, with
//               the program's own formulas (the multipliers are residues, some
//               results stay unreduced until they are shown)
//   TPresna     exact rationals
//   TSledovana  exact rationals with the program's reals beside them, in
//               lockstep: each decision is made on both, and the first one that
//               comes out otherwise is kept with both values; from there on the
//               exact values alone decide. The step report's exact run.
//
// Every test that chooses what a routine does next names itself with a
// TRozhodnutie: the question and the element it is asked of. The arithmetics
// that decide once ignore it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "zaklad/Aritmetika.h"
#include "zaklad/Matica.h"
#include "zaklad/Modulo.h"
#include "zaklad/Zlomok.h"

namespace zorvik {

enum class TOtazka : std::uint8_t {
    PivotJednotka,       // a pivot search: is A(Riadok, Stlpec) 1 or -1?
    PivotNula,           // a pivot search: is A(Riadok, Stlpec) zero?
    Nasobok,             // is the multiplier that clears A(Riadok, Stlpec) zero?
    Delitel,             // which common divisor has row Riadok?
    DelitelJedna,        // is the divisor of row Riadok 1?
    DelitelNula,         // is the divisor of row Riadok 0?
    RiadokNulovy,        // is row Riadok zero in the part that the count looks at?
    NulovyPivot,         // JEM: is the pivot A(Riadok, Stlpec) zero?
    JednotkovyNasobitel, // JEM: is the factor that makes the pivot A(Riadok, Stlpec) 1 itself 1?
    ChybaVypoctu,        // not a test: the rounded run ended with an arithmetic fault here
};

struct TRozhodnutie {
    TOtazka Otazka{};
    int Riadok = 0, Stlpec = 0;
};

// The common divisor of a row as the row simplification finds it: an entry
// taken whole (Stlpec), a whole number of ten-thousandths (Mierka), or 1 when
// the search gives up.
template <class P> struct TDelitelT {
    P Hodnota{};
    int Stlpec = 0;
    std::int64_t Mierka = -1;
};

namespace detail {

inline constexpr int PocetKrokovDelitela = 10000;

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

} // namespace detail

// Euclid by subtraction on the scaled magnitudes X and Y (-1 for one beyond the
// integer range): their common value, or -1 when the search gives up and the
// divisor is 1 (10000 subtractions counted one by one, a magnitude beyond the
// range, or a zero that never ends it). In the header: it runs for every pair
// of entries of every row the elimination simplifies, and inlined there it
// keeps a tenth of the reduction's time.
inline std::int64_t HladajDelitela(std::int64_t X, std::int64_t Y) {
    // Beyond the integer range there is no common divisor to find: answer 1,
    // which leaves the row as it is.
    if (X < 0 || Y < 0) return -1;
    if (X == Y) return X;
    // Subtracting zero never ends; the search gives up after its 10000 steps.
    if (X == 0 || Y == 0) return -1;
    constexpr std::int64_t Max32 = std::numeric_limits<std::uint32_t>::max();
    const std::int64_t g = X <= Max32 && Y <= Max32 ? detail::Euklid<std::uint32_t>(static_cast<std::uint32_t>(X),
                                                                                    static_cast<std::uint32_t>(Y))
                                                    : detail::Euklid<std::int64_t>(X, Y);
    return g == 0 ? -1 : g;
}

// Below 2^51 the value g / 10000 of a real scales back to g exactly, so the
// search of the next entry starts from g itself.
inline constexpr std::int64_t PresneSpat = std::int64_t{1} << 51;

// The row simplification's divisor of the entries prvok(1..n), for any
// arithmetic with Skaluj (the magnitude times 10000, rounded to a whole
// number, ties to even; -1 beyond the signed 64-bit range), ZMierky (g / 10000)
// and JeNulove. NajdiDelitela of two values is the case n = 2.
template <class Ar, class F> auto NajdiDelitelaRiadku(const Ar& ar, F prvok, int n) {
    using P = typename Ar::Prvok;
    TDelitelT<P> d{prvok(1), 1, -1};
    for (int c = 2; c <= n; ++c) {
        const bool nula = d.Mierka >= 0 ? d.Mierka == 0 : Ar::JeNulove(d.Hodnota);
        // A zero divisor so far takes the next entry whole; a zero entry leaves it.
        if (nula) {
            d = {prvok(c), c, -1};
            continue;
        }
        if (Ar::JeNulove(prvok(c))) continue;
        const std::int64_t X = d.Mierka >= 0 && d.Mierka < PresneSpat ? d.Mierka : ar.Skaluj(ar.HodnotaDelitela(d));
        const std::int64_t g = HladajDelitela(X, ar.Skaluj(prvok(c)));
        d = g < 0 ? TDelitelT<P>{P(1), 0, -1} : TDelitelT<P>{P{}, 0, g};
    }
    return d;
}

// ---- the program's reals ----------------------------------------------------------

struct TRealna {
    using Prvok = double;
    static constexpr bool Zvysky = false;
    static constexpr bool Zjednodusuje = true; // GEM simplifies rows
    Rezim Mod() const { return {}; }

    bool Nula(double x, TRozhodnutie) const { return x == 0; }
    bool Jednotka(double x, TRozhodnutie) const { return std::fabs(x) == 1; }
    bool Jedna(double x, TRozhodnutie) const { return x == 1; }
    bool NulovyRiadok(const double* riadok, int n, TRozhodnutie) const {
        // A sum of magnitudes is zero only when every term is; an overflow to
        // infinity still counts the row, so the count itself never faults.
        double sucet = 0;
        for (int c = 0; c < n; ++c)
            sucet += std::fabs(riadok[c]);
        return sucet == 0;
    }

    // The multiplier that clears prvok with the pivot: -(prvok / pivot).
    double Nasobok(double prvok, double pivot) const { return Uloz(-(static_cast<Extended>(prvok) / pivot)); }
    // JEM's multiplier above a pivot, -prvok / pivot, the same formula in residue mode.
    double ZapornyPodiel(double prvok, double pivot) const { return Uloz(-static_cast<Extended>(prvok) / pivot); }
    // z x t + c, rounded once: what is left under a pivot may be a tiny
    // non-zero value, and the exact zero tests downstream rely on it.
    double Kombinacia(double z, double t, double c) const {
        return Uloz(static_cast<Extended>(z) * static_cast<Extended>(t) + c);
    }
    double Zvysok(double x) const { return x; }
    // JEM's factor that makes the pivot 1.
    double Prevratena(double pivot) const { return Uloz(1 / static_cast<Extended>(pivot)); }
    double Sucin(double a, double b) const { return Uloz(static_cast<Extended>(a) * b); }
    // The row simplification's division.
    double Podiel(double a, double b) const { return Uloz(static_cast<Extended>(a) / b); }
    double Sucet(double a, double b) const { return Uloz(static_cast<Extended>(a) + static_cast<Extended>(b)); }
    double Rozdiel(double a, double b) const { return Uloz(static_cast<Extended>(a) - static_cast<Extended>(b)); }
    // s + a x b: a product's running sum, rounded after each addition.
    double SucetSucinu(double s, double a, double b) const {
        return Uloz(static_cast<Extended>(s) + static_cast<Extended>(a) * static_cast<Extended>(b));
    }
    // The operations with k divide by k.
    double DelenieNa(double k) const { return k; }
    double Vydel(double a, double delitel) const { return Uloz(static_cast<Extended>(a) / delitel); }
    double SoZnamienkom(double d, int znamienko) const { return znamienko * d; }
    static double Jedna() { return 1; }

    static bool JeNulove(double x) { return x == 0; }
    std::int64_t Skaluj(double x) const;
    double HodnotaDelitela(const TDelitelT<double>& d) const {
        return d.Mierka >= 0 ? static_cast<double>(static_cast<Extended>(d.Mierka) / 10000) : d.Hodnota;
    }
    double Delitel(const double* riadok, int n, TRozhodnutie) const {
        return HodnotaDelitela(NajdiDelitelaRiadku(
            *this, [riadok](int c) { return riadok[c - 1]; }, n));
    }
};

// NajdiDelitela(x, y) of the reals.
double NajdiDelitela(double x, double y);

// ---- the program's residues -------------------------------------------------------

struct TZvyskova {
    using Prvok = double;
    static constexpr bool Zvysky = true;
    static constexpr bool Zjednodusuje = false;
    int Modul = 5;
    Rezim Mod() const { return {true, Modul}; }

    bool Nula(double x, TRozhodnutie) const { return x == 0; }
    bool Jednotka(double x, TRozhodnutie) const { return std::fabs(x) == 1; }
    bool Jedna(double x, TRozhodnutie) const { return x == 1; }
    bool NulovyRiadok(const double* riadok, int n, TRozhodnutie m) const {
        return TRealna{}.NulovyRiadok(riadok, n, m);
    }

    // The residue t in 0..p-1 with t x pivot + prvok = 0 (mod p).
    double Nasobok(double prvok, double pivot) const { return NajdiNasobok(Modul, pivot, prvok); }
    double ZapornyPodiel(double prvok, double pivot) const { return TRealna{}.ZapornyPodiel(prvok, pivot); }
    double Kombinacia(double z, double t, double c) const { return TRealna{}.Kombinacia(z, t, c); }
    double Zvysok(double x) const { return Zmoduluj(Modul, x); }
    // The smallest c >= 1 whose product with the pivot leaves 1 modulo p.
    double Prevratena(double pivot) const;
    double Sucin(double a, double b) const { return TRealna{}.Sucin(a, b); }
    double Sucet(double a, double b) const { return TRealna{}.Sucet(a, b); }
    double Rozdiel(double a, double b) const { return TRealna{}.Rozdiel(a, b); }
    double SucetSucinu(double s, double a, double b) const { return TRealna{}.SucetSucinu(s, a, b); }
    // Residues have no division: the operations with k multiply by the
    // inverse element of k instead.
    double DelenieNa(double k) const { return InverznyPrvok(Modul, static_cast<int>(k)); }
    double Vydel(double a, double inverzny) const { return Uloz(static_cast<Extended>(inverzny) * a); }
    double SoZnamienkom(double d, int znamienko) const { return znamienko * d; }
    static double Jedna() { return 1; }

    // The residue t in 0..p-1 with t x a + b = 0 (mod p).
    static int NajdiNasobok(int p, double a, double b);
};

// ---- exact rationals ----------------------------------------------------------------

struct TPresna {
    using Prvok = TZlomok;
    static constexpr bool Zvysky = false;
    static constexpr bool Zjednodusuje = true;
    Rezim Mod() const { return {}; }

    bool Nula(const TZlomok& x, TRozhodnutie) const { return sgn(x) == 0; }
    bool Jednotka(const TZlomok& x, TRozhodnutie) const { return x == 1 || x == -1; }
    bool Jedna(const TZlomok& x, TRozhodnutie) const { return x == 1; }
    bool NulovyRiadok(const TZlomok* riadok, int n, TRozhodnutie) const {
        for (int c = 0; c < n; ++c)
            if (sgn(riadok[c]) != 0) return false;
        return true;
    }

    TZlomok Nasobok(const TZlomok& prvok, const TZlomok& pivot) const { return -(prvok / pivot); }
    TZlomok ZapornyPodiel(const TZlomok& prvok, const TZlomok& pivot) const { return -(prvok / pivot); }
    TZlomok Kombinacia(const TZlomok& z, const TZlomok& t, const TZlomok& c) const {
        // Most entries of a reduced row are 0; they add nothing.
        if (sgn(z) == 0) return c;
        return z * t + c;
    }
    TZlomok Zvysok(const TZlomok& x) const { return x; }
    TZlomok Prevratena(const TZlomok& pivot) const { return 1 / pivot; }
    TZlomok Sucin(const TZlomok& a, const TZlomok& b) const { return a * b; }
    TZlomok Podiel(const TZlomok& a, const TZlomok& b) const { return a / b; }
    TZlomok Sucet(const TZlomok& a, const TZlomok& b) const { return a + b; }
    TZlomok Rozdiel(const TZlomok& a, const TZlomok& b) const { return a - b; }
    TZlomok SucetSucinu(const TZlomok& s, const TZlomok& a, const TZlomok& b) const { return s + a * b; }
    TZlomok DelenieNa(const TZlomok& k) const { return k; }
    TZlomok Vydel(const TZlomok& a, const TZlomok& k) const { return a / k; }
    TZlomok SoZnamienkom(const TZlomok& d, int znamienko) const { return znamienko < 0 ? TZlomok(-d) : d; }
    static TZlomok Jedna() { return 1; }

    static bool JeNulove(const TZlomok& x) { return sgn(x) == 0; }
    std::int64_t Skaluj(const TZlomok& x) const;
    TZlomok HodnotaDelitela(const TDelitelT<TZlomok>& d) const {
        if (d.Mierka < 0) return d.Hodnota;
        TZlomok q(mpz_class(static_cast<long>(d.Mierka)), mpz_class(10000));
        q.canonicalize();
        return q;
    }
    TZlomok Delitel(const TZlomok* riadok, int n, TRozhodnutie) const {
        return HodnotaDelitela(NajdiDelitelaRiadku(
            *this, [riadok](int c) -> const TZlomok& { return riadok[c - 1]; }, n));
    }
};

// ---- exact rationals beside the program's reals -------------------------------------

// An element of the lockstep run: the program's real and the exact value it
// stands for. Once the two runs have parted, R is no longer followed (it is 0).
struct TDvojica {
    double R = 0;
    TZlomok Q;
    friend bool operator==(const TDvojica& a, const TDvojica& b) { return a.R == b.R && a.Q == b.Q; }
};

// The first decision that came out otherwise on the exact values than on the
// program's reals: the question with its element, both values it was asked
// of (the element, multiplier or divisor) and both answers.
struct TOdchylka {
    TRozhodnutie Rozhodnutie;
    double Realna = 0;
    TZlomok Presna;
    bool RealnaOdpoved = false, PresnaOdpoved = false;
};

class TSledovana {
public:
    using Prvok = TDvojica;
    static constexpr bool Zvysky = false;
    static constexpr bool Zjednodusuje = true;
    Rezim Mod() const { return {}; }

    // Whether the program's reals are still followed; after the runs part, or
    // after the rounded run ends with an arithmetic fault, they are not.
    bool Sleduje() const { return !Odchylka_; }
    const std::optional<TOdchylka>& Odchylka() const { return Odchylka_; }

    bool Nula(const TDvojica& x, TRozhodnutie m) { return Porovnaj(m, x, R.Nula(x.R, m), Q.Nula(x.Q, m)); }
    bool Jednotka(const TDvojica& x, TRozhodnutie m) { return Porovnaj(m, x, R.Jednotka(x.R, m), Q.Jednotka(x.Q, m)); }
    bool Jedna(const TDvojica& x, TRozhodnutie m) { return Porovnaj(m, x, R.Jedna(x.R, m), Q.Jedna(x.Q, m)); }
    bool NulovyRiadok(const TDvojica* riadok, int n, TRozhodnutie m);

    TDvojica Nasobok(const TDvojica& prvok, const TDvojica& pivot) {
        return Obe([&] { return R.Nasobok(prvok.R, pivot.R); }, Q.Nasobok(prvok.Q, pivot.Q));
    }
    TDvojica ZapornyPodiel(const TDvojica& prvok, const TDvojica& pivot) {
        return Obe([&] { return R.ZapornyPodiel(prvok.R, pivot.R); }, Q.ZapornyPodiel(prvok.Q, pivot.Q));
    }
    TDvojica Kombinacia(const TDvojica& z, const TDvojica& t, const TDvojica& c) {
        return Obe([&] { return R.Kombinacia(z.R, t.R, c.R); }, Q.Kombinacia(z.Q, t.Q, c.Q));
    }
    TDvojica Zvysok(const TDvojica& x) const { return x; }
    TDvojica Prevratena(const TDvojica& pivot) {
        return Obe([&] { return R.Prevratena(pivot.R); }, Q.Prevratena(pivot.Q));
    }
    TDvojica Sucin(const TDvojica& a, const TDvojica& b) {
        return Obe([&] { return R.Sucin(a.R, b.R); }, Q.Sucin(a.Q, b.Q));
    }
    TDvojica Podiel(const TDvojica& a, const TDvojica& b) {
        return Obe([&] { return R.Podiel(a.R, b.R); }, Q.Podiel(a.Q, b.Q));
    }
    TDvojica Sucet(const TDvojica& a, const TDvojica& b) {
        return Obe([&] { return R.Sucet(a.R, b.R); }, Q.Sucet(a.Q, b.Q));
    }
    TDvojica Rozdiel(const TDvojica& a, const TDvojica& b) {
        return Obe([&] { return R.Rozdiel(a.R, b.R); }, Q.Rozdiel(a.Q, b.Q));
    }
    TDvojica SucetSucinu(const TDvojica& s, const TDvojica& a, const TDvojica& b) {
        return Obe([&] { return R.SucetSucinu(s.R, a.R, b.R); }, Q.SucetSucinu(s.Q, a.Q, b.Q));
    }
    TDvojica DelenieNa(const TDvojica& k) const { return k; }
    TDvojica Vydel(const TDvojica& a, const TDvojica& k) {
        return Obe([&] { return R.Vydel(a.R, k.R); }, Q.Vydel(a.Q, k.Q));
    }
    TDvojica SoZnamienkom(const TDvojica& d, int znamienko) const {
        return {Sleduje() ? R.SoZnamienkom(d.R, znamienko) : 0, Q.SoZnamienkom(d.Q, znamienko)};
    }
    static TDvojica Jedna() { return {1, TZlomok(1)}; }
    TDvojica Delitel(const TDvojica* riadok, int n, TRozhodnutie m);

private:
    TRealna R;
    TPresna Q;
    std::optional<TOdchylka> Odchylka_;

    bool Porovnaj(TRozhodnutie m, const TDvojica& x, bool realna, bool presna) {
        if (Sleduje() && realna != presna) Odchylka_ = TOdchylka{m, x.R, x.Q, realna, presna};
        return presna;
    }
    // A formula on both: the real one only while it is followed. Where it
    // faults, the rounded run ended (the program showed its error box); the
    // exact run goes on alone.
    template <class F> TDvojica Obe(F realna, TZlomok presna) {
        double r = 0;
        if (Sleduje()) {
            try {
                r = realna();
            } catch (const ArithmeticFault&) {
                Odchylka_ = TOdchylka{{TOtazka::ChybaVypoctu}, 0, presna, false, false};
            }
        }
        return {r, std::move(presna)};
    }
};

} // namespace zorvik
