/*
 * Applies one elementary row or column operation to the main window's matrix, after checking the
 * numbers typed for it. A radio button stores its code in the Tag of its group's button, and a
 * press of that button turns the Tag into the operation. Button1Click then checks the fields that
 * the operation uses, first as numbers and then against the matrix's size, and stops at the first
 * refusal with a message. Only after that does it read the grid, store the undo copy, compute and
 * write the result back. The matrix, the log and the undo copy all belong to Form1, so this class
 * keeps just its fields and the chosen codes.
 */
#include "forms/Form2.h"

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "forms/Texty.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

// A and B: a plain decimal integer (digits only, no sign, no blanks) from 1 to 16.
std::optional<int> CisloRiadkuStlpca(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int n = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
        // The test runs after each digit: "12" passes through 1 and 12, while "17" stops at 17.
        // Leading zeros are harmless, so "007" gives 7; "0" gets through the loop and is refused
        // below.
        if (n > MaxStlpcov) return std::nullopt; // also keeps long texts from overflowing
    }
    if (n < 1) return std::nullopt;
    return n;
}

// The six operations of the window, by the Tags of its radio buttons.
using O = TElementarna;

// Swapping and adding work with two lines, so B matters only for them; when a line is multiplied,
// whatever stands in Edit2 is neither read nor refused.
bool CitaB(O op) {
    return op == O::VymenaRiadkov || op == O::PripocitanieRiadku || op == O::VymenaStlpcov ||
           op == O::PripocitanieStlpca;
}
// The factor X matters for multiplying and adding; a swap ignores Edit3 even when its text is no
// number.
bool CitaX(O op) {
    return op == O::NasobenieRiadku || op == O::PripocitanieRiadku || op == O::NasobenieStlpca ||
           op == O::PripocitanieStlpca;
}
bool Riadkova(O op) { return op == O::VymenaRiadkov || op == O::NasobenieRiadku || op == O::PripocitanieRiadku; }
bool Stlpcova(O op) { return op == O::VymenaStlpcov || op == O::NasobenieStlpca || op == O::PripocitanieStlpca; }

constexpr std::string_view FokusEdit1 = "Form2.Edit1";
constexpr std::string_view FokusEdit2 = "Form2.Edit2";
constexpr std::string_view FokusEdit3 = "Form2.Edit3";

} // namespace

TForm2::TForm2(TForm1& form1) : Form1(form1) { FormCreate(); }

// The Tags must agree with the radio buttons set here: indices 0 and 3 are codes 1 and 4.
// Otherwise a press before any click would run another operation than the one shown as chosen.
void TForm2::FormCreate() {
    Edit1 = {std::string(TextyOkien::Form2Edit1), true, 1};
    Edit2 = {std::string(TextyOkien::Form2Edit2), true, 1};
    Edit3 = {std::string(TextyOkien::Form2Edit3), true, 0};
    RadioButton = {true, false, false, true, false, false};
    Button1 = {std::string(TextyOkien::Vykonat), true, 1};
    Button2 = {std::string(TextyOkien::Vykonat), true, 4};
}

// The two groups are independent: code 5 changes Button2 and leaves the row choice in Button1 as
// it was. Other codes change nothing.
void TForm2::RadioButton1Click(int senderTag) {
    if (senderTag >= 1 && senderTag <= 3)
        Button1.Tag = senderTag;
    else if (senderTag >= 4 && senderTag <= 6)
        Button2.Tag = senderTag;
}

void TForm2::Edit2KeyPress(char32_t& Key) const {
    // The main window's filter, asked about an empty field, translates the key
    // and keeps backspace, tab, return, '-', the digits and the separator;
    // a row or column number further has no '0' and no '-'.
    static const TEdit prazdne{};
    // The filter rewrites Key in place, so the test below sees the translated character; a Key of
    // 0 means that nothing is typed.
    Form1.StringGrid1KeyPress(&prazdne, Key);
    if (Key == U'0' || Key == U'-') Key = 0;
}

void TForm2::Edit3KeyPress(char32_t& Key) const { Edit3KeyPress(&Edit3, Key); }

void TForm2::Edit3KeyPress(const TEdit* Sender, char32_t& Key) const { Form1.StringGrid1KeyPress(Sender, Key); }

