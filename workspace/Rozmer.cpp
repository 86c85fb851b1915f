// The dimension spinners, their displays and the grid's shape.
#include <algorithm>
#include <string>

#include "workspace/Form1.h"

namespace zorvik {

void TForm1::ZmenRozmer(int rows, int columns) {
    MeniRozmer = true;
    UpDown2.Position = rows;
    Edit2.Text = std::to_string(rows);
    StringGrid1.SetRowCount(rows);
    UpDown3.Position = columns;
    Edit3.Text = std::to_string(columns);
    StringGrid1.SetColCount(columns);
    Edit1.Enabled = rows == columns;
    const int m = std::min(rows, columns);
    Edit1.Text = std::to_string(m);
    UpDown1.Position = m;
    MeniRozmer = false;
}

bool TForm1::UpDown1Changing() {
    // Degree and rows are fixed while any two-matrix operation awaits its
    // second operand; the changes made by ZmenRozmer itself pass.
    if (CakajucaOperacia != TCakajucaOperacia::Ziadna && !MeniRozmer) {
        Pipni();
        return false;
    }
    return true;
}

bool TForm1::UpDown3Changing() {
    // A pending multiplication leaves the column count free.
    if ((CakajucaOperacia == TCakajucaOperacia::Sucet || CakajucaOperacia == TCakajucaOperacia::Rozdiel) &&
        !MeniRozmer) {
        Pipni();
        return false;
    }
    return true;
}

void TForm1::UpDown1Click(Smer) {
    const int n = UpDown1.Position;
    PocetRiadkov = n;
    PocetStlpcov = n;
    ZmenRozmer(n, n);
}

void TForm1::UpDown2Click(Smer) {
    PocetRiadkov = UpDown2.Position;
    ZmenRozmer(PocetRiadkov, PocetStlpcov);
    UpDown3.Min = UpDown2.Position == 1 ? 2 : 1;
}

void TForm1::UpDown3Click(Smer) {
    PocetStlpcov = UpDown3.Position;
    ZmenRozmer(PocetRiadkov, PocetStlpcov);
    UpDown2.Min = UpDown3.Position == 1 ? 2 : 1;
}

void TForm1::KlikSpinner(int index, Smer Button) {
    TUpDown* spinner = nullptr;
    switch (index) {
    case 1:
        spinner = &UpDown1;
        break;
    case 2:
        spinner = &UpDown2;
        break;
    case 3:
        spinner = &UpDown3;
        break;
    case 4:
        spinner = &UpDown4;
        break;
    default:
        return;
    }
    if (!spinner->Enabled) return;

    const bool povolene = index == 1 || index == 2 ? UpDown1Changing() : index == 3 ? UpDown3Changing() : true;
    if (!povolene) return;

    // One step, kept within Min..Max. A position that an operation left below
    // Min comes back to Min, so that the degree spinner cannot make a 1 x 1
    // matrix out of a single row or column. At the end of the range the
    // spinner does not move, and a spinner that has not moved reports no click.
    const int krok = Button == Smer::Up ? 1 : -1;
    const int novaPozicia = std::clamp(spinner->Position + krok, spinner->Min, spinner->Max);
    if (novaPozicia == spinner->Position) return;
    spinner->Position = novaPozicia;

    switch (index) {
    case 1:
        UpDown1Click(Button);
        break;
    case 2:
        UpDown2Click(Button);
        break;
    case 3:
        UpDown3Click(Button);
        break;
    default:
        UpDown4Click(Button);
        break;
    }
}

} // namespace zorvik
