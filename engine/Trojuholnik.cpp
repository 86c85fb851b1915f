// The triangular (row echelon) form with row and column exchanges, and the
// determinant read off it.
#include "engine/Uprava.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

namespace {

// Whether x is one of the residues 0..p-1 exactly.
bool JeZvysok(int p, double x) { return x >= 0 && x < p && x == static_cast<double>(static_cast<int>(x)); }

} // namespace

int TUprava::NajdiNasobok(int p, double a, double b) {
    // For residues the answer is -b / a modulo p, the one t in 0..p-1 that the
    // search below would stop at; solving it directly keeps a 7 x 8 reduction
    // from trying up to 97 candidates for each of its rows.
    if (JeZvysok(p, a) && JeZvysok(p, b) && a != 0) {
        const int zaporne = (p - static_cast<int>(b)) % p;
        return zaporne * InverznyPrvok(p, static_cast<int>(a)) % p;
    }
    // Other values do not arise from a grid read in residue mode; they get the
    // plain search, bounded by the 8-bit multiplier.
    for (int t = 0; t <= 255; ++t)
        if (Zmoduluj(p, static_cast<double>(static_cast<Extended>(t) * a + b)) == 0) return t;
    return 0;
}

void TUprava::Redukuj() {
    ZnamienkoDet = 1;
    for (int k = 1; k <= PocetStlpcov; ++k) {
        TKrok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = k;
        Povedz(krok);
        if (!ZmenVeduciPrvok(k, k)) return;
        for (int i = k + 1; i <= PocetRiadkov; ++i) {
            if (Mod.Zvysky) {
                const int t = NajdiNasobok(Mod.Modul, A(k, k), A(i, k));
                // Reduced also when t is 0, which leaves every residue as it is.
                if (t == 0)
                    PridajNasobok(i, t, k, k, true);
                else
                    Eliminuj(i, t, k, k, true);
            } else {
                const double m = Uloz(-(static_cast<Extended>(A(i, k)) / A(k, k)));
                if (m != 0) Eliminuj(i, m, k, k, false);
            }
        }
    }
}

void TUprava::Trojuholnik() {
    Redukuj();
    TKrok zaver = Novy(TDruhKroku::Znamienko);
    zaver.Cislo = ZnamienkoDet;
    Povedz(zaver);
}

double TUprava::Determinant() {
    // The sign goes with the determinant's own step.
    Redukuj();
    double d = 1.0;
    // Rounded to a double after each factor, as a stored running product.
    for (int i = 1; i <= PocetRiadkov; ++i)
        d = Uloz(static_cast<Extended>(d) * A(i, i));
    d = ZnamienkoDet * d;
    TKrok krok = Novy(TDruhKroku::Determinant);
    krok.Hodnota = d;
    krok.Cislo = ZnamienkoDet;
    Povedz(krok);
    return d;
}

} // namespace zorvik
