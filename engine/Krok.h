// What the routines of the engine tell about their work: one TKrok per step,
// handed to a step sink (IKroky) as data. The step log, the step report, the
// benchmark's bare run and the unit tests are all sinks; none of them has to
// parse a sentence, and a sink that does nothing leaves only the cost of
// filling a few fields.
//
// A step is told after it has been done: Matica points at the matrix after the
// step (the routine's own matrix, valid only during the call), with the rows
// and columns that the routine was working on at that moment. Row and column
// numbers are 1-based, as everywhere in the program; 0 means "not used".
//
// The kinds, and the fields each one fills (besides Druh, Mod and the matrix):
//
//   Zaciatok            The matrix as the operation read it, before any step.
//                       Operacia says which operation; for the operations with
//                       k also Konstanta, and in residue mode Doplnok (p - k, of
//                       a subtraction) or InverznyPrvok (of a division).
//   Faza                A phase of a longer procedure begins (Faza says which):
//                       JEM's Gaussian and Jordan halves, the inverse's two
//                       halves. Changes nothing.
//   KrokEliminacie      Elimination step Cislo (the pivot position Cislo,Cislo)
//                       opens. Changes nothing; the sentences of its pivot
//                       choice and row additions follow.
//   VymenaRiadkov       Rows Riadok and Riadok2 changed places over columns
//                       1..Stlpcov; the determinant's sign was negated.
//   VymenaStlpcov       Columns Stlpec and Stlpec2 changed places over rows
//                       1..Riadkov; the sign was negated.
//   NiePotrebne         The triangular form's pivot search found the block from
//                       (Cislo, Cislo) on entirely zero: the reduction ends.
//   PripocitanieRiadku  Row Riadok += Nasobitel x row Riadok2, over columns
//                       OdStlpca..DoStlpca, each entry formed in extended
//                       precision and rounded once. Unless Elementarna, the
//                       multiplier came from the pivot (PivotRiadok, PivotStlpec)
//                       and the entry (Riadok, PivotStlpec): in real mode
//                       -(entry / pivot) rounded to a double; in residue mode,
//                       where Zmodulovane, the t in 0..p-1 with t x pivot +
//                       entry = 0 (mod p), and each new entry was reduced
//                       modulo p. JEM's clearing above the pivots uses the real
//                       formula in both modes and leaves its entries unreduced
//                       (Zmodulovane false); they are reduced when shown.
//   DelenieRiadku       Row simplification: row Riadok /= Delitel over columns
//                       OdStlpca..DoStlpca (1..n), the common divisor that
//                       NajdiDelitela found on the four-decimal magnitudes.
//   NasobenieRiadku     Row Riadok *= Nasobitel over columns OdStlpca..DoStlpca.
//                       From JEM (not Elementarna): Nasobitel is 1 / pivot
//                       rounded to a double, or in residue mode the inverse of
//                       the pivot modulo p, the pivot at (PivotRiadok,
//                       PivotStlpec); Zmodulovane says whether entries were
//                       reduced. From the tool window: X given by the user.
//   NasobenieStlpca     Tool window: column Stlpec *= Nasobitel over rows
//                       OdRiadku..DoRiadku.
//   PripocitanieStlpca  Tool window: column Stlpec += Nasobitel x column
//                       Stlpec2 over rows OdRiadku..DoRiadku.
//   NulovyPivot         JEM met a zero on the diagonal at (Cislo, Cislo) and
//                       stopped: later rows are not scaled, nothing is cleared.
//   Rozsirenie          The inverse widened the n x n matrix (n = Cislo) by the
//                       unit matrix: columns n+1..2n now hold I, Stlpcov is 2n
//                       and Rozsirena is set.
//   Hodnost             Conclusion: Cislo rows have a non-zero coefficient part
//                       (HodnostNerozsirenej over columns 1..Stlpcov-1). After
//                       GEM and JEM it decides the box over the grid; in the
//                       inverse (Rozsirena, counted over the left half) it is
//                       the singularity test.
//   Singularna          Conclusion of the inverse: no inverse exists (the rank
//                       test failed, or JEM stopped at a zero pivot).
//   Inverzna            Conclusion of the inverse: the right half of the widened
//                       matrix (columns n+1..2n, n = Riadkov) is the inverse.
//   Znamienko           Conclusion of the triangular form: Cislo is the
//                       determinant's sign factor, +1 or -1.
//   Determinant         Conclusion: the determinant Hodnota, the rounded product
//                       of the diagonal of the triangular Matica times Cislo
//                       (the sign factor).
//   Transponovanie      Matica (Riadkov x Stlpcov) is the transpose of Zdroj,
//                       which has Stlpcov rows and Riadkov columns.
//   Konstanta           Every entry of the block changed by k (Operacia, the
//                       constant Konstanta; a residue division multiplied by
//                       InverznyPrvok instead).
//   DveMatice           Matica is Zdroj (op) Zdroj2, Operacia Sucet, Rozdiel or
//                       Sucin, Riadkov x Stlpcov; for a product Cislo is the
//                       shared dimension n (Zdroj is Riadkov x n, Zdroj2 n x
//                       Stlpcov). Every entry is formed in extended precision
//                       and rounded once; a product's running sum is rounded
//                       after each addition, k = 1..n in order.
//
// This header only grows: kinds and fields are added, never renamed or removed.
#pragma once

