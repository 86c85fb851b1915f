// The step report's sink: it keeps every step of what the step log shows now,
// with what each operation read as typed. The report is built from them on
// demand (postup/Zostavenie.h); keeping the steps needs no exact arithmetic.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Uprava.h"

namespace zorvik {

// One step as it was told, with what the exact run needs besides it.
struct TZaznamKroku {
    TKrok Krok; // its pointers are cleared; the matrices are below
    TMatica Po; // the matrix after the step
    // The step begins an operation (its start, or the "=" of two matrices):
    // what it read as typed, and what it was asked to do.
    bool NovyUsek = false;
    TVstup Vstup;
    TZadanieT<double> Zadanie;
    // A two-matrix operation's operands as values.
    TMatica ZdrojA{}, ZdrojB{};
};

class TZberPostupu final {
public:
    // Keeping steps costs a copy of the matrix per step: off until a report
    // can be shown (the windows and the driver switch it on).
    bool Zapnuty = false;

    // A step of the log; log is the number of times the step log has been
    // cleared, so that a cleared log starts a new report.
    void Krok(const TKrok& krok, std::uint64_t log) {
        if (Zapnuty) Zapis(krok, log);
    }

    const std::vector<TZaznamKroku>& Zaznamy() const { return Kroky; }
    // Whether the steps kept are what the log shows: it has not been cleared since.
    bool Zobrazuje(std::uint64_t log) const { return !Kroky.empty() && log == Generacia; }
    // Bumped by every step, so that a window knows when to rebuild; and by
    // every new start, so that a builder knows when to start over.
    std::uint64_t Revizia() const { return Pocet; }
    std::uint64_t Zaciatky() const { return Vymazania; }

private:
    void Zapis(const TKrok& krok, std::uint64_t log);

    std::vector<TZaznamKroku> Kroky;
    std::uint64_t Generacia = ~std::uint64_t{0};
    std::uint64_t Pocet = 0, Vymazania = 0;
};

} // namespace zorvik
