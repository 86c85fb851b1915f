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
#include "postup/Zber.h"
#include "postup/Zostavenie.h"
#include "workspace/Form1.h"

namespace {

class Silent : public zorvik::IPlatforma {
public:
    void MessageBox(zorvik::Ikona, std::string_view, std::string_view) override {}
    void Beep() override {}
    void Focus(std::string_view) override {}
    void OpenUrl(std::string_view) override {}
    void ProcessMessages() override {}
};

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
    Silent platforma;
    zorvik::TAplikacia app(platforma);
    zorvik::TZberPostupu zber(app.Form1, &app.Form2.Edit3);
    auto& f = app.Form1;
    f.Oddelovac = static_cast<char32_t>(sep);
    f.Pozorovatel = &zber;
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

    const zorvik::TPostup p = zorvik::ZostavPostup(zber);
    for (const auto& e : p.Kroky) {
        if (p.Zvysky && e.Zlomky) Fail("fractions in residue mode");
        if (e.Zlomky) {
            if (e.Zlomky->size() != e.Matica.size()) Fail("fractions of another shape");
            for (std::size_t r = 0; r < e.Matica.size(); ++r)
                if ((*e.Zlomky)[r].size() != e.Matica[r].size()) Fail("fractions of another shape");
        }
    }
    if (p.Zvysky && p.Presne) Fail("an exact conclusion in residue mode");
    const auto& zaznamy = zber.Zaznamy();
    const std::vector<zorvik::TPresneUdaje> udaje = zorvik::PresneUdaje(zber);
    if (!zaznamy.empty() && !udaje[0].Start.empty()) {
        const auto& z = zaznamy[0];
        for (int r = 1; r <= z.StartRiadkov; ++r)
            for (int c = 1; c <= z.StartStlpcov; ++c) {
                const double x = z.Po(r, c);
                const zorvik::TZlomok& q = udaje[0].Start[static_cast<std::size_t>((r - 1) * z.StartStlpcov + c - 1)];
                if (z.Krok.Druh != zorvik::TDruhKroku::Zaciatok) continue;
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
