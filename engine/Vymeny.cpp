// Row and column exchanges, the pivot choice of the triangular form, and the
// steps every routine tells.
#include <cmath>
#include <utility>

#include "engine/Uprava.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

void TUprava::Zacni(TOperacia op, double k) {
    TKrok krok = Novy(TDruhKroku::Zaciatok);
    krok.Operacia = op;
    krok.Konstanta = k;
    if (Mod.Zvysky && op == TOperacia::OdcitanieKonstanty) krok.Doplnok = static_cast<int>(std::lround(Mod.Modul - k));
    if (Mod.Zvysky && op == TOperacia::DelenieKonstantou)
        krok.InverznyPrvok = InverznyPrvok(Mod.Modul, static_cast<int>(k));
    Povedz(krok);
}

void TUprava::ZacniFazu(TFaza faza) {
    TKrok krok = Novy(TDruhKroku::Faza);
    krok.Faza = faza;
    Povedz(krok);
}

void TUprava::PridajNasobok(int ciel, double t, int zdroj, int od, bool zmodulovat) {
    const Extended tt = t;
    if (zmodulovat) {
        for (int j = od; j <= PocetStlpcov; ++j)
            A(ciel, j) = Zmoduluj(Mod.Modul, Uloz(static_cast<Extended>(A(zdroj, j)) * tt + A(ciel, j)));
        return;
    }
    // One rounding per entry: the product and the sum stay extended, so what is
    // left under a pivot may be a tiny non-zero value; the exact zero tests
    // downstream rely on it.
    for (int j = od; j <= PocetStlpcov; ++j)
        A(ciel, j) = Uloz(static_cast<Extended>(A(zdroj, j)) * tt + A(ciel, j));
}

void TUprava::Eliminuj(int ciel, double t, int zdroj, int stlpec, bool zmodulovat) {
    PridajNasobok(ciel, t, zdroj, stlpec, zmodulovat);
    TKrok krok = Novy(TDruhKroku::PripocitanieRiadku);
    krok.Riadok = ciel;
    krok.Riadok2 = zdroj;
    krok.PivotRiadok = zdroj;
    krok.PivotStlpec = stlpec;
    krok.OdStlpca = stlpec;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = t;
    krok.Zmodulovane = zmodulovat;
    Povedz(krok);
}

void TUprava::PrehodRiadky(int r1, int r2) {
    for (int j = 1; j <= PocetStlpcov; ++j)
        std::swap(A(r1, j), A(r2, j));
    ZnamienkoDet = -ZnamienkoDet;
    TKrok krok = Novy(TDruhKroku::VymenaRiadkov);
    krok.Riadok = r1;
    krok.Riadok2 = r2;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    Povedz(krok);
}

void TUprava::PrehodStlpce(int c1, int c2) {
    for (int i = 1; i <= PocetRiadkov; ++i)
        std::swap(A(i, c1), A(i, c2));
    ZnamienkoDet = -ZnamienkoDet;
    TKrok krok = Novy(TDruhKroku::VymenaStlpcov);
    krok.Stlpec = c1;
    krok.Stlpec2 = c2;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    Povedz(krok);
}

bool TUprava::ZmenVeduciPrvok(int a, int b) {
    // The row exchange goes first, then the column exchange; each tells its own step.
    const auto priniesNaMiesto = [&](int i, int j) {
        if (i != a) PrehodRiadky(i, a);
        if (j != b) PrehodStlpce(j, b);
    };
    if (a <= PocetRiadkov) {
        if (std::fabs(A(a, b)) == 1) return true;
        // A unit pivot anywhere in the remaining block beats any other value,
        // also one already in place: it keeps the fractions out of the log.
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (std::fabs(A(i, j)) == 1) {
                    priniesNaMiesto(i, j);
                    return true;
                }
        if (A(a, b) != 0) return true;
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (A(i, j) != 0) {
                    priniesNaMiesto(i, j);
                    return true;
                }
    }
    TKrok krok = Novy(TDruhKroku::NiePotrebne);
    krok.Cislo = a;
    krok.PivotRiadok = a;
    krok.PivotStlpec = b;
    Povedz(krok);
    return false;
}

} // namespace zorvik
