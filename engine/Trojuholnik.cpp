// The triangular (row echelon) form with row and column exchanges, and the
// determinant read off it.
#include "engine/Uprava.h"

namespace zorvik {

template <class Ar> void TUprava<Ar>::Redukuj() {
    ZnamienkoDet = 1;
    for (int k = 1; k <= PocetStlpcov; ++k) {
        Krok krok = Novy(TDruhKroku::KrokEliminacie);
        krok.Cislo = k;
        Povedz(krok);
        if (!ZmenVeduciPrvok(k, k)) return;
        for (int i = k + 1; i <= PocetRiadkov; ++i) {
            const Prvok t = Ar_.Nasobok(A(i, k), A(k, k));
            if (!Ar_.Nula(t, {TOtazka::Nasobok, i, k}))
                Eliminuj(i, t, k, k, true);
            else if constexpr (Ar::Zvysky)
                // A residue row is reduced also when t is 0, which leaves every
                // residue as it is.
                PridajNasobok(i, t, k, k, true);
        }
    }
}

template <class Ar> int TUprava<Ar>::Trojuholnik() {
    Redukuj();
    Krok zaver = Novy(TDruhKroku::Znamienko);
    zaver.Cislo = ZnamienkoDet;
    Povedz(zaver);
    return ZnamienkoDet;
}

template <class Ar> typename Ar::Prvok TUprava<Ar>::Determinant() {
    // The sign goes with the determinant's own step.
    Redukuj();
    Prvok d = Ar::Jedna();
    // Rounded after each factor, as a stored running product.
    for (int i = 1; i <= PocetRiadkov; ++i)
        d = Ar_.Sucin(d, A(i, i));
    d = Ar_.SoZnamienkom(d, ZnamienkoDet);
    Krok krok = Novy(TDruhKroku::Determinant);
    krok.Hodnota = d;
    krok.Cislo = ZnamienkoDet;
    Povedz(krok);
    return d;
}

#define ZORVIK_TROJUHOLNIK(Ar)                                                                                         \
    template void TUprava<Ar>::Redukuj();                                                                              \
    template int TUprava<Ar>::Trojuholnik();                                                                           \
    template TUprava<Ar>::Prvok TUprava<Ar>::Determinant();
ZORVIK_ARITMETIKY(ZORVIK_TROJUHOLNIK)

} // namespace zorvik
