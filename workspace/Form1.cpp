/*
 * Builds the window's starting state and provides the steps that the operation handlers share. An
 * operation starts in ZacniOperaciu, which reads the grid into Matica and saves the undo copy. The
 * routine's steps then arrive one by one in TZapisDoLogu::Krok, and VypisMaticu puts the result
 * back into the grid. The typed texts must be taken before that last step, because it overwrites
 * them with rounded numbers. The log's count of clears links the sentences shown to the steps kept
 * for the report.
 */
#include "workspace/Form1.h"

#include <algorithm>

#include "sentences/Vety.h"
#include "workspace/Nastavenia.h"
#include "workspace/Texty.h"

namespace zorvik {

TForm1::TForm1(IPlatforma& platforma) : Platforma(platforma) {
    Edit1 = {"4", false, 0};
    Edit2 = {"4", true, 0};
    Edit3 = {"5", true, 0};
    EditMod = {"5", false, 0};
    // Minimum, maximum, position, enabled. The positions 4, 4, 5 and 5 repeat the texts of the
    // four edits above, so both sets must change together.
    UpDown1 = {2, 7, 4, true};
    UpDown2 = {1, 7, 4, true};
    UpDown3 = {1, 8, 5, true};
    UpDown4 = {2, 97, 5, false};

    BtnVelkost = {std::string(Texty::Zmensit), true, 1};
    BtnSpat = {"Späť", false, 0};
    BtnMR = {"MR", false, 0};
    BtnMS = {"MS", true, 0};
    BtnCE = {"CE", true, 0};
    BtnC = {"C", true, 0};
    Button1 = {"Trojuholník", true, 0};
    BtnTransponovana = {"", true, 0};
    BtnInverzna = {"", true, 0};
    BtnGEM = {"GEM", true, 0};
    BtnJEM = {"JEM", true, 0};
    BtnDeterminant = {"k = det A", true, 0};
    Button6 = {"A + k", true, 1};
    Button7 = {"A - k", true, 2};
    Button8 = {"A x k", true, 3};
    Button9 = {"A / k", true, 4};
    BtnPlus = {"+", true, 1};
    BtnMinus = {"-", true, 2};
    BtnKrat = {"x", true, 3};
    BtnRovnaSa = {"=", true, 0};

    Automatickyeditovahodnoty1.Checked = true;
    StringGrid1.AlwaysShowEditor = true;
    StringGrid1.SetRowCount(4);
    StringGrid1.SetColCount(5);
    // The window shows with the focus on the first control of the Tab order.
    Focus = "BtnVelkost";

    // Takes the counts from the spinner positions, so it must follow their setup; 4 rows and 5
    // columns match the grid's shape set above.
    FormCreate();
}

void TForm1::FormCreate() {
    PocetRiadkov = UpDown2.Position;
    PocetStlpcov = UpDown3.Position;
    RozsirenaMatica = false;
    MeniRozmer = false;
}

void TForm1::BtnVelkostClick() {
    // Tag holds the current size: 1 is the full 850 x 326, 0 the reduced 560 x 218.
    if (BtnVelkost.Tag == 1) {
        ClientWidth = 32 + 523 + 5;
        ClientHeight = 192 + 21 + 5;
        BtnVelkost.Tag = 0;
        BtnVelkost.Caption = Texty::Zvacsit;
    } else {
        ClientWidth = 564 + 281 + 5;
        ClientHeight = 8 + 313 + 5;
        BtnVelkost.Tag = 1;
        BtnVelkost.Caption = Texty::Zmensit;
    }
    DajFokus("StringGrid1");
}

void TForm1::StringGrid1Exit() {
    StringGrid1.Col = 0;
    StringGrid1.Row = 0;
}

void TForm1::Elementrneriadkovopercie1Click() {
    if (Okna) Okna->Elementrneriadkovopercie1Click();
}

void TForm1::generovatMaticuClick() {
    if (Okna) Okna->generovatMaticuClick();
}

void TForm1::Vdynavrchu1Click() {
    Vdynavrchu2.Checked = !Vdynavrchu2.Checked;
    StayOnTop = Vdynavrchu2.Checked;
}

void TForm1::Automatickyeditova1Click() {
    Automatickyeditovahodnoty1.Checked = !Automatickyeditovahodnoty1.Checked;
    StringGrid1.AlwaysShowEditor = Automatickyeditovahodnoty1.Checked;
}

void TForm1::Koniec1Click() {
    // Closing the main window ends the program; the tool windows go with it.
    Visible = false;
    Ended = true;
    if (Okna) Okna->SkryNastroje();
}

void TForm1::Nvod1Click() {
    if (Okna) Okna->Nvod1Click();
}

void TForm1::Podrobnnvodnawebe1Click() { Platforma.OpenUrl(Nastavenia::NavodNaWebe); }

void TForm1::Oprograme1Click() {
    if (Okna) Okna->Oprograme1Click();
}

void TForm1::Sprava(Ikona icon, std::string_view caption, std::string_view text) {
    Platforma.MessageBox(icon, caption, text);
}

void TForm1::Pipni() { Platforma.Beep(); }

void TForm1::DajFokus(std::string_view control) {
    Focus = std::string(control);
    Platforma.Focus(control);
}

void TForm1::UlozZalohu(const TMatica& M) {
    Zaloha = M;
    PotvrdZalohu();
}

// Zaloha must already be filled, and the counts and the grid must still be those it was read with.
// The transpose therefore calls this before swapping the counts: a 4 x 5 matrix is saved as 4 x 5
// although the grid then becomes 5 x 4.
void TForm1::PotvrdZalohu() {
    ZalohaRiadkov = PocetRiadkov;
    ZalohaStlpcov = PocetStlpcov;
    // Into the texts the undo copy already holds: every operation saves one.
    PrepisTextyBloku(ZalohaTexty);
    BtnSpat.Enabled = true;
}

std::vector<std::vector<std::string>> TForm1::TextyBloku() const {
    std::vector<std::vector<std::string>> texty;
    PrepisTextyBloku(texty);
    return texty;
}

void TForm1::PrepisTextyBloku(std::vector<std::vector<std::string>>& texty) const {
    texty.resize(static_cast<std::size_t>(PocetRiadkov));
    for (int r = 0; r < PocetRiadkov; ++r) {
        auto& riadok = texty[static_cast<std::size_t>(r)];
        // The grid stores 16 texts per row, so a larger count would read on into the next row, and
        // a negative one would turn into a huge size.
        riadok.resize(static_cast<std::size_t>(std::clamp(PocetStlpcov, 0, MaxStlpcov)));
        for (std::size_t c = 0; c < riadok.size(); ++c)
            riadok[c] = StringGrid1.Cell(static_cast<int>(c), r);
    }
}

bool TForm1::ZacniOperaciu() {
    ListBox1.Clear();
    // A refused read leaves Matica, the previous undo copy and the pending operation as they were;
    // only the log is already empty.
    if (!NacitajMaticu(Matica, true)) return false;
    UlozZalohu(Matica);
    CakajucaOperacia = TCakajucaOperacia::Ziadna;
    return true;
}

bool TForm1::ZacniOperaciuStvorcovej(std::string_view nadpis, std::string_view text) {
    if (PocetRiadkov != PocetStlpcov) {
        ListBox1.Clear();
        Sprava(Ikona::Warning, nadpis, text);
        return false;
    }
    return ZacniOperaciu();
}

// Each SetCell also wipes the lines drawn over the grid, so separator lines have to be drawn after
// this call.
void TForm1::VypisMaticu(const TMatica& M) {
    for (int r = 1; r <= PocetRiadkov; ++r)
        for (int c = 1; c <= PocetStlpcov; ++c)
            StringGrid1.SetCell(c - 1, r - 1, ReToStr(M(r, c), 3));
}

void TZapisDoLogu::Krok(const TKrok& krok) {
    // The determinant's reduction was only a by-product: its result replaces
    // the sentences in the log.
    if (krok.Druh == TDruhKroku::Determinant) Log.Clear();
    Vety(krok, Oddelovac, Log.Tail());
    // The count is read after the possible clear above, so the step goes with the log as it now
    // stands.
    Postup.Krok(krok, Log.Clears());
}

const TPostup& TForm1::PostupLogu() {
    if (!Postup.Zobrazuje(ListBox1.Clears())) {
        // A fresh builder carries nothing over from the report shown before. Prazdny is a member,
        // so the returned reference stays valid after the call.
        Zostavovac = {};
        return Prazdny;
    }
    return Zostavovac.Postup(Postup, Oddelovac);
}

// Call it before the grid or the counts change. The result points to the one shared Precitane,
// which the next call overwrites. Texts lie row by row: with 5 columns, row 2 and column 3,
// counted from 0, is entry 13.
const TVstup* TForm1::Vstup(std::string_view cislo) {
    if (!Postup.Zapnuty) return nullptr;
    Precitane.Riadkov = PocetRiadkov;
    Precitane.Stlpcov = PocetStlpcov;
    Precitane.Texty.clear();
    for (int r = 0; r < PocetRiadkov; ++r)
        for (int c = 0; c < PocetStlpcov; ++c)
            Precitane.Texty.push_back(StringGrid1.Cell(c, r));
    Precitane.Cislo = cislo;
    return &Precitane;
}

void TForm1::ChybaVypoctu() { Sprava(Ikona::Error, Texty::ChybaVypoctuNadpis, Texty::ChybaVypoctuText); }

} // namespace zorvik