// Both buttons end here and differ only in their Tag. The whole body runs inside Form1.Udalost,
// and a return leaves just the lambda.
void TForm2::Button1Click(const TKey& Sender) {
    Form1.Udalost([&] {
        // Keeps the cast below to the six known codes.
        if (Sender.Tag < 1 || Sender.Tag > 6) return;
        const auto op = static_cast<O>(Sender.Tag);
        int a = 0, b = 0;
        double x = 0;

        // Every operation reads A.
        if (Edit1.Text.empty()) {
            Form1.DajFokus(FokusEdit1);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisERO, TextyOkien::ZadajteA);
            return;
        }
        // This accepts 1 to 16 whatever the matrix's size: for a matrix of 3 rows, 17 is refused
        // here and 12 only by the comparison with PocetRiadkov further down.
        if (const auto cislo = CisloRiadkuStlpca(Edit1.Text)) {
            a = *cislo;
        } else {
            Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::NespravneA);
            Form1.DajFokus(FokusEdit1);
            return;
        }

        if (CitaB(op)) {
            if (Edit2.Text.empty()) {
                Form1.DajFokus(FokusEdit2);
                Form1.Sprava(Ikona::Warning, TextyOkien::NadpisEROESO, TextyOkien::ZadajteB);
                return;
            }
            const auto cislo = CisloRiadkuStlpca(Edit2.Text);
            if (!cislo) {
                Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::NespravneB);
                Form1.DajFokus(FokusEdit2);
                return;
            }
            b = *cislo;
        }

        if (CitaX(op)) {
            if (Edit3.Text.empty()) {
                Form1.DajFokus(FokusEdit3);
                Form1.Sprava(Ikona::Warning, TextyOkien::NadpisEROESO, TextyOkien::ZadajteX);
                return;
            }
            const auto cislo = Form1.PrevodNaCislo(Edit3.Text);
            if (!cislo) {
                Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::NespravneX);
                Form1.DajFokus(FokusEdit3);
                return;
            }
            x = *cislo;
            // In residue mode X is read as a cell is: a fraction becomes its residue.
            if (Form1.Zvysky()) {
                // Both the text and the converted number are handed over, since a double alone no
                // longer shows which fraction was typed. Modulo 5, for example, 1/2 is 3, because
                // 2 times 3 leaves 1.
                const TZvysok z = CitajZvysok(Edit3.Text, x, Form1.Oddelovac, Form1.Modul());
                if (z.Stav == TStavZvysku::Nepatri) {
                    Form1.Sprava(Ikona::Warning, TextyOkien::NadpisEROESO, TextyOkien::XNepatriDoModulo);
                    Form1.DajFokus(FokusEdit3);
                    return;
                }
                // A denominator can be divided by only if it has an inverse: 1/2 has no residue
                // modulo 4, as no multiple of 2 leaves 1.
                if (z.Stav == TStavZvysku::BezInverzie) {
                    Form1.Sprava(Ikona::Warning, TextyOkien::NadpisEROESO,
                                 fmt::format(fmt::runtime(Texty::MenovatelXBezInverzie), Form1.Modul()));
                    Form1.DajFokus(FokusEdit3);
                    return;
                }
                x = z.Hodnota;
            }
        }

        // Lines are numbered from 1, so a equal to PocetRiadkov is the last row and still valid.
        // These bounds must hold before a and b reach the computation.
        if (Riadkova(op) && a > Form1.PocetRiadkov) {
            Form1.DajFokus(FokusEdit1);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisERO, TextyOkien::TakyRiadokNie);
            return;
        }
        if (Stlpcova(op) && a > Form1.PocetStlpcov) {
            Form1.DajFokus(FokusEdit1);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisESO, TextyOkien::TakyStlpecNie);
            return;
        }
        if ((op == O::VymenaRiadkov || op == O::PripocitanieRiadku) && b > Form1.PocetRiadkov) {
            Form1.DajFokus(FokusEdit2);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisERO, TextyOkien::TakyRiadokNie);
            return;
        }
        if ((op == O::VymenaStlpcov || op == O::PripocitanieStlpca) && b > Form1.PocetStlpcov) {
            Form1.DajFokus(FokusEdit2);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisESO, TextyOkien::TakyStlpecNie);
            return;
        }
        // Adding x times a line to itself would multiply it by 1 + x, and x = -1 would wipe it
        // out, which no elementary operation may do. A swap of a line with itself would change
        // nothing.
        if (CitaB(op) && a == b) {
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisRovnost, TextyOkien::ABRovnake);
            return;
        }

        // M is Form1's own matrix, not a copy. It must be read from the grid before UlozZalohu,
        // and that must come before Uprav, or undo would bring back something other than the state
        // before this operation. When reading fails, the undo copy, the pending operation and the
        // log are left alone here.
        TMatica& M = Form1.Matica;
        if (!Form1.NacitajMaticu(M, true)) return;
        Form1.UlozZalohu(M);
        // The grid now holds this operation's matrix, so a pending first operand
        // is gone: the pending operation ends as with every other operation.
        Form1.CakajucaOperacia = TCakajucaOperacia::Ziadna;

        // The log keeps what came before; only an empty one gets the heading.
        const TZadanieT<double> zadanie{TOperacia::Elementarne, x, op, a, b, Form1.ListBox1.Count() == 0};
        // An operation without X passes an empty text, so a leftover in Edit3 does not get into
        // its input; likewise x and b are still 0 when they were not read.
        const TVstup* vstup = Form1.Vstup(CitaX(op) ? Edit3.Text : std::string());
        Form1.Uprav(M, [&](auto& U) { U.Vykonaj(zadanie, vstup); });
        Form1.VypisMaticu(M);
    });
}

} // namespace zorvik
