// The step report's sink: it keeps every step of what the step log shows now,
// with the texts the operation read. The report is built from them on demand
// (postup/Zostavenie.h), in exact arithmetic; keeping the steps needs none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Krok.h"
#include "postup/Postup.h"
#include "zaklad/Matica.h"

namespace zorvik {

class TForm1;
struct TEdit;

// One step as it was told, with what the replay needs besides it. What it
// read is kept as text; the exact values are made when a report is built.
struct TZaznamKroku {
    TKrok Krok; // its matrix pointers are cleared; the matrix is below
    TMatica Po; // the matrix after the step
    // The step begins an operation that read the grid: the texts of the block
    // it read.
    bool NovyUsek = false;
    int StartRiadkov = 0, StartStlpcov = 0;
    std::vector<std::string> StartTexty;
    // A two-matrix operation: the first operand's values (its texts are kept by
    // the step of the operator key, if it is still here) and the second's texts.
    TMatica ZdrojA{};
    std::vector<std::string> TextyB;
    // The user's k or X as typed.
    std::string TextCisla;
    std::string CisloText; // the divisor of a row simplification as the log prints it
};

class TZberPostupu final : public IKroky {
public:
    // poleX: the tool window's field X, whose text is the exact factor of its
    // row and column operations.
    explicit TZberPostupu(const TForm1& form, const TEdit* poleX = nullptr) : Form(form), PoleX(poleX) {}
    void Krok(const TKrok& krok) override;

    const std::vector<TZaznamKroku>& Zaznamy() const { return Kroky; }
    const TForm1& Formular() const { return Form; }
    // Whether the log still shows the steps kept: it has not been cleared since.
    bool PlatnyLog() const;
    // Bumped by every step, so that a window knows when to rebuild.
    std::uint64_t Revizia() const { return Pocet; }

private:
    const TForm1& Form;
    const TEdit* PoleX;
    std::vector<TZaznamKroku> Kroky;
    std::uint64_t Generacia = ~std::uint64_t{0}; // the log's Clears() of the steps kept
    std::uint64_t Citania = 0;                   // the grid reads seen so far
    std::uint64_t Pocet = 0;
    std::string Konstanta; // k of the operation with a constant under way, as typed
};

} // namespace zorvik
