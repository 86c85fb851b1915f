// The step report: the matrix an operation read, then every step with the
// log lines that belong to it and the matrix after it, as the grid writes it
// and as exact fractions, with a note where rounding changed the procedure.
// It is a plain model: the window, the driver and the exports render it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Riesenie.h"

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

// What the operation concludes, exactly: the solution of the system after GEM
// or JEM, whether the inverse exists, the determinant. Values are exact
// texts: reduced fractions, or residues in residue mode.
struct TZaverPostupu {
    enum class TDruh { Sustava, Inverzna, Determinant };
    TDruh Druh = TDruh::Sustava;
    // A system in Neznamych unknowns, as TRiesenieT says.
    TDruhRiesenia Riesenie = TDruhRiesenia::Ziadne;
    int Hodnost = 0, HodnostRozsirenej = 0, Neznamych = 0;
    std::vector<int> Volne;
    std::vector<std::string> Partikularne;
    std::vector<std::vector<std::string>> Baza;
    int Spor = 0;
    // The inverse: whether it exists (Hodnost is then the rank of the matrix).
    bool Existuje = false;
    // The determinant.
    std::string Hodnota;
    // The conclusion as the window shows it, line by line.
    std::vector<std::string> Riadky;

    friend bool operator==(const TZaverPostupu&, const TZaverPostupu&) = default;
};

struct TPostup {
    bool Zvysky = false;
    // A deque: entries added at the end leave those before in place, so that
    // a view of the report keeps its hold on them while the log grows.
    std::deque<TPolozkaPostupu> Kroky;
    // After GEM, JEM or the inverse, the report's own steps that finish the
    // reduction exactly (Gauss-Jordan to the reduced row echelon form), when
    // the program's result is not in that form yet.
    std::deque<TPolozkaPostupu> Pokracovanie;
    std::optional<TZaverPostupu> Zaver;
    // Where the exact procedure ends elsewhere than the rounded one: what it
    // concludes, and the matrix it ends with.
    std::optional<std::string> Presne;
    std::optional<TTextyMatice> PresnaMatica;
    int PresnaCiara = 0;

    friend bool operator==(const TPostup&, const TPostup&) = default;
};

} // namespace zorvik
