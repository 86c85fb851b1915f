// What the routines of the engine tell about their work: one step per action,
// handed to a step sink as data. The step log, the step report, the exact
// run, the benchmark's bare run and the unit tests are all sinks; none of them
// has to parse a sentence, and a sink that does nothing leaves only the cost
// of filling a few fields.
//
// A step is told after it has been done: Matica points at the matrix after the
// step (the routine's own matrix, valid only during the call), with the rows
// and columns that the routine was working on at that moment. Row and column
// numbers are 1-based, as everywhere in the program; 0 means "not used". The
// numbers of a step are elements of the arithmetic the routine ran over: reals
// for the program's own runs, exact values for the report's.
//
// The kinds, and the fields each one fills (besides Druh, Mod and the matrix),
// are listed at TDruhKroku; what each changes is Vlastnosti(druh) below it.
// This header only grows: kinds and fields are added, never renamed or removed.
// No switch over the kinds has a default, so that a new kind is handled by
// every consumer before it builds (-Werror=switch).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zaklad/Matica.h"

namespace zorvik {

enum class TDruhKroku : std::uint8_t {
    // The matrix as the operation read it, before any step. Operacia says which
    // operation, Zadanie what it needs besides its matrix, Vstup what it read as
    // typed; for the operations with k also
    // Konstanta, and in residue mode Doplnok (p - k, of a subtraction) or
    // InverznyPrvok (of a division). Nadpis: the operation writes its heading
    // (the tool window's operations write theirs only into an empty log).
    Zaciatok,
    // A phase of a longer procedure begins (Faza says which): JEM's Gaussian and
    // Jordan halves, the inverse's two halves.
    Faza,
    // Elimination step Cislo (the pivot position Cislo,Cislo) opens; the steps
    // of its pivot choice and row additions follow.
    KrokEliminacie,
    // Rows Riadok and Riadok2 changed places over columns 1..Stlpcov; the
    // determinant's sign was negated.
    VymenaRiadkov,
    // Columns Stlpec and Stlpec2 changed places over rows 1..Riadkov; the sign
    // was negated.
    VymenaStlpcov,
    // The triangular form's pivot search found the block from (Cislo, Cislo) on
    // entirely zero: the reduction ends.
    NiePotrebne,
    // Row Riadok += Nasobitel x row Riadok2, over columns OdStlpca..DoStlpca,
    // each entry formed once. Unless Elementarna, the multiplier came from the
    // pivot (PivotRiadok, PivotStlpec) and the entry (Riadok, PivotStlpec).
    // Zmodulovane: each new entry was reduced modulo p (JEM's clearing above the
    // pivots leaves its entries unreduced; they are reduced when shown).
    PripocitanieRiadku,
    // Row simplification: row Riadok /= Delitel over columns OdStlpca..DoStlpca,
    // the common divisor of the row's entries on their four-decimal magnitudes.
    DelenieRiadku,
    // Row Riadok *= Nasobitel over columns OdStlpca..DoStlpca. From JEM (not
    // Elementarna): Nasobitel makes the pivot (PivotRiadok, PivotStlpec) 1.
    // From the tool window: X given by the user.
    NasobenieRiadku,
    // Tool window: column Stlpec *= Nasobitel over rows OdRiadku..DoRiadku.
    NasobenieStlpca,
    // Tool window: column Stlpec += Nasobitel x column Stlpec2 over rows
    // OdRiadku..DoRiadku.
    PripocitanieStlpca,
    // JEM met a zero on the diagonal at (Cislo, Cislo) and stopped: later rows
    // are not scaled, nothing is cleared.
    NulovyPivot,
    // The inverse widened the n x n matrix (n = Cislo) by the unit matrix:
    // columns n+1..2n now hold I, Stlpcov is 2n and Rozsirena is set.
    Rozsirenie,
    // Conclusion: Cislo rows have a non-zero coefficient part (columns
    // 1..Stlpcov-1). After GEM and JEM it decides the box over the grid; in the
    // inverse (Rozsirena, counted over the left half) it is the singularity test.
    Hodnost,
    // Conclusion of the inverse: no inverse exists (the rank test failed, or JEM
    // stopped at a zero pivot).
    Singularna,
    // Conclusion of the inverse: the right half of the widened matrix (columns
    // n+1..2n, n = Riadkov) is the inverse.
    Inverzna,
    // Conclusion of the triangular form: Cislo is the determinant's sign, +1 or -1.
    Znamienko,
    // Conclusion: the determinant Hodnota, the product of the diagonal of the
    // triangular Matica times Cislo (the sign factor).
    Determinant,
    // Matica (Riadkov x Stlpcov) is the transpose of Zdroj, which has Stlpcov
    // rows and Riadkov columns.
    Transponovanie,
    // Every entry of the block changed by k (Operacia, the constant Konstanta;
    // a residue division multiplied by InverznyPrvok instead).
    Konstanta,
    // Matica is Zdroj (op) Zdroj2, Operacia Sucet, Rozdiel or Sucin, Riadkov x
    // Stlpcov; for a product Cislo is the shared dimension n (Zdroj is Riadkov x
    // n, Zdroj2 n x Stlpcov). Vstup: the second operand as typed. A product's
    // running sum is rounded after each addition, k = 1..n in order.
    DveMatice,
};

// What a kind of step does to the matrix: which rows or columns it changes,
// as the report highlights them.
enum class TZmena : std::uint8_t {
    Ziadna,        // changes nothing
    Riadok,        // row Riadok
    DvaRiadky,     // rows Riadok and Riadok2
    Stlpec,        // column Stlpec
    DvaStlpce,     // columns Stlpec and Stlpec2
    PravaPolovica, // the columns Stlpcov / 2 + 1 .. Stlpcov
    Vsetko,        // every row of the block
};

struct TVlastnostiKroku {
    TZmena Zmena;
    // A conclusion tells a result of the procedure; it is no step of it.
    bool Zaver;
};

constexpr TVlastnostiKroku Vlastnosti(TDruhKroku d) {
    switch (d) {
    case TDruhKroku::Zaciatok:
    case TDruhKroku::Faza:
    case TDruhKroku::KrokEliminacie:
    case TDruhKroku::NiePotrebne:
    case TDruhKroku::NulovyPivot:
        return {TZmena::Ziadna, false};
    case TDruhKroku::Hodnost:
    case TDruhKroku::Singularna:
    case TDruhKroku::Inverzna:
    case TDruhKroku::Znamienko:
    case TDruhKroku::Determinant:
        return {TZmena::Ziadna, true};
    case TDruhKroku::VymenaRiadkov:
        return {TZmena::DvaRiadky, false};
    case TDruhKroku::VymenaStlpcov:
        return {TZmena::DvaStlpce, false};
    case TDruhKroku::PripocitanieRiadku:
    case TDruhKroku::DelenieRiadku:
    case TDruhKroku::NasobenieRiadku:
        return {TZmena::Riadok, false};
    case TDruhKroku::NasobenieStlpca:
    case TDruhKroku::PripocitanieStlpca:
        return {TZmena::Stlpec, false};
    case TDruhKroku::Rozsirenie:
        return {TZmena::PravaPolovica, false};
    case TDruhKroku::Transponovanie:
    case TDruhKroku::Konstanta:
    case TDruhKroku::DveMatice:
        return {TZmena::Vsetko, false};
    }
    return {TZmena::Ziadna, false};
}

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

// The tool window's six operations, in the order of its radio buttons.
enum class TElementarna : std::uint8_t {
    VymenaRiadkov = 1,
    NasobenieRiadku,
    PripocitanieRiadku,
    VymenaStlpcov,
    NasobenieStlpca,
    PripocitanieStlpca,
};

enum class TFaza : std::uint8_t {
    Ziadna,
    JEMTrojuholnikova, // "Úprava na trojuhlníkovú maticu:"
    JEMJednotkova,     // "Úprava na jednotkovú maticu:"
    InverznaTrojuholnikova,
    InverznaJednotkova,
};

// What an operation read, as the user typed it: the texts of the block, row
// by row, and the k or X it used. A listener that needs more than the values
// (the exact run, which takes "0,1" for 1/10) finds it here and never has to
// look at a control.
struct TVstup {
    int Riadkov = 0, Stlpcov = 0;
    std::vector<std::string> Texty;
    std::string Cislo;
};

// An operation with what it needs besides its matrix: what a step of its
// start carries, so that the operation can be run again on other values.
template <class P> struct TZadanieT {
    TOperacia Operacia = TOperacia::Ziadna;
    P Cislo{};                  // k of the operations with k, X of the tool window
    TElementarna Elementarna{}; // the tool window's operation, on rows or columns A and B
    int A = 0, B = 0;
    bool Nadpis = true; // the operation writes its heading into the log
};

template <class P> struct TKrokT {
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
    P Nasobitel{};            // multiplier of an addition, factor of a multiplication
    P Delitel{};              // divisor of a row simplification
    P Konstanta{};            // k of an operation with a constant
    P Hodnota{};              // the determinant
    int Doplnok = 0;          // p - k of a residue subtraction
    int InverznyPrvok = 0;    // the inverse of k of a residue division
    int Cislo = 0;            // step number, rank, sign, degree: see the kind
    bool Zmodulovane = false; // the new entries were reduced modulo p
    bool Elementarna = false; // an operation the user chose in the tool window
    bool Nadpis = true;       // Zaciatok: the operation writes its heading

    // The matrix after the step, with the block the routine was working on.
    const TMaticaT<P>* Matica = nullptr;
    int Riadkov = 0, Stlpcov = 0;
    bool Rozsirena = false; // the inverse's widened [A | I]

    // Operands of a transpose or a two-matrix operation.
    const TMaticaT<P>* Zdroj = nullptr;
    const TMaticaT<P>* Zdroj2 = nullptr;
    // What the operation read as typed (Zaciatok, DveMatice), or null.
    const TVstup* Vstup = nullptr;
    // Zaciatok: the operation and what it needs besides its matrix.
    const TZadanieT<P>* Zadanie = nullptr;
};

// The step sink. Called once per step, in the order of the work.
template <class P> class IKrokyT {
public:
    virtual ~IKrokyT() = default;
    virtual void Krok(const TKrokT<P>& krok) = 0;
};

// The sink that listens to nothing: the bare run of the benchmark.
template <class P> class TZiadneKrokyT final : public IKrokyT<P> {
public:
    void Krok(const TKrokT<P>&) override {}
};

using TKrok = TKrokT<double>;
using IKroky = IKrokyT<double>;
using TZiadneKroky = TZiadneKrokyT<double>;

} // namespace zorvik
