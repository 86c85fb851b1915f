// Jordan elimination: unit pivots, then clearing above them; the inverse,
// which widens the matrix by the unit matrix and runs GEM and JEM on it; and
// the reduced row echelon form as taught.
#include <algorithm>

#include "engine/Uprava.h"

namespace zorvik {

template <class Ar> void TUprava<Ar>::Vynasob(int i, const Prvok& c, int pivot) {
    for (int col = pivot; col <= PocetStlpcov; ++col)
        A(i, col) = Ar_.Zvysok(Ar_.Sucin(A(i, col), c));
    Krok krok = Novy(TDruhKroku::NasobenieRiadku);
    krok.Riadok = i;
    krok.PivotRiadok = i;
    krok.PivotStlpec = pivot;
    krok.OdStlpca = pivot;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = c;
    krok.Zmodulovane = Ar::Zvysky;
    Povedz(krok);
}

template <class Ar> bool TUprava<Ar>::JEM() {
    const int m = RozsirenaMatica ? PocetRiadkov : std::min(HodnostNerozsirenej(), PocetStlpcov - 1);

    for (int i = 1; i <= m; ++i) {
        if (Ar_.Nula(A(i, i), {TOtazka::NulovyPivot, i, i})) {
            Krok krok = Novy(TDruhKroku::NulovyPivot);
            krok.Cislo = i;
            krok.PivotRiadok = i;
            krok.PivotStlpec = i;
            Povedz(krok);
            return false;
        }
        const Prvok c = Ar_.Prevratena(A(i, i));
        if (Ar_.Jedna(c, {TOtazka::JednotkovyNasobitel, i, i})) continue;
        Vynasob(i, c, i);
    }

    for (int k = m; k >= 2; --k) {
        Krok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = k;
        Povedz(krok);
        for (int r = k - 1; r >= 1; --r) {
            // Divided by the stored pivot, which in real mode can miss 1 in the
            // last place (49 * (1/49)); residues are left unreduced here and
            // reduced when they are shown.
            const Prvok t = Ar_.ZapornyPodiel(A(r, k), A(k, k));
            if (!Ar_.Nula(t, {TOtazka::Nasobok, r, k})) Eliminuj(r, t, k, k, false);
        }
    }
    return true;
}

template <class Ar> bool TUprava<Ar>::Inverzna() {
    const int n = PocetRiadkov;
    RozsirenaMatica = true;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            A(r, n + c) = r == c ? Ar::Jedna() : Prvok{};
    PocetStlpcov = 2 * n;
    Krok rozsirenie = Novy(TDruhKroku::Rozsirenie);
    rozsirenie.Cislo = n;
    Povedz(rozsirenie);

    ZacniFazu(TFaza::InverznaTrojuholnikova);
    GEM();

    // With n + 1 columns the count ignores the last one and so looks at
    // exactly the left half.
    PocetStlpcov = n + 1;
    const int h = HodnostNerozsirenej();
    PocetStlpcov = 2 * n;
    Krok hodnost = Novy(TDruhKroku::Hodnost);
    hodnost.Cislo = h;
    Povedz(hodnost);

    bool regularna = h == n;
    if (regularna) {
        ZacniFazu(TFaza::InverznaJednotkova);
        // A column without a pivot can leave every row of the left half
        // non-zero further right; JEM then stops at a zero on the diagonal,
        // and the matrix is singular after all.
        regularna = JEM();
    }
    Krok zaver = Novy(regularna ? TDruhKroku::Inverzna : TDruhKroku::Singularna);
    Povedz(zaver);

    PocetStlpcov = n;
    RozsirenaMatica = false;
    return regularna;
}

template <class Ar> int TUprava<Ar>::RedukovanyTvar(int poStlpec) {
    for (int r = 1; r <= PocetRiadkov; ++r)
        for (int c = 1; c <= PocetStlpcov; ++c)
            A(r, c) = Ar_.Zvysok(A(r, c));
    int h = 0;
    for (int c = 1; c <= poStlpec && h < PocetRiadkov; ++c) {
        int p = h + 1;
        while (p <= PocetRiadkov && Ar_.Nula(A(p, c), {TOtazka::PivotNula, p, c}))
            ++p;
        if (p > PocetRiadkov) continue;
        ++h;
        if (p != h) PrehodRiadky(p, h);
        const Prvok c1 = Ar_.Prevratena(A(h, c));
        if (!Ar_.Jedna(c1, {TOtazka::JednotkovyNasobitel, h, c})) Vynasob(h, c1, c);
        for (int r = 1; r <= PocetRiadkov; ++r) {
            if (r == h) continue;
            const Prvok t = Ar_.Nasobok(A(r, c), A(h, c));
            if (!Ar_.Nula(t, {TOtazka::Nasobok, r, c})) Eliminuj(r, t, h, c, true);
        }
    }
    return h;
}

#define ZORVIK_JEM(Ar)                                                                                                 \
    template void TUprava<Ar>::Vynasob(int, const Prvok&, int);                                                        \
    template bool TUprava<Ar>::JEM();                                                                                  \
    template bool TUprava<Ar>::Inverzna();                                                                             \
    template int TUprava<Ar>::RedukovanyTvar(int);
ZORVIK_ARITMETIKY(ZORVIK_JEM)

} // namespace zorvik
