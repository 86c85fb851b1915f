// The step report rendered as text, HTML and LaTeX; the LaTeX is compiled by
// a real pdflatex.
#include <gtest/gtest.h>

#include <string>

#include "Latex.h"
#include "postup/Vystup.h"

namespace zorvik {
namespace {

TPostup Ukazka() {
    TPostup p;
    TPolozkaPostupu a;
    a.Log = {"Úprava matice Gaussovou eliminačnou metódou:", "------------------------------"};
    a.Matica = {{"2", "0,1", "3"}, {"1", "-12,5", "100"}};
    a.Zlomky = TTextyMatice{{"2", "1/10", "3"}, {"1", "-25/2", "100"}};
    a.LogZlomky = a.Log;
    a.Ciara = 2;
    TPolozkaPostupu b;
    b.Log = {"", "  K riadku 2 som pripočítal -0,5 -násobok 1.riadku."};
    b.LogZlomky = {"", "  K riadku 2 som pripočítal -1/2 -násobok 1.riadku."};
    b.Matica = {{"2", "0,1", "3"}, {"0", "-12,55", "98,5"}};
    b.Zlomky = TTextyMatice{{"2", "1/10", "3"}, {"0", "-251/20", "197/2"}};
    b.Ciara = 2;
    b.ZmeneneRiadky = {2};
    b.PivotRiadok = 1;
    b.PivotStlpec = 1;
    b.Poznamka = "Prvok v 2. riadku a 1. stĺpci je presne 0 (100 % a $ & # _ {} ~ ^ \\ ±1).";
    p.Kroky = {a, b};
    p.Presne =
        "Presným výpočtom má matica sústavy hodnosť 2 aj rozšírená matica hodnosť 2: sústava má jediné riešenie.";
    p.PresnaMatica = TTextyMatice{{"1", "3602879701896397/36028797018963968" + std::string(200, '1'), "-7/3"}};
    p.PresnaCiara = 2;
    return p;
}

TEST(Vystup, TextMaZarovnaneStlpceACiaru) {
    const std::string t = PostupAkoText(Ukazka(), false);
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
        EXPECT_TRUE(testy::PreloziLatex(tex, zlomky ? "zlomky" : "desatinne")) << tex;
    }
}

} // namespace
} // namespace zorvik
