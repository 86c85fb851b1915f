// Jordan elimination: unit pivots, then clearing above them; and the inverse,
// which widens the matrix by the unit matrix and runs GEM and JEM on it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Uprava.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

namespace {

// The smallest c >= 1 whose product with the pivot leaves 1 modulo p.
int NasobitelModulo(int p, double pivot) {
    // For a residue pivot this is its inverse.
    if (pivot >= 1 && pivot < p && pivot == std::trunc(pivot)) return InverznyPrvok(p, static_cast<int>(pivot));
    // Other pivots do not come out of the residue elimination; they get the
    // plain search, bounded by the 8-bit counter.
    for (int c = 1; c <= 255; ++c) {
        const Extended sucin = std::nearbyint(static_cast<Extended>(c) * pivot);
        if (std::fabs(sucin) < 9.2e18L && static_cast<std::int64_t>(sucin) % p == 1) return c;
    }
    return 1;
}

} // namespace

bool TUprava::JEM() {
    const bool zvysky = Mod.Zvysky;
    const int m = RozsirenaMatica ? PocetRiadkov : std::min(HodnostNerozsirenej(), PocetStlpcov - 1);

    for (int i = 1; i <= m; ++i) {
        if (A(i, i) == 0) {
            TKrok krok = Novy(TDruhKroku::NulovyPivot);
            krok.Cislo = i;
            krok.PivotRiadok = i;
            krok.PivotStlpec = i;
            Povedz(krok);
            return false;
        }
        const double c = zvysky ? NasobitelModulo(Mod.Modul, A(i, i)) : Uloz(1 / static_cast<Extended>(A(i, i)));
        if (c == 1) continue;
        for (int col = i; col <= PocetStlpcov; ++col) {
            A(i, col) = Uloz(static_cast<Extended>(A(i, col)) * c);
            if (zvysky) A(i, col) = Zmoduluj(Mod.Modul, A(i, col));
        }
        TKrok krok = Novy(TDruhKroku::NasobenieRiadku);
        krok.Riadok = i;
        krok.PivotRiadok = i;
        krok.PivotStlpec = i;
        krok.OdStlpca = i;
        krok.DoStlpca = PocetStlpcov;
        krok.Nasobitel = c;
        krok.Zmodulovane = zvysky;
        Povedz(krok);
    }

    for (int k = m; k >= 2; --k) {
        TKrok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = k;
        Povedz(krok);
        for (int r = k - 1; r >= 1; --r) {
            // Divided by the stored pivot, which in real mode can miss 1 in the
            // last place (49 * (1/49)); residues are left unreduced here and
            // reduced when they are shown.
            const double t = Uloz(-static_cast<Extended>(A(r, k)) / A(k, k));
            if (t != 0) Eliminuj(r, t, k, k, false);
        }
    }
    return true;
}

bool TUprava::Inverzna() {
    const int n = PocetRiadkov;
    RozsirenaMatica = true;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            A(r, n + c) = r == c ? 1.0 : 0.0;
    PocetStlpcov = 2 * n;
    TKrok rozsirenie = Novy(TDruhKroku::Rozsirenie);
    rozsirenie.Cislo = n;
    Povedz(rozsirenie);

    ZacniFazu(TFaza::InverznaTrojuholnikova);
    GEM();

    // With n + 1 columns the count ignores the last one and so looks at
    // exactly the left half.
    PocetStlpcov = n + 1;
    const int h = HodnostNerozsirenej();
    PocetStlpcov = 2 * n;
    TKrok hodnost = Novy(TDruhKroku::Hodnost);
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
    TKrok zaver = Novy(regularna ? TDruhKroku::Inverzna : TDruhKroku::Singularna);
    Povedz(zaver);

    PocetStlpcov = n;
    RozsirenaMatica = false;
    return regularna;
}

} // namespace zorvik