#include <cstdint>

#include "zaklad/Matica.h"

namespace zorvik {

enum class TDruhKroku : std::uint8_t {
    Zaciatok,
    Faza,
    KrokEliminacie,
    VymenaRiadkov,
    VymenaStlpcov,
    NiePotrebne,
    PripocitanieRiadku,
    DelenieRiadku,
    NasobenieRiadku,
    NasobenieStlpca,
    PripocitanieStlpca,
    NulovyPivot,
    Rozsirenie,
    Hodnost,
    Singularna,
    Inverzna,
    Znamienko,
    Determinant,
    Transponovanie,
    Konstanta,
    DveMatice,
};

// The operation a step belongs to.
enum class TOperacia : std::uint8_t {
    Ziadna,
    Trojuholnik,
    Determinant,
    GEM,
    JEM,
    Inverzna,
    Transponovana,
    PricitanieKonstanty,
    OdcitanieKonstanty,
    NasobenieKonstantou,
    DelenieKonstantou,
    Sucet,
    Rozdiel,
    Sucin,
    Elementarne, // the tool window's single row and column operations
};

enum class TFaza : std::uint8_t {
    Ziadna,
    JEMTrojuholnikova, // "Úprava na trojuhlníkovú maticu:"
    JEMJednotkova,     // "Úprava na jednotkovú maticu:"
    InverznaTrojuholnikova,
    InverznaJednotkova,
};

struct TKrok {
    TDruhKroku Druh{};
    TOperacia Operacia = TOperacia::Ziadna;
    TFaza Faza = TFaza::Ziadna;
    Rezim Mod{};

    // The rows and columns involved.
    int Riadok = 0, Riadok2 = 0;
    int Stlpec = 0, Stlpec2 = 0;
    int PivotRiadok = 0, PivotStlpec = 0;
    int OdStlpca = 0, DoStlpca = 0; // columns a row operation ran over
    int OdRiadku = 0, DoRiadku = 0; // rows a column operation ran over

    // The numbers used.
    double Nasobitel = 0;     // multiplier of an addition, factor of a multiplication
    double Delitel = 0;       // divisor of a row simplification
    double Konstanta = 0;     // k of an operation with a constant
    double Hodnota = 0;       // the determinant
    int Doplnok = 0;          // p - k of a residue subtraction
    int InverznyPrvok = 0;    // the inverse of k of a residue division
    int Cislo = 0;            // step number, rank, sign, degree: see the kind
    bool Zmodulovane = false; // the new entries were reduced modulo p
    bool Elementarna = false; // an operation the user chose in the tool window

    // The matrix after the step, with the block the routine was working on.
    const TMatica* Matica = nullptr;
    int Riadkov = 0, Stlpcov = 0;
    bool Rozsirena = false; // the inverse's widened [A | I]

    // Operands of a transpose or a two-matrix operation.
    const TMatica* Zdroj = nullptr;
    const TMatica* Zdroj2 = nullptr;
};

// The step sink. Called once per step, in the order of the work.
class IKroky {
public:
    virtual ~IKroky() = default;
    virtual void Krok(const TKrok& krok) = 0;
};

// The sink that listens to nothing: the bare run of the benchmark.
class TZiadneKroky final : public IKroky {
public:
    void Krok(const TKrok&) override {}
};

} // namespace zorvik
