#include "workspace/Ovladace.h"

namespace zorvik {

void TStringGrid::Zmena() {
    ++Revizia;
    // Lines drawn over the grid describe the texts they were drawn on.
    Ciary.clear();
}

void TStringGrid::SetCell(int col, int row, std::string text) {
    // Writing a cell repaints it, which wipes what was drawn over it, also
    // when the text comes out the same.
    Texty[Index(col, row)] = std::move(text);
    Zmena();
}

bool TStringGrid::ZmenText(int col, int row, std::string text) {
    if (Texty[Index(col, row)] == text) return false;
    SetCell(col, row, std::move(text));
    return true;
}

void TStringGrid::SetRowCount(int n) {
    if (n == Riadkov) return;
    Riadkov = n;
    if (Row >= n) Row = n - 1;
    Zmena();
}

void TStringGrid::SetColCount(int n) {
    if (n == Stlpcov) return;
    Stlpcov = n;
    if (Col >= n) Col = n - 1;
    Zmena();
}

} // namespace zorvik
