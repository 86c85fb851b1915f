// The step report's sink: it keeps every step of what the step log shows now,
// with the exact values of the texts the operation read, and builds the
// report from them on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Krok.h"
#include "postup/Postup.h"
#include "postup/Zlomok.h"
#include "workspace/Matica.h"

namespace zorvik {

class TForm1;
struct TEdit;

// One step as it was told, with what the replay needs besides it.
struct TZaznamKroku {
    TKrok Krok; // its matrix pointers are cleared; the matrix is below
    TMatica Po; // the matrix after the step
    // The step begins an operation that read the grid: the exact values of
    // the block it read.
    bool NovyUsek = false;
    std::vector<TZlomok> Start;
    int StartRiadkov = 0, StartStlpcov = 0;
    // The operands of a two-matrix operation, row by row.
    std::vector<TZlomok> A, B;
    TZlomok Cislo;         // the user's k or X, exactly
    std::string CisloText; // the divisor of a row simplification as the log prints it
};

class TZberPostupu final : public IKroky {
public:
    // poleX: the tool window's field X, whose text is the exact factor of its
    // row and column operations.
    explicit TZberPostupu(const TForm1& form, const TEdit* poleX = nullptr) : Form(form), PoleX(poleX) {}
    void Krok(const TKrok& krok) override;

    // The report of what the step log shows now.
    TPostup Postup() const;
    const std::vector<TZaznamKroku>& Zaznamy() const { return Kroky; }
    // Bumped by every step, so that a window knows when to rebuild.
    std::uint64_t Revizia() const { return Pocet; }

private:
    const TForm1& Form;
    const TEdit* PoleX;
    std::vector<TZaznamKroku> Kroky;
    std::uint64_t Generacia = ~std::uint64_t{0}; // the log's Clears() of the steps kept
    std::uint64_t Citania = 0;                   // the grid reads seen so far
    std::uint64_t Pocet = 0;
    TZlomok Konstanta; // k of the operation with a constant under way
};

} // namespace zorvik
