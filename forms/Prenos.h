// Matrices in and out: pasting a value or a block, copying the matrix and the
// step log, opening and saving files. A model over the main window's; every
// refusal is a box that says what and where, and leaves the grid as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/Form1.h"

namespace zorvik {

// The box of a save that did not happen (nothing when it did), under the
// caption given: what stands at the path, or why the system refused.
void OdmietnutyZapis(TForm1& form1, std::string_view nadpis, std::string_view cesta, const TZapisSuboru& zapis);

class TPrenos {
public:
    explicit TPrenos(TForm1& form1) : Form1(form1) {}

    TForm1& Form1;

    // A file or a pasted text larger than this is no matrix of at most 7 x 8 values.
    static constexpr std::size_t NajvacsiSubor = 64 * 1024;

    // Ctrl+V in the grid. A block pasted at the first cell gives the matrix its
    // shape, as an opened file does; from another cell it fills the grid and
    // enlarges the matrix where it needs more rows or columns. A dimension
    // that a pending two-matrix operation fixes stays as it is. A single value
    // replaces the selected part of the current cell's text (pred and za are
    // the parts around it); it lands when the cell then holds a number of at
    // most 8 characters. Answers whether the grid changed.
    bool VlozDoMriezky(std::string_view text, std::string_view pred = {}, std::string_view za = {});
    // Ctrl+V in an edit field: only a single value, on the same terms, within
    // the field's own length.
    bool VlozDoPola(TEdit& pole, std::string_view text, std::string_view pred = {}, std::string_view za = {});

    struct TKopia {
        std::string Text; // tab-separated lines
        std::string Html; // a table
    };
    // What Ctrl+C in the grid copies: the matrix block as the grid shows it.
    TKopia Kopiruj() const;
    // The block as LaTeX; after GEM or JEM, with the bar of the augmented matrix.
    std::string KopirujLatex() const;
    // Lines of the step log by their indices, or all of them when none is
    // given, each ended by "\n".
    std::string KopirujPostup(const std::vector<int>& riadky = {}) const;

    // "Otvoriť maticu...": CSV when the name ends in .csv, else the plain
    // text of a pasted block. The matrix takes the file's shape.
    void OtvorMaticu(std::string_view cesta);
    // Before "Uložiť maticu..." asks for a name: the grid must hold what an
    // operation accepts, or the operation's box says where it does not.
    bool OverMaticuNaUlozenie();
    // "Uložiť maticu...": the grid as every operation reads it, then CSV or
    // tab-separated lines as the name says.
    void UlozMaticu(std::string_view cesta);
    // "Uložiť postup...": the step log as UTF-8 text.
    void UlozPostup(std::string_view cesta);

private:
    // The undo copy of the grid being overwritten, as the generator takes it:
    // only a grid that holds a valid matrix gives one. The current cell stays.
    void UlozZalohuTicho();
    void Zapis(const std::vector<std::vector<std::string>>& texty, int riadok, int stlpec);
};

} // namespace zorvik
