// Row and column exchanges, the pivot choice of the triangular form, the start
// of an operation, and an operation as a whole.
#include <cmath>
#include <utility>

#include "engine/Uprava.h"

namespace zorvik {

// Builds the start step from the request alone and changes no entry of the matrix. The step keeps
// bare pointers to z and vstup, so both must outlive the sink's use of it.
template <class Ar> void TUprava<Ar>::Zacni(const TZadanieT<Prvok>& z, const TVstup* vstup, const Matica* M) {
    const TOperacia op = z.Operacia;
    Krok krok = Novy(TDruhKroku::Zaciatok);
    krok.Operacia = op;
    const bool sKonstantou = op == TOperacia::PricitanieKonstanty || op == TOperacia::OdcitanieKonstanty ||
                             op == TOperacia::NasobenieKonstantou || op == TOperacia::DelenieKonstantou;
    // For other operations Cislo may mean something else, such as the multiplier of an elementary
    // operation, so the constant is left unset there.
    if (sKonstantou) krok.Konstanta = z.Cislo;
    krok.Nadpis = z.Nadpis;
    krok.Vstup = vstup;
    krok.Zadanie = &z;
    // The branch is discarded at compile time for the other arithmetics, which therefore need no
    // Modul member.
    if constexpr (Ar::Zvysky) {
        const double k = z.Cislo;
        // Subtracting k equals adding its complement to the modulus: with modulus 7 and k = 3 the
        // step shows 4. The difference is a double, hence the rounding to an integer.
        if (op == TOperacia::OdcitanieKonstanty) krok.Doplnok = static_cast<int>(std::lround(Ar_.Modul - k));
        // With modulus 7 and k = 3 the inverse element is 5, since 3 * 5 = 15 leaves 1. The cast
        // drops any fraction of k.
        if (op == TOperacia::DelenieKonstantou) krok.InverznyPrvok = InverznyPrvok(Ar_.Modul, static_cast<int>(k));
    }
    // The transpose reads another matrix than the one it writes.
    Povedz(krok, M);
}

template <class Ar> void TUprava<Ar>::ZacniFazu(TFaza faza) {
    Krok krok = Novy(TDruhKroku::Faza);
    krok.Faza = faza;
    Povedz(krok);
}

// Only the fields that belong to the operation are filled in; the others keep their defaults, so a
// Hodnost of 0 after a determinant says nothing about the rank. For the transpose zdroj must point
// to a matrix; the other operations ignore it.
template <class Ar>
TVysledokT<typename Ar::Prvok> TUprava<Ar>::Vykonaj(const TZadanieT<Prvok>& z, const TVstup* vstup,
                                                    const Matica* zdroj) {
    TVysledokT<Prvok> v;
    const TOperacia op = z.Operacia;
    // Leaves before Zacni, so the sink hears nothing of an empty request.
    if (op == TOperacia::Ziadna) return v;
    Zacni(z, vstup, op == TOperacia::Transponovana ? zdroj : nullptr);
    switch (op) {
    case TOperacia::Trojuholnik:
        // The returned sign is not passed on in v; it stays readable through Znamienko().
        Trojuholnik();
        break;
    case TOperacia::Determinant:
        v.Determinant = Determinant();
        break;
    case TOperacia::GEM:
        GEM();
        v.Hodnost = Hodnost();
        break;
    case TOperacia::JEM:
        ZacniFazu(TFaza::JEMTrojuholnikova);
        GEM();
        ZacniFazu(TFaza::JEMJednotkova);
        // A stop at a zero pivot is told in the log; the matrix is where it stopped.
        JEM();
        // Counted whether or not JEM reached the end, on the matrix as it then stands.
        v.Hodnost = Hodnost();
        break;
    case TOperacia::Inverzna:
        v.Regularna = Inverzna();
        break;
    case TOperacia::Transponovana:
        Transponuj(*zdroj);
        break;
    case TOperacia::PricitanieKonstanty:
    case TOperacia::OdcitanieKonstanty:
    case TOperacia::NasobenieKonstantou:
    case TOperacia::DelenieKonstantou:
        SKonstantou(op, z.Cislo);
        break;
    case TOperacia::Elementarne:
        Elementarna(z.Elementarna, z.A, z.B, z.Cislo);
        break;
    case TOperacia::Sucet:
    case TOperacia::Rozdiel:
    case TOperacia::Sucin:
        // The operator key only takes the first operand; "=" computes.
    case TOperacia::Ziadna:
        break;
    }
    return v;
}

// t must not refer to an entry of row ciel, because that row is overwritten before t is copied
// into the step. With pivot row (2, 4), row (6, 5) and t = -3 the row becomes (0, -7). Columns
// left of stlpec are not touched, so the caller must have dealt with them already.
template <class Ar> void TUprava<Ar>::Eliminuj(int ciel, const Prvok& t, int zdroj, int stlpec, bool zmodulovat) {
    PridajNasobok(ciel, t, zdroj, stlpec, zmodulovat);
    Krok krok = Novy(TDruhKroku::PripocitanieRiadku);
    krok.Riadok = ciel;
    krok.Riadok2 = zdroj;
    krok.PivotRiadok = zdroj;
    krok.PivotStlpec = stlpec;
    krok.OdStlpca = stlpec;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = t;
    // Callers may ask for reduction under any arithmetic, as Redukuj does; the step reports it
    // only where residues exist.
    krok.Zmodulovane = zmodulovat && Ar::Zvysky;
    Povedz(krok);
}

template <class Ar> void TUprava<Ar>::PrehodRiadky(int r1, int r2) {
    for (int j = 1; j <= PocetStlpcov; ++j)
        std::swap(A(r1, j), A(r2, j));
    // The sign flips even when r1 equals r2, although the matrix then stays the same, so callers
    // must pass two different rows.
    ZnamienkoDet = -ZnamienkoDet;
    Krok krok = Novy(TDruhKroku::VymenaRiadkov);
    krok.Riadok = r1;
    krok.Riadok2 = r2;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    Povedz(krok);
}

// Runs over all the rows, also those above the current pivot: a column has to move as a whole, or
// the finished rows would no longer match the remaining ones.
template <class Ar> void TUprava<Ar>::PrehodStlpce(int c1, int c2) {
    for (int i = 1; i <= PocetRiadkov; ++i)
        std::swap(A(i, c1), A(i, c2));
    ZnamienkoDet = -ZnamienkoDet;
    Krok krok = Novy(TDruhKroku::VymenaStlpcov);
    krok.Stlpec = c1;
    krok.Stlpec2 = c2;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    Povedz(krok);
}

// Searches row by row from (a, b), so the topmost and then leftmost candidate wins. For rows (3,
// 5) and (2, 1) the unit at (2, 2) is chosen; the row exchange gives (2, 1), (3, 5), the column
// exchange (1, 2), (5, 3), and the two sign changes cancel out.
template <class Ar> bool TUprava<Ar>::ZmenVeduciPrvok(int a, int b) {
    // The row exchange goes first, then the column exchange; each tells its own step.
    const auto priniesNaMiesto = [&](int i, int j) {
        // The tests keep an entry already in its row or column from being exchanged with itself,
        // which would falsify the sign.
        if (i != a) PrehodRiadky(i, a);
        if (j != b) PrehodStlpce(j, b);
    };
    const auto jednotka = [&](int i, int j) { return Ar_.Jednotka(A(i, j), {TOtazka::PivotJednotka, i, j}); };
    const auto nula = [&](int i, int j) { return Ar_.Nula(A(i, j), {TOtazka::PivotNula, i, j}); };
    // A matrix with more columns than rows gets here with a past the last row, as a 2 x 3 one does
    // at k = 3; no entry may be read then.
    if (a <= PocetRiadkov) {
        if (jednotka(a, b)) return true;
        // A unit pivot anywhere in the remaining block beats any other value,
        // also one already in place: it keeps the fractions out of the log.
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (jednotka(i, j)) {
                    priniesNaMiesto(i, j);
                    return true;
                }
        // Reached only when the block holds no unit. Any non-zero value in place is then kept,
        // which saves an exchange.
        if (!nula(a, b)) return true;
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (!nula(i, j)) {
                    priniesNaMiesto(i, j);
                    return true;
                }
    }
    Krok krok = Novy(TDruhKroku::NiePotrebne);
    krok.Cislo = a;
    krok.PivotRiadok = a;
    krok.PivotStlpec = b;
    Povedz(krok);
    return false;
}

#define ZORVIK_VYMENY(Ar)                                                                                              \
    template void TUprava<Ar>::Zacni(const TZadanieT<Prvok>&, const TVstup*, const Matica*);                           \
    template void TUprava<Ar>::ZacniFazu(TFaza);                                                                       \
    template TVysledokT<TUprava<Ar>::Prvok> TUprava<Ar>::Vykonaj(const TZadanieT<Prvok>&, const TVstup*,               \
                                                                 const Matica*);                                       \
    template void TUprava<Ar>::Eliminuj(int, const Prvok&, int, int, bool);                                            \
    template void TUprava<Ar>::PrehodRiadky(int, int);                                                                 \
    template void TUprava<Ar>::PrehodStlpce(int, int);                                                                 \
    template bool TUprava<Ar>::ZmenVeduciPrvok(int, int);
// The bodies live in this source file, so a routine added here must join the list above, or its
// uses in other files will not link.
ZORVIK_ARITMETIKY(ZORVIK_VYMENY)

} // namespace zorvik
