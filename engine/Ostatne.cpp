// The operations without elimination: the transpose, the operations with a
// constant k, the operations between two matrices and the tool window's
// single row and column operations.
#include <utility>

#include "engine/Uprava.h"

namespace zorvik {

// Z is read by the block size it has on entry, so the counts must still be those of Z while the
// loops run. For a 2 x 3 source, Z(1, 3) lands in A(3, 1). Z must not be A itself: writing A(2, 1)
// would destroy an entry that is read later.
template <class Ar> void TUprava<Ar>::Transponuj(const Matica& Z) {
    for (int i = 1; i <= PocetRiadkov; ++i)
        for (int j = 1; j <= PocetStlpcov; ++j)
            A(j, i) = Z(i, j);
    // Exchanged before the step is told, because a listener expects Riadkov and Stlpcov to
    // describe the transposed matrix and derives the size of Zdroj from them.
    std::swap(PocetRiadkov, PocetStlpcov);
    Krok krok = Novy(TDruhKroku::Transponovanie);
    krok.Zdroj = &Z;
    Povedz(krok);
}

// op must be one of the four operations with k. The last branch takes everything that is not an
// addition, subtraction or multiplication as a division, and only a real division gets its delitel
// prepared.
template <class Ar> void TUprava<Ar>::SKonstantou(TOperacia op, const Prvok& k) {
    // Prepared once for the whole block. Under residue arithmetic this is the inverse of k, which
    // is also what the step reports below.
    const Prvok delitel = op == TOperacia::DelenieKonstantou ? Ar_.DelenieNa(k) : Prvok{};
    // Computed aside and committed whole, so that a fault leaves A as it was.
    Matica vysledok = A;
    for (int r = 1; r <= PocetRiadkov; ++r) {
        for (int c = 1; c <= PocetStlpcov; ++c) {
            const Prvok& a = A(r, c);
            switch (op) {
            case TOperacia::PricitanieKonstanty:
                vysledok(r, c) = Ar_.Sucet(a, k);
                break;
            case TOperacia::OdcitanieKonstanty:
                vysledok(r, c) = Ar_.Rozdiel(a, k);
                break;
            case TOperacia::NasobenieKonstantou:
                vysledok(r, c) = Ar_.Sucin(a, k);
                break;
            default:
                vysledok(r, c) = Ar_.Vydel(a, delitel);
                break;
            }
        }
    }
    A = std::move(vysledok);
    Krok krok = Novy(TDruhKroku::Konstanta);
    krok.Operacia = op;
    krok.Konstanta = k;
    // Decided at compile time, since only a residue element is meant to be converted to int here;
    // for other arithmetics InverznyPrvok stays 0.
    if constexpr (Ar::Zvysky)
        if (op == TOperacia::DelenieKonstantou) krok.InverznyPrvok = static_cast<int>(delitel);
    Povedz(krok);
}

// The counts give the size of the result, and n matters only to a product. A product needs A to be
// distinct from X and Y, since each finished entry would overwrite an operand entry that later
// sums still read.
template <class Ar>
void TUprava<Ar>::DveMatice(TOperacia op, const Matica& X, const Matica& Y, int n, const TVstup* vstup) {
    for (int i = 1; i <= PocetRiadkov; ++i) {
        for (int j = 1; j <= PocetStlpcov; ++j) {
            if (op == TOperacia::Sucet) {
                A(i, j) = Ar_.Sucet(X(i, j), Y(i, j));
            } else if (op == TOperacia::Rozdiel) {
                A(i, j) = Ar_.Rozdiel(X(i, j), Y(i, j));
            } else {
                // The running sum is rounded after every addition, not once at the end.
                Prvok s{};
                // For the row (1, 2) and the column (3, 4), s goes 0, 3, 11. With n = 0 the entry
                // would stay the zero element.
                for (int k = 1; k <= n; ++k)
                    s = Ar_.SucetSucinu(s, X(i, k), Y(k, j));
                A(i, j) = std::move(s);
            }
        }
    }
    Krok krok = Novy(TDruhKroku::DveMatice);
    krok.Operacia = op;
    krok.Cislo = n;
    krok.Zdroj = &X;
    krok.Zdroj2 = &Y;
    krok.Vstup = vstup;
    Povedz(krok);
}

// a is the row or column that changes and b the source of an addition or the partner of an
// exchange. Scaling ignores b, and the exchanges ignore x.
template <class Ar> void TUprava<Ar>::Elementarna(TElementarna op, int a, int b, const Prvok& x) {
    switch (op) {
    case TElementarna::VymenaRiadkov:
        PrehodRiadky(a, b);
        break;
    case TElementarna::NasobenieRiadku:
        VynasobRiadok(a, x);
        break;
    case TElementarna::PripocitanieRiadku:
        PripocitajNasobokRiadku(a, x, b);
        break;
    case TElementarna::VymenaStlpcov:
        PrehodStlpce(a, b);
        break;
    case TElementarna::NasobenieStlpca:
        VynasobStlpec(a, x);
        break;
    case TElementarna::PripocitanieStlpca:
        PripocitajNasobokStlpca(a, x, b);
        break;
    }
}

// Runs over the full width, whereas Vynasob starts at its pivot column. x is a reference and must
// not point into this row: with (2, 4) and x bound to the first entry, the second would become 16
// instead of 8.
template <class Ar> void TUprava<Ar>::VynasobRiadok(int r, const Prvok& x) {
    for (int c = 1; c <= PocetStlpcov; ++c)
        A(r, c) = Ar_.Sucin(A(r, c), x);
    Krok krok = Novy(TDruhKroku::NasobenieRiadku);
    krok.Riadok = r;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

// Adding -3 times row (1, 2) to row (3, 5) leaves (0, -1) in ciel, and zdroj keeps its values.
// Riadok has to be the target, because Vlastnosti names that row as the changed one.
template <class Ar> void TUprava<Ar>::PripocitajNasobokRiadku(int ciel, const Prvok& x, int zdroj) {
    PridajNasobok(ciel, x, zdroj, 1, false);
    Krok krok = Novy(TDruhKroku::PripocitanieRiadku);
    krok.Riadok = ciel;
    krok.Riadok2 = zdroj;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

template <class Ar> void TUprava<Ar>::VynasobStlpec(int s, const Prvok& x) {
    for (int r = 1; r <= PocetRiadkov; ++r)
        A(r, s) = Ar_.Sucin(A(r, s), x);
    Krok krok = Novy(TDruhKroku::NasobenieStlpca);
    krok.Stlpec = s;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

// Each row combines its own two entries: 2 in zdroj, 5 in ciel and x = 3 give 2 * 3 + 5 = 11. As
// with the row scaling, x must not refer to an entry of the column being written.
template <class Ar> void TUprava<Ar>::PripocitajNasobokStlpca(int ciel, const Prvok& x, int zdroj) {
    for (int r = 1; r <= PocetRiadkov; ++r)
        A(r, ciel) = Ar_.Kombinacia(A(r, zdroj), x, A(r, ciel));
    Krok krok = Novy(TDruhKroku::PripocitanieStlpca);
    krok.Stlpec = ciel;
    krok.Stlpec2 = zdroj;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

// The templates are defined in this source file, so other translation units can link only to what
// is instantiated here. A new member defined above needs its own line in this list if it is called
// from elsewhere.
#define ZORVIK_OSTATNE(Ar)                                                                                             \
    template void TUprava<Ar>::Transponuj(const Matica&);                                                              \
    template void TUprava<Ar>::SKonstantou(TOperacia, const Prvok&);                                                   \
    template void TUprava<Ar>::DveMatice(TOperacia, const Matica&, const Matica&, int, const TVstup*);                 \
    template void TUprava<Ar>::Elementarna(TElementarna, int, int, const Prvok&);                                      \
    template void TUprava<Ar>::VynasobRiadok(int, const Prvok&);                                                       \
    template void TUprava<Ar>::PripocitajNasobokRiadku(int, const Prvok&, int);                                        \
    template void TUprava<Ar>::VynasobStlpec(int, const Prvok&);                                                       \
    template void TUprava<Ar>::PripocitajNasobokStlpca(int, const Prvok&, int);
ZORVIK_ARITMETIKY(ZORVIK_OSTATNE)

} // namespace zorvik
