// The routines of the program over one matrix: exchanges, pivot choice, the
// triangular form, the determinant, GEM with its row simplification, JEM, the
// inverse, the transpose, the operations with k, the two-matrix operations and
// the tool window's elementary operations; and, beyond the program's own, the
// reduced row echelon form. A TUprava works on its matrix's block and tells
// every step to its sink after it has been done; it reads no control and no
// window field, and changes nothing but its own matrix.
//
// Each routine is written once, over the arithmetic Ar (engine/Aritmetiky.h):
// the program runs them over its reals or its residues, the step report over
// exact rationals beside the reals, the report's continuation and the check
// of a student's steps over exact rationals or residues.
#pragma once

#include <utility>

#include "engine/Aritmetiky.h"
#include "engine/Krok.h"
#include "zaklad/Matica.h"

namespace zorvik {

// What an operation concludes.
template <class P> struct TVysledokT {
    int Hodnost = 0;        // GEM, JEM: the rows with a non-zero coefficient part
    bool Regularna = false; // the inverse: it exists
    P Determinant{};
};

template <class Ar> class TUprava {
public:
    using Prvok = typename Ar::Prvok;
    using Matica = TMaticaT<Prvok>;
    using Krok = TKrokT<Prvok>;
    using Kroky = IKrokyT<Prvok>;

    // A routine over the riadkov x stlpcov block of A. znamienko: the
    // determinant's sign factor so far, which every exchange negates.
    TUprava(Matica& A, int riadkov, int stlpcov, Ar ar, Kroky& kroky, int znamienko = 1)
        : A(A), PocetRiadkov(riadkov), PocetStlpcov(stlpcov), Ar_(std::move(ar)), Kroky_(kroky),
          ZnamienkoDet(znamienko) {}

    int Riadkov() const { return PocetRiadkov; }
    int Stlpcov() const { return PocetStlpcov; }
    int Znamienko() const { return ZnamienkoDet; }
    const Ar& Aritmetika() const { return Ar_; }

    // A whole operation of the main window or of the tool window: its start
    // step (what it read as typed goes with it), its routines and conclusions.
    // The transpose reads zdroj and writes its transpose into the matrix.
    TVysledokT<Prvok> Vykonaj(const TZadanieT<Prvok>& zadanie, const TVstup* vstup = nullptr,
                              const Matica* zdroj = nullptr);

    // Tells the sink the matrix as the operation read it (M, or the matrix of
    // this routine), with what the operation needs besides it.
    void Zacni(const TZadanieT<Prvok>& zadanie, const TVstup* vstup = nullptr, const Matica* M = nullptr);
    // Tells the sink that a phase of a longer procedure begins.
    void ZacniFazu(TFaza faza);

    // ---- exchanges and pivots ----------------------------------------------
    void PrehodRiadky(int r1, int r2);
    void PrehodStlpce(int c1, int c2);
    // True when a non-zero pivot now stands at (a, b); false when the block
    // from (a, b) on is zero, which ends the triangular form.
    bool ZmenVeduciPrvok(int a, int b);

    // ---- triangular form, determinant --------------------------------------
    // The triangular form and its sign factor.
    int Trojuholnik();
    // The triangular form, then the signed product of its diagonal.
    Prvok Determinant();

    // ---- Gaussian and Jordan elimination, inverse, transpose -----------------
    void GEM();
    bool ZmenVeduciPrvokGEM(int a, int b);
    void ZjednodusRiadky(int n);
    int HodnostNerozsirenej();
    // HodnostNerozsirenej, told to the sink as a conclusion.
    int Hodnost();
    // False when it stopped at a zero pivot.
    bool JEM();
    // The n x n matrix widened by the unit matrix and eliminated; true when the
    // inverse exists, and then the columns n+1..2n of A hold it. The counts are
    // n x n again when it returns.
    bool Inverzna();
    // A := the transpose of the Riadkov() x Stlpcov() block of Z; the counts
    // are exchanged afterwards.
    void Transponuj(const Matica& Z);

    // ---- calculator --------------------------------------------------------
    // Every entry of the block with the constant k. A residue division
    // multiplies by the inverse element of k instead. Computed aside and
    // committed whole, so that a fault leaves A as it was.
    void SKonstantou(TOperacia op, const Prvok& k);
    // A := X (op) Y for Sucet, Rozdiel (Riadkov x Stlpcov) and Sucin (X is
    // Riadkov x n, Y is n x Stlpcov). Starts an operation of its own: vstup is
    // the second operand as typed.
    void DveMatice(TOperacia op, const Matica& X, const Matica& Y, int n, const TVstup* vstup = nullptr);

    // ---- elementary operations of the tool window ----------------------------
    void Elementarna(TElementarna op, int a, int b, const Prvok& x);
    void VynasobRiadok(int r, const Prvok& x);
    void PripocitajNasobokRiadku(int ciel, const Prvok& x, int zdroj);
    void VynasobStlpec(int s, const Prvok& x);
    void PripocitajNasobokStlpca(int ciel, const Prvok& x, int zdroj);

    // ---- beyond the program's routines ---------------------------------------
    // Gauss-Jordan to the reduced row echelon form, as taught: for each column
    // 1..poStlpec in turn, the first row from the next pivot row down with a
    // non-zero entry there is brought up, scaled to a pivot of 1, and the
    // column is cleared above and below it; rows are changed across the whole
    // block. Entries are reduced first, in residue mode. Answers the number of
    // pivots.
    int RedukovanyTvar(int poStlpec);

private:
    Matica& A;
    int PocetRiadkov;
    int PocetStlpcov;
    Ar Ar_;
    Kroky& Kroky_;
    bool RozsirenaMatica = false;
    int ZnamienkoDet;

    struct NezmeneneRiadky;

    // Inline, so that a step is built where it is told: the routines tell one
    // for nearly every row they touch.
    Krok Novy(TDruhKroku druh) const {
        Krok k;
        k.Druh = druh;
        k.Mod = Ar_.Mod();
        return k;
    }
    void Povedz(Krok& krok, const Matica* M = nullptr) const {
        krok.Matica = M ? M : &A;
        krok.Riadkov = PocetRiadkov;
        krok.Stlpcov = PocetStlpcov;
        krok.Rozsirena = RozsirenaMatica;
        Kroky_.Krok(krok);
    }
    // Row ciel += t * row zdroj over columns od..PocetStlpcov, each entry formed
    // once, and reduced in residue mode when zmodulovat.
    void PridajNasobok(int ciel, const Prvok& t, int zdroj, int od, bool zmodulovat) {
        for (int j = od; j <= PocetStlpcov; ++j) {
            Prvok x = Ar_.Kombinacia(A(zdroj, j), t, A(ciel, j));
            A(ciel, j) = zmodulovat ? Ar_.Zvysok(x) : std::move(x);
        }
    }
    // The row addition of an elimination, with its step: the multiplier t came
    // from the pivot (zdroj, stlpec).
    void Eliminuj(int ciel, const Prvok& t, int zdroj, int stlpec, bool zmodulovat);
    void Zjednodus(int n, NezmeneneRiadky* pamat);
    // The triangular form without its conclusion.
    void Redukuj();
    void Vynasob(int r, const Prvok& c, int pivot);
};

// The arithmetics the routines are made for; engine/*.cpp instantiate each
// routine for every one.
#define ZORVIK_ARITMETIKY(X) X(TRealna) X(TZvyskova) X(TPresna) X(TSledovana)

} // namespace zorvik
