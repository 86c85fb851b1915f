// The routines of the program over one matrix: exchanges, pivot choice, the
// triangular form, the determinant, GEM with its row simplification, JEM, the
// inverse, the transpose, the operations with k, the two-matrix operations and
// the tool window's elementary operations. A TUprava holds what they work on
// (the matrix, its row and column counts, whether it is widened, the mode, the
// determinant's sign factor and the step sink); it reads no control and no
// window field, and changes nothing but its own matrix and fields. Every step
// is told to the sink as a TKrok, after it has been done.
#pragma once

#include "engine/Krok.h"
#include "zaklad/Matica.h"

namespace zorvik {

class TUprava {
public:
    TUprava(TMatica& A, int riadkov, int stlpcov, Rezim mod, IKroky& kroky)
        : A(A), PocetRiadkov(riadkov), PocetStlpcov(stlpcov), Mod(mod), Kroky(kroky) {}

    TMatica& A;
    int PocetRiadkov;
    int PocetStlpcov;
    Rezim Mod;
    IKroky& Kroky;
    bool RozsirenaMatica = false;
    // Negated by every exchange; the triangular form starts it at +1.
    int ZnamienkoDet = 1;

    // Tells the sink the matrix as the operation read it. For the operations
    // with k, k and (in residue mode) its complement or inverse element go along.
    void Zacni(TOperacia op, double k = 0);
    // Tells the sink that a phase of a longer procedure begins.
    void ZacniFazu(TFaza faza);

    // ---- exchanges and pivots ----------------------------------------------
    void PrehodRiadky(int r1, int r2);
    void PrehodStlpce(int c1, int c2);
    // True when a non-zero pivot now stands at (a, b); false when the block
    // from (a, b) on is zero, which ends the triangular form.
    bool ZmenVeduciPrvok(int a, int b);

    // ---- triangular form, determinant --------------------------------------
    void Trojuholnik();
    // The residue t in 0..p-1 with t * a + b = 0 (mod p).
    static int NajdiNasobok(int p, double a, double b);
    // The triangular form, then the signed product of its diagonal.
    double Determinant();

    // ---- Gaussian and Jordan elimination, inverse, transpose -----------------
    void GEM();
    bool ZmenVeduciPrvokGEM(int a, int b);
    void ZjednodusRiadky(int n);
    static double NajdiDelitela(double x, double y);
    int HodnostNerozsirenej() const;
    // HodnostNerozsirenej, told to the sink as a conclusion.
    int Hodnost();
    // False when it stopped at a zero pivot.
    bool JEM();
    // The n x n matrix widened by the unit matrix and eliminated; true when the
    // inverse exists, and then the columns n+1..2n of A hold it. The counts and
    // the widening are put back to n x n before it returns.
    bool Inverzna();
    // A := the transpose of Z, whose PocetRiadkov x PocetStlpcov block is read;
    // the counts are exchanged afterwards.
    void Transponuj(const TMatica& Z);

    // ---- calculator --------------------------------------------------------
    // Every entry of the block with the constant k. A residue division
    // multiplies by the inverse element of k instead. Computed aside and
    // committed whole, so that a fault leaves A as it was.
    void SKonstantou(TOperacia op, double k);
    // A := X (op) Y for Sucet, Rozdiel (PocetRiadkov x PocetStlpcov) and Sucin
    // (X is PocetRiadkov x n, Y is n x PocetStlpcov).
    void DveMatice(TOperacia op, const TMatica& X, const TMatica& Y, int n);

    // ---- elementary operations of the tool window ----------------------------
    void VynasobRiadok(int r, double x);
    void PripocitajNasobokRiadku(int ciel, double x, int zdroj);
    void VynasobStlpec(int s, double x);
    void PripocitajNasobokStlpca(int ciel, double x, int zdroj);

private:
    struct NezmeneneRiadky;

    // Inline, so that a step is built where it is told: the routines tell one
    // for nearly every row they touch.
    TKrok Novy(TDruhKroku druh) const {
        TKrok k;
        k.Druh = druh;
        k.Mod = Mod;
        return k;
    }
    void Povedz(TKrok& krok) const {
        krok.Matica = &A;
        krok.Riadkov = PocetRiadkov;
        krok.Stlpcov = PocetStlpcov;
        krok.Rozsirena = RozsirenaMatica;
        Kroky.Krok(krok);
    }
    // Row ciel += t * row zdroj over columns od..PocetStlpcov, rounded once per
    // entry, and reduced modulo p when zmodulovat.
    void PridajNasobok(int ciel, double t, int zdroj, int od, bool zmodulovat);
    // The row addition of an elimination, with its step: the multiplier t came
    // from the pivot (zdroj, stlpec).
    void Eliminuj(int ciel, double t, int zdroj, int stlpec, bool zmodulovat);
    void Zjednodus(int n, NezmeneneRiadky* pamat);
    // The triangular form without its conclusion.
    void Redukuj();
};

} // namespace zorvik
