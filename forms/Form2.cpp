#include "forms/Form2.h"

#include <optional>
#include <string>
#include <string_view>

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
        if (n > MaxStlpcov) return std::nullopt; // also keeps long texts from overflowing
    }
    if (n < 1) return std::nullopt;
    return n;
}

bool CitaB(int op) { return op == 1 || op == 3 || op == 4 || op == 6; }
bool CitaX(int op) { return op == 2 || op == 3 || op == 5 || op == 6; }
bool Riadkova(int op) { return op >= 1 && op <= 3; }
bool Stlpcova(int op) { return op >= 4 && op <= 6; }

constexpr std::string_view FokusEdit1 = "Form2.Edit1";
constexpr std::string_view FokusEdit2 = "Form2.Edit2";
constexpr std::string_view FokusEdit3 = "Form2.Edit3";

} // namespace

TForm2::TForm2(TForm1& form1) : Form1(form1) { FormCreate(); }

void TForm2::FormCreate() {
    Edit1 = {std::string(TextyOkien::Form2Edit1), true, 1};
    Edit2 = {std::string(TextyOkien::Form2Edit2), true, 1};
    Edit3 = {std::string(TextyOkien::Form2Edit3), true, 0};
    RadioButton = {true, false, false, true, false, false};
    Button1 = {std::string(TextyOkien::Vykonat), true, 1};
    Button2 = {std::string(TextyOkien::Vykonat), true, 4};
}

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
    Form1.StringGrid1KeyPress(&prazdne, Key);
    if (Key == U'0' || Key == U'-') Key = 0;
}

void TForm2::Edit3KeyPress(char32_t& Key) const { Edit3KeyPress(&Edit3, Key); }

void TForm2::Edit3KeyPress(const TEdit* Sender, char32_t& Key) const { Form1.StringGrid1KeyPress(Sender, Key); }

void TForm2::Button1Click(const TKey& Sender) {
    Form1.Udalost([&] {
        const int op = Sender.Tag;
        int a = 0, b = 0;
        double x = 0;

        // Every operation reads A.
        if (Edit1.Text.empty()) {
            Form1.DajFokus(FokusEdit1);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisERO, TextyOkien::ZadajteA);
            return;
        }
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
            if (Form1.Zvysky() && !TForm1::PatriDoModulo(Form1.Modul(), x)) {
                Form1.Sprava(Ikona::Warning, TextyOkien::NadpisEROESO, TextyOkien::XNepatriDoModulo);
                Form1.DajFokus(FokusEdit3);
                return;
            }
        }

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
        if ((op == 1 || op == 3) && b > Form1.PocetRiadkov) {
            Form1.DajFokus(FokusEdit2);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisERO, TextyOkien::TakyRiadokNie);
            return;
        }
        if ((op == 4 || op == 6) && b > Form1.PocetStlpcov) {
            Form1.DajFokus(FokusEdit2);
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisESO, TextyOkien::TakyStlpecNie);
            return;
        }
        if (CitaB(op) && a == b) {
            Form1.Sprava(Ikona::Warning, TextyOkien::NadpisRovnost, TextyOkien::ABRovnake);
            return;
        }

        TMatica& M = Form1.Matica;
        if (!Form1.NacitajMaticu(M, true)) return;
        Form1.UlozZalohu(M);
        // The grid now holds this operation's matrix, so a pending first operand
        // is gone: the pending operation ends as with every other operation.
        Form1.CakajucaOperacia = 0;

        if (Form1.ListBox1.Count() == 0) {
            Form1.Log(std::string(TextyOkien::ElementarneNadpis));
            Form1.Log(std::string(Texty::Ciara));
        }

        const Extended X = x;
        switch (op) {
        case 1:
            Form1.PrehodRiadky(M, a, b);
            break;
        case 2:
            for (int c = 1; c <= Form1.PocetStlpcov; ++c)
                M(a, c) = Uloz(static_cast<Extended>(M(a, c)) * X);
            Form1.Log(TextyOkien::RiadokVynasobil(a, Form1.ReToStr(x, 3)));
            Form1.Log("");
            break;
        case 3:
            for (int c = 1; c <= Form1.PocetStlpcov; ++c)
                M(a, c) = Uloz(static_cast<Extended>(M(b, c)) * X + static_cast<Extended>(M(a, c)));
            Form1.Log(TextyOkien::KRiadkuPripocital(a, Form1.ReToStr(x, 3), b));
            Form1.Log("");
            break;
        case 4:
            Form1.PrehodStlpce(M, a, b);
            break;
        case 5:
            for (int r = 1; r <= Form1.PocetRiadkov; ++r)
                M(r, a) = Uloz(static_cast<Extended>(M(r, a)) * X);
            Form1.Log(TextyOkien::StlpecVynasobil(a, Form1.ReToStr(x, 3)));
            Form1.Log("");
            break;
        case 6:
            for (int r = 1; r <= Form1.PocetRiadkov; ++r)
                M(r, a) = Uloz(static_cast<Extended>(M(r, b)) * X + static_cast<Extended>(M(r, a)));
            Form1.Log(TextyOkien::KStlpcuPripocital(a, Form1.ReToStr(x, 3), b));
            Form1.Log("");
            break;
        default:
            break;
        }

        Form1.VypisMaticu(M);
    });
}

} // namespace zorvik
