// Gaussian elimination of an augmented matrix and its row simplification.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "engine/Uprava.h"

namespace zorvik {

template <class Ar> bool TUprava<Ar>::ZmenVeduciPrvokGEM(int a, int b) {
    if (Ar_.Jednotka(A(a, b), {TOtazka::PivotJednotka, a, b})) return true;
    for (int r = a + 1; r <= PocetRiadkov; ++r)
        if (Ar_.Jednotka(A(r, b), {TOtazka::PivotJednotka, r, b})) {
            PrehodRiadky(r, a);
            return true;
        }
    if (Ar_.Nula(A(a, b), {TOtazka::PivotNula, a, b})) {
        for (int r = a + 1; r <= PocetRiadkov; ++r)
            if (!Ar_.Nula(A(r, b), {TOtazka::PivotNula, r, b})) {
                PrehodRiadky(r, a);
                return true;
            }
        return false;
    }
    return true;
}

// What the row simplification of one elimination last saw of each row that it
// left alone. The divisor depends on the row's values only, so a row that is
// still the same needs no new search; GEM simplifies at every step, and most
// rows above the pivot no longer change.
template <class Ar> struct TUprava<Ar>::NezmeneneRiadky {
    std::array<std::array<Prvok, MaxStlpcov>, MaxRiadkov> Hodnoty;
    std::array<bool, MaxRiadkov> Platne{};
};

namespace {

// Whether a row still holds what was seen of it: the same bits, for reals.
bool Rovnake(const double* a, const double* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(double)) == 0;
}
template <class P> bool Rovnake(const P* a, const P* b, int n) { return std::equal(a, a + n, b); }

} // namespace

template <class Ar> void TUprava<Ar>::Zjednodus(int n, NezmeneneRiadky* pamat) {
    if constexpr (!Ar::Zjednodusuje) {
        return;
    } else {
        if (RozsirenaMatica) return;
        for (int i = 1; i <= PocetRiadkov; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            const Prvok* riadok = A.Riadok(i);
            if (pamat && pamat->Platne[k] && Rovnake(riadok, pamat->Hodnoty[k].data(), n)) continue;
            const Prvok d = Ar_.Delitel(riadok, n, {TOtazka::Delitel, i});
            if (Ar_.Jedna(d, {TOtazka::DelitelJedna, i}) || Ar_.Nula(d, {TOtazka::DelitelNula, i})) {
                if (pamat) {
                    std::copy(riadok, riadok + n, pamat->Hodnoty[k].begin());
                    pamat->Platne[k] = true;
                }
                continue;
            }
            // A divided row may still have a divisor other than 1 (the scaled
            // magnitudes are rounded), so it is searched again next time.
            if (pamat) pamat->Platne[k] = false;
            for (int c = 1; c <= n; ++c)
                A(i, c) = Ar_.Podiel(A(i, c), d);
            Krok krok = Novy(TDruhKroku::DelenieRiadku);
            krok.Riadok = i;
            krok.Delitel = d;
            krok.OdStlpca = 1;
            krok.DoStlpca = n;
            Povedz(krok);
        }
    }
}

template <class Ar> void TUprava<Ar>::ZjednodusRiadky(int n) { Zjednodus(n, nullptr); }

template <class Ar> int TUprava<Ar>::HodnostNerozsirenej() {
    int h = 0;
    for (int i = 1; i <= PocetRiadkov; ++i)
        if (!Ar_.NulovyRiadok(A.Riadok(i), PocetStlpcov - 1, {TOtazka::RiadokNulovy, i})) ++h;
    return h;
}

template <class Ar> int TUprava<Ar>::Hodnost() {
    Krok krok = Novy(TDruhKroku::Hodnost);
    krok.Cislo = HodnostNerozsirenej();
    Povedz(krok);
    return krok.Cislo;
}

template <class Ar> void TUprava<Ar>::GEM() {
    NezmeneneRiadky nezmenene;
    Zjednodus(PocetStlpcov, &nezmenene);
    // The widened matrix of the inverse is eliminated over its left half only,
    // though every row addition runs across the whole width.
    const int b = RozsirenaMatica ? PocetStlpcov / 2 : PocetStlpcov;
    for (int i = 1; i <= b - 1; ++i) {
        Zjednodus(PocetStlpcov, &nezmenene);
        Krok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = i;
        Povedz(krok);
        if (i >= PocetRiadkov || !ZmenVeduciPrvokGEM(i, i)) continue;
        for (int j = i + 1; j <= PocetRiadkov; ++j) {
            const Prvok t = Ar_.Nasobok(A(j, i), A(i, i));
            if (!Ar_.Nula(t, {TOtazka::Nasobok, j, i})) Eliminuj(j, t, i, i, true);
        }
    }
}

#define ZORVIK_GEM(Ar)                                                                                                 \
    template bool TUprava<Ar>::ZmenVeduciPrvokGEM(int, int);                                                           \
    template void TUprava<Ar>::Zjednodus(int, NezmeneneRiadky*);                                                       \
    template void TUprava<Ar>::ZjednodusRiadky(int);                                                                   \
    template int TUprava<Ar>::HodnostNerozsirenej();                                                                   \
    template int TUprava<Ar>::Hodnost();                                                                               \
    template void TUprava<Ar>::GEM();
ZORVIK_ARITMETIKY(ZORVIK_GEM)

} // namespace zorvik
