// The step report: the matrix an operation read, then every step with the
// log lines that belong to it and the matrix after it, as the grid writes it
// and as exact fractions, with a note where rounding changed the procedure.
// It is a plain model: the window, the driver and the exports render it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvik {

using TTextyMatice = std::vector<std::vector<std::string>>;

struct TPolozkaPostupu {
    // The step-log lines of this step, as the log shows them; in LogZlomky the
    // same lines with the numbers of the step's sentence as exact fractions
    // (empty when the fractions have stopped or in residue mode).
    std::vector<std::string> Log;
    std::vector<std::string> LogZlomky;
    // The matrix after the step, the whole widened or augmented width.
    TTextyMatice Matica;
    std::optional<TTextyMatice> Zlomky;
    // The augmenting bar stands after this column (0: none).
    int Ciara = 0;
    // What the step changed, 1-based, and its pivot (0: none).
    std::vector<int> ZmeneneRiadky, ZmeneneStlpce;
    int PivotRiadok = 0, PivotStlpec = 0;
    std::optional<std::string> Poznamka;

    friend bool operator==(const TPolozkaPostupu&, const TPolozkaPostupu&) = default;
};

struct TPostup {
    bool Zvysky = false;
    std::vector<TPolozkaPostupu> Kroky;
    // Where the exact procedure ends elsewhere than the rounded one: what it
    // concludes, and the matrix it ends with.
    std::optional<std::string> Presne;
    std::optional<TTextyMatice> PresnaMatica;
    int PresnaCiara = 0;

    friend bool operator==(const TPostup&, const TPostup&) = default;
};

} // namespace zorvik
