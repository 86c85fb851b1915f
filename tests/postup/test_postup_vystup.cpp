// The step report rendered as text, HTML and LaTeX; the LaTeX is compiled by
// a real pdflatex.
#include <gtest/gtest.h>

#include <string>

#include "Latex.h"
#include "postup/Vystup.h"

namespace zorvik {
namespace {

// Fills a two-step report by hand and checks its three renderings against strings that can be
// derived from it. The first three tests share this sample, so a changed value here moves what
// they expect. The second argument of the renderers picks the view: false shows Log and Matica
// with decimals, true shows LogZlomky and Zlomky with fractions. The last test makes its own
// one-step reports, one for each sentence it checks.
TPostup Ukazka() {
    TPostup p;
    TPolozkaPostupu a;
    a.Log = {"Úprava matice Gaussovou eliminačnou metódou:", "------------------------------"};
    a.Matica = {{"2", "0,1", "3"}, {"1", "-12,5", "100"}};
    a.Zlomky = TTextyMatice{{"2", "1/10", "3"}, {"1", "-25/2", "100"}};
    a.LogZlomky = a.Log;
    // The bar comes after the second column, which gives "2   0,1 |   3" in the text and {rr|r} in
    // LaTeX.
    a.Ciara = 2;
    TPolozkaPostupu b;
    b.Log = {"", "  K riadku 2 som pripočítal -0,5 -násobok 1.riadku."};
    b.LogZlomky = {"", "  K riadku 2 som pripočítal -1/2 -násobok 1.riadku."};
    b.Matica = {{"2", "0,1", "3"}, {"0", "-12,55", "98,5"}};
    b.Zlomky = TTextyMatice{{"2", "1/10", "3"}, {"0", "-251/20", "197/2"}};
    b.Ciara = 2;
    // Rows count from 1: the second row, "0 -12,55 98,5", gets the "<" mark in the text.
    b.ZmeneneRiadky = {2};
    // The pivot's position counts from 1 as well, so it is the 2 in the first row, which the HTML
    // test expects in bold red.
    b.PivotRiadok = 1;
    b.PivotStlpec = 1;
    // The note carries the characters that LaTeX and HTML treat as markup, so a renderer that
    // stopped escaping them would fail the compilation or the search for "&amp; #".
    b.Poznamka = "Prvok v 2. riadku a 1. stĺpci je presne 0 (100 % a $ & # _ {} ~ ^ \\ ±1).";
    p.Kroky = {a, b};
    p.Presne =
        "Presným výpočtom má matica sústavy hodnosť 2 aj rozšírená matica hodnosť 2: sústava má jediné riešenie.";
    // The denominator has 17 + 200 digits. The text shows it as "3602…111", its first four and
    // last three digits, while the HTML keeps the whole fraction in a title attribute.
    p.PresnaMatica = TTextyMatice{{"1", "3602879701896397/36028797018963968" + std::string(200, '1'), "-7/3"}};
    p.PresnaCiara = 2;
    return p;
}

TEST(Vystup, TextMaZarovnaneStlpceACiaru) {
    const std::string t = PostupAkoText(Ukazka(), false);
    // Each column is as wide as its longest entry and aligned right: "-12,5" makes the second one
    // five characters wide, so "0,1" gets two more spaces in front.
    EXPECT_NE(t.find("  [ 2   0,1 |   3 ]\n"
                     "  [ 1 -12,5 | 100 ]\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("  [ 0 -12,55 | 98,5 ] <\n"), std::string::npos) << t;
    // What the exact procedure concludes is shown in both views.
    EXPECT_NE(t.find("Presným výpočtom má matica sústavy hodnosť 2"), std::string::npos);
    const std::string z = PostupAkoText(Ukazka(), true);
    EXPECT_NE(z.find("K riadku 2 som pripočítal -1/2 -násobok 1.riadku."), std::string::npos) << z;
    EXPECT_NE(z.find("  [ 0 -251/20 | 197/2 ] <\n"), std::string::npos) << z;
    EXPECT_NE(z.find("3602…111"), std::string::npos) << z;
}

TEST(Vystup, HtmlZvyrazniKrokAUkazeCelyZlomokVBubline) {
    const std::string h = PostupAkoHtml(Ukazka(), true);
    EXPECT_NE(h.find("background-color:#fff3c4"), std::string::npos);
    EXPECT_NE(h.find("font-weight:bold;color:#c00000\">2<"), std::string::npos);
    EXPECT_NE(h.find("border-left:1px solid black"), std::string::npos);
    EXPECT_NE(h.find("title=\"3602879701896397/36028797018963968" + std::string(200, '1') + "\""), std::string::npos);
    EXPECT_NE(h.find("&amp; #"), std::string::npos);
}

TEST(Vystup, LatexSaPrelozi) {
    for (const bool zlomky : {false, true}) {
        const std::string tex = PostupAkoLatex(Ukazka(), zlomky);
        EXPECT_NE(tex.find("\\begin{array}{rr|r}"), std::string::npos);
        if (zlomky) {
            EXPECT_NE(tex.find("-\\frac{251}{20}"), std::string::npos);
        }
        // Each view is compiled under its own name, and the source is printed when that fails.
        EXPECT_TRUE(testy::PreloziLatex(tex, zlomky ? "zlomky" : "desatinne")) << tex;
    }
}

TEST(Vystup, CislaVietSuVLatexuMatematikou) {
    // A signed number or a fraction in a sentence or a note is set in math
    // mode: a minus, not a hyphen; a fraction stacked. Plain numbers, ordinals
    // and the hyphen of "-násobok" stay text.
    const struct {
        const char* Veta;
        const char* Latex;
    } pripady[] = {
        {"  K riadku 2 som pripočítal -349/47 -násobok 1.riadku.",
         "K riadku 2 som pripočítal $-\\frac{349}{47}$ -násobok 1.riadku."},
        {"  Riadok 1 som predelil číslom 1/10.", "Riadok 1 som predelil číslom $\\frac{1}{10}$."},
        {"  K riadku 3 som pripočítal -0,5 -násobok 2.riadku.",
         "K riadku 3 som pripočítal $-0{,}5$ -násobok 2.riadku."},
        {"  Riadok 2 som vynásobil číslom 2,5.", "Riadok 2 som vynásobil číslom 2,5."},
        {"Prvok v 2. riadku a 1. stĺpci je presne -1/3; zostalo 1E-17.",
         "Prvok v 2. riadku a 1. stĺpci je presne $-\\frac{1}{3}$; zostalo $1\\mathrm{E}-17$."},
        // The report's shortened fraction, whole as one.
        {"  K riadku 6 som pripočítal -1246…642/1883…359 -násobok 4.riadku.",
         "K riadku 6 som pripočítal $-\\frac{1246\\ldots 642}{1883\\ldots 359}$ -násobok 4.riadku."},
        // A long one is shortened as the matrices show it.
        {"  Riadok 1 som predelil číslom 123456789012345678901234567890/3.",
         "Riadok 1 som predelil číslom $\\frac{1234\\ldots 890}{3}$."},
        {"Presne je hodnosť 2, nie 3: ±1 a x2-1.", "Presne je hodnosť 2, nie 3: ±1 a x2-1."},
    };
    for (const auto& c : pripady) {
        TPostup p;
        TPolozkaPostupu k;
        k.Log = {c.Veta};
        // A 1 x 1 matrix is enough here, since only the sentence is checked; the decimal view
        // takes it from Log.
        k.Matica = {{"1"}};
        p.Kroky = {k};
        const std::string tex = PostupAkoLatex(p, false);
        // The line end belongs to the searched text, so nothing may follow the expected sentence
        // on its line.
        EXPECT_NE(tex.find(std::string(c.Latex) + "\n"), std::string::npos) << c.Veta << "\n" << tex;
    }
}

} // namespace
} // namespace zorvik
