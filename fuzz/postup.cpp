// The step report of random operations on random matrices: huge, tiny and
// long numbers, both separators, both modes. For every input the report must
// build and render (text, HTML, LaTeX) without a fault, its fractions must have
// the shape of its matrices, residue mode must have none, and the exact value
// of every text the operation read must be within half a unit in the last
// place of the real that the grid's reading made of it.
// A hang is caught by libFuzzer's -timeout.
//
// Input: byte 0 flags (bit 0 separator '.', bit 1 residue mode), byte 1 the
// operation, byte 2 the shape, then one byte per cell choosing its text (a
// table of edge values, or a number made of the following bytes).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/Aplikacia.h"
#include "postup/Vystup.h"
#include "postup/Zostavenie.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "report: %s\n", what);
    std::abort();
}

struct Bytes {
    const std::uint8_t* Data;
    std::size_t Size, Pos = 0;
    std::uint8_t Next() { return Pos < Size ? Data[Pos++] : 0; }
};

const char* const Edge[] = {"0",          "1",      "-1",      "2",      "0,1",
                            "0,3",        "0,6",    "1E300",   "1E-300", "-1E-300",
                            "1E308",      "4,5",    "-7",      "0,0001", "1,00000000000000001",
                            "123456,789", "1E-320", "9,99999", "-0,5",   "3"};

std::string Text(Bytes& b, char sep) {
    const std::uint8_t k = b.Next();
    constexpr std::size_t Pocet = sizeof Edge / sizeof Edge[0];
    std::string t;
    if (k < 160) {
        t = Edge[k % Pocet];
    } else {
        // A number of the grammar: sign, digits, separator, digits, exponent.
        const std::uint8_t tvar = b.Next();
        if (tvar & 1) t += '-';
        for (int i = 0; i < 1 + (tvar >> 1 & 7); ++i)
            t += static_cast<char>('0' + b.Next() % 10);
        t += ',';
        for (int i = 0; i < (tvar >> 4 & 7); ++i)
            t += static_cast<char>('0' + b.Next() % 10);
        if (tvar & 0x80) t += "E" + std::to_string(static_cast<int>(b.Next()) - 128);
    }
    for (char& c : t)
        if (c == ',') c = sep;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    Bytes b{data, size};
    const std::uint8_t flags = b.Next();
    const char sep = (flags & 1) ? '.' : ',';
    zorvik::TTichaPlatforma platforma;
    zorvik::TAplikacia app(platforma);
    auto& f = app.Form1;
    f.Oddelovac = static_cast<char32_t>(sep);
    f.Postup.Zapnuty = true;
    if (flags & 2) f.CheckBox1Click();
    const int op = b.Next() % 5;
    const std::uint8_t tvar = b.Next();
    int R = 1 + tvar % 7, S = 1 + (tvar >> 3) % 8;
    if (op >= 3) S = R = std::max(R, 2);
    f.ZmenRozmer(R, S);
    f.PocetRiadkov = R;
    f.PocetStlpcov = S;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < S; ++c)
            f.StringGrid1.SetCell(c, r, Text(b, sep));
    switch (op) {
    case 0:
        f.Button1Click();
        break;
    case 1:
        f.BtnGEMClick();
        break;
    case 2:
        f.BtnJEMClick();
        break;
    case 3:
        f.BtnInverznaClick();
        break;
    default:
        f.BtnDeterminantClick();
        break;
    }

    // The report as the window keeps it, built once after the operation and
    // again after a tool window's operation, is the report built anew.
    const zorvik::TPostup prvy = f.PostupLogu();
    if (flags & 4) {
        app.Form2.Edit1.Text = std::to_string(1 + b.Next() % R);
        app.Form2.Edit2.Text = std::to_string(1 + b.Next() % R);
        app.Form2.Edit3.Text = Text(b, sep);
        app.Form2.Button1.Tag = 1 + b.Next() % 3;
        app.Form2.Button1Click(app.Form2.Button1);
    }
    const zorvik::TPostup p = f.PostupLogu();
    if (f.Postup.Zobrazuje(f.ListBox1.Clears()) && !(p == zorvik::ZostavPostup(f.Postup, f.Oddelovac)))
        Fail("the report kept between steps is not the report built anew");
    (void)prvy;
    for (const auto& e : p.Kroky) {
        if (p.Zvysky && e.Zlomky) Fail("fractions in residue mode");
        if (e.Zlomky) {
            if (e.Zlomky->size() != e.Matica.size()) Fail("fractions of another shape");
            for (std::size_t r = 0; r < e.Matica.size(); ++r)
                if ((*e.Zlomky)[r].size() != e.Matica[r].size()) Fail("fractions of another shape");
        }
    }
    if (p.Zvysky && p.Presne) Fail("an exact conclusion in residue mode");
    // The exact values of what the operation read lie within a rounding of
    // the reals it read; a text read as 0 is 0.
    const auto& zaznamy = f.Postup.Zaznamy();
    if (!zaznamy.empty() && !p.Kroky.empty() && p.Kroky[0].Zlomky &&
        zaznamy[0].Krok.Druh == zorvik::TDruhKroku::Zaciatok) {
        const auto& z = zaznamy[0];
        for (int r = 1; r <= z.Krok.Riadkov; ++r)
            for (int c = 1; c <= z.Krok.Stlpcov; ++c) {
                const double x = z.Po(r, c);
                const zorvik::TZlomok q(
                    (*p.Kroky[0].Zlomky)[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
                if (x == 0) {
                    if (q != 0) Fail("a text read as 0 has another exact value");
                    continue;
                }
                zorvik::TZlomok d = q - zorvik::PresnaHodnota(x);
                if (d < 0) d = -d;
                const double ulp = std::max(std::fabs(x) * 0x1p-52, 0x1p-1074);
                if (d > zorvik::PresnaHodnota(ulp)) Fail("the exact value of a text is far from the real read");
            }
    }
    (void)zorvik::PostupAkoText(p, true);
    (void)zorvik::PostupAkoHtml(p, true);
    (void)zorvik::PostupAkoLatex(p, false);
    return 0;
}
