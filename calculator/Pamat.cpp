// The memory slot, the one level of undo and the clearing of the grid.
#include <algorithm>

#include "calculator/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

void TForm1::BtnMSClick() {
    // A failed read leaves the memory, its shape and BtnMR as they were.
    if (!NacitajMaticu(Pamat, true)) return;
    PamatRiadkov = PocetRiadkov;
    PamatStlpcov = PocetStlpcov;
    BtnMR.Enabled = true;
}

void TForm1::BtnMRClick() {
    // Nothing stored yet: the key is disabled then, and a recall of no shape
    // would leave the grid without rows or columns.
    if (PamatRiadkov < 1 || PamatStlpcov < 1) return;
    const bool inyRozmer = PamatRiadkov != PocetRiadkov || PamatStlpcov != PocetStlpcov;
    // While an operation is pending the grid's shape is the one the second
    // operand must have, so the memory cannot reshape it.
    if (CakajucaOperacia != TCakajucaOperacia::Ziadna && inyRozmer) {
        Sprava(Ikona::Warning, TextyKalkulacky::PamatNadpis, TextyKalkulacky::PamatZlyRozmer);
        return;
    }
    if (inyRozmer) {
        PocetRiadkov = PamatRiadkov;
        PocetStlpcov = PamatStlpcov;
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
    }
    VypisMaticu(Pamat);
}

void TForm1::BtnSpatClick() {
    // No copy saved yet: the key is disabled then, and a copy of no shape
    // would leave the grid without rows or columns.
    if (ZalohaRiadkov < 1 || ZalohaStlpcov < 1) return;
    PocetRiadkov = ZalohaRiadkov;
    PocetStlpcov = ZalohaStlpcov;
    ZmenRozmer(PocetRiadkov, PocetStlpcov);
    // The texts the copy was read from, as they were typed; their rounded
    // number text would lose digits that the user gave.
    const bool sTextami = static_cast<int>(ZalohaTexty.size()) == ZalohaRiadkov &&
                          std::all_of(ZalohaTexty.begin(), ZalohaTexty.end(), [&](const auto& riadok) {
                              return static_cast<int>(riadok.size()) == ZalohaStlpcov;
                          });
    if (sTextami) {
        for (int r = 0; r < ZalohaRiadkov; ++r)
            for (int c = 0; c < ZalohaStlpcov; ++c)
                StringGrid1.SetCell(c, r, ZalohaTexty[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    } else {
        VypisMaticu(Zaloha);
    }
    ListBox1.Clear();
    BtnSpat.Enabled = false;
    CakajucaOperacia = TCakajucaOperacia::Ziadna;
}

void TForm1::BtnCEClick() {
    for (int r = 0; r < MaxRiadkov; ++r)
        for (int c = 0; c < MaxStlpcov; ++c)
            StringGrid1.SetCell(c, r, {});
}

} // namespace zorvik
