// The triangular (row echelon) form with row and column exchanges.
#include <string>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

namespace {

// Whether x is one of the residues 0..p-1 exactly.
bool JeZvysok(int p, double x) { return x >= 0 && x < p && x == static_cast<double>(static_cast<int>(x)); }

// The inverse of a modulo the prime p, for a residue a in 1..p-1 (extended Euclid).
int InverziaModulo(int a, int p) {
    int r0 = p, r1 = a, s0 = 0, s1 = 1;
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

} // namespace

int TForm1::NajdiNasobok(int p, double a, double b) {
    // For residues the answer is -b / a modulo p, the one t in 0..p-1 that the
    // search below would stop at; solving it directly keeps a 7 x 8 reduction
    // from trying up to 97 candidates for each of its rows.
    if (JeZvysok(p, a) && JeZvysok(p, b) && a != 0) {
        const int zaporne = (p - static_cast<int>(b)) % p;
        return zaporne * InverziaModulo(static_cast<int>(a), p) % p;
    }
    // Other values do not arise from a grid read in residue mode; they get the
    // plain search, bounded by the 8-bit multiplier.
    for (int t = 0; t <= 255; ++t)
        if (Zmoduluj(p, static_cast<double>(static_cast<Extended>(t) * a + b)) == 0) return t;
    return 0;
}

void TForm1::Trojuholnik(TMatica& A) {
    ZnamienkoDet = 1;
    const bool zvysky = Zvysky();
    const int p = Modul();
    for (int k = 1; k <= PocetStlpcov; ++k) {
        Log({});
        if (!ZmenVeduciPrvok(A, k, k)) return;
        for (int i = k + 1; i <= PocetRiadkov; ++i) {
            if (zvysky) {
                const int t = NajdiNasobok(p, A(k, k), A(i, k));
                for (int j = k; j <= PocetStlpcov; ++j)
                    A(i, j) = Zmoduluj(p, Uloz(static_cast<Extended>(A(k, j)) * t + A(i, j)));
                if (t != 0) Log(T::VetaPripocital(i, ReToStr(t, 3), k));
            } else {
                const double m = Uloz(-(static_cast<Extended>(A(i, k)) / A(k, k)));
                if (m == 0) continue;
                // One rounding per entry: the product and the sum stay extended,
                // so what is left under the pivot may be a tiny non-zero value.
                for (int j = k; j <= PocetStlpcov; ++j)
                    A(i, j) = Uloz(static_cast<Extended>(A(k, j)) * m + A(i, j));
                Log(T::VetaPripocital(i, ReToStr(m, 3), k));
            }
        }
    }
}

void TForm1::Button1Click() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        Log(std::string(T::NadpisTrojuholnik));
        Log(std::string(Texty::Ciara));
        Trojuholnik(Matica);
        VypisMaticu(Matica);
        Log(std::string(Texty::Ciara));
        if (ZnamienkoDet == -1) {
            Log(std::string(T::ZnamienkoZmenilo));
            Log(std::string(T::NaOpacne));
        }
    });
}

} // namespace zorvik
