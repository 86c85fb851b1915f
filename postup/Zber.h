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

// One step as it was told, with what the replay needs besides it.
struct TZaznamKroku {
    TKrok Krok;                   // its matrix pointers are cleared; the matrices are below
    TMatica Po;                   // the matrix after the step
    std::vector<std::string> Log; // the log lines written since the step before
    std::string CisloText;        // its multiplier or divisor as the log prints it
    // Exact inputs: the matrix read (Zaciatok), the operands (Transponovanie,
    // DveMatice), the user's k or X.
    std::vector<TZlomok> Vstup, Vstup2;
    TZlomok Cislo;
};

// Exact values of the block of M: each entry is the value of the text at its
// grid position when that text reads to exactly this real, else the real's
// own binary value.
std::vector<TZlomok> PresnaMatica(const TForm1& F, const TMatica& M, int riadkov, int stlpcov);

class TZberPostupu final : public IKroky {
public:
    explicit TZberPostupu(const TForm1& form) : Form(form) {}
    void Krok(const TKrok& krok) override;

    // The report of what the step log shows now.
    TPostup Postup() const;
    const std::vector<TZaznamKroku>& Zaznamy() const { return Kroky; }
    // Bumped by every step, so that a window knows when to rebuild.
    std::uint64_t Revizia() const { return Pocet; }

private:
    const TForm1& Form;
    std::vector<TZaznamKroku> Kroky;
    std::uint64_t Generacia = ~std::uint64_t{0}; // the log's Clears() of the steps kept
    std::size_t Pozicia = 0;                     // log lines already given to a step
    std::uint64_t Pocet = 0;
    TZlomok Konstanta; // k of the operation with a constant under way
};

} // namespace zorvik
