// The step report over the real program: huge and tiny values, a fault in the
// middle of an operation, fractions of hundreds of digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "Latex.h"
#include "Mriezka.h"
#include "forms/Aplikacia.h"
#include "postup/Vystup.h"
#include "sentences/Vety.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace zorvik {
namespace {

class Zber : public ::testing::Test {
protected:
    TTichaPlatforma Platforma;
    TAplikacia App{Platforma};
    void SetUp() override { App.Form1.Postup.Zapnuty = true; }
    TPostup Postup() { return App.Form1.PostupLogu(); }

    void Matica(const std::vector<std::vector<std::string>>& m) { testy::NastavMaticu(App.Form1, m); }
};

std::size_t NajdlhsiRiadok(const std::string& text) {
    std::size_t najviac = 0;
    std::istringstream in(text);
    for (std::string riadok; std::getline(in, riadok);)
        najviac = std::max(najviac, riadok.size());
    return najviac;
}

TEST_F(Zber, VelkeAMaleHodnotyDajuCitatelnyPostup) {
    Matica({{"1E300", "0"}, {"0", "1E-300"}});
    App.Form1.BtnInverznaClick();
    const TPostup p = Postup();
    ASSERT_FALSE(p.Kroky.empty());
    ASSERT_TRUE(p.Kroky.back().Zlomky);
    const auto& inverzna = *p.Kroky.back().Zlomky;
    EXPECT_EQ(inverzna[0][2], "1/1" + std::string(300, '0'));
    EXPECT_EQ(inverzna[1][3], "1" + std::string(300, '0'));
    EXPECT_EQ(p.Presne, std::nullopt);
    EXPECT_LT(NajdlhsiRiadok(PostupAkoText(p, true)), 160u);
    EXPECT_NE(PostupAkoText(p, true).find("1/1000…000"), std::string::npos);
}

TEST_F(Zber, ChybaVypoctuUprostredOperacieNechaKrokyPredNou) {
    // The multiplier -2E300 overflows the row addition.
    Matica({{"1E-300", "1E300"}, {"2", "1"}});
    App.Form1.BtnGEMClick();
    EXPECT_EQ(Platforma.Spravy, 1);
    const TPostup p = Postup();
    ASSERT_EQ(p.Kroky.size(), 1u);
    EXPECT_EQ(p.Kroky[0].Matica, (TTextyMatice{{"0", "1E300"}, {"2", "1"}}));
    ASSERT_TRUE(p.Kroky[0].Zlomky);
    EXPECT_EQ((*p.Kroky[0].Zlomky)[0][0], "1/1" + std::string(300, '0'));
}

TEST_F(Zber, ZlomkySoStovkamiCisliciSaSkratia) {
    // Eight decimals in every entry of a 7 x 7 inverse: the exact inverse has
    // fractions of hundreds of digits.
    std::mt19937 g(7);
    std::vector<std::vector<std::string>> m(7);
    for (auto& riadok : m)
        for (int c = 0; c < 7; ++c)
            riadok.push_back("0," + std::to_string(10000000 + g() % 90000000));
    Matica(m);
    App.Form1.BtnInverznaClick();
    const TPostup p = Postup();
    ASSERT_TRUE(p.Kroky.back().Zlomky);
    std::size_t najdlhsi = 0;
    for (const auto& riadok : *p.Kroky.back().Zlomky)
        for (const auto& z : riadok)
            najdlhsi = std::max(najdlhsi, z.size());
    EXPECT_GT(najdlhsi, 100u);
    // 14 columns of the widened matrix, none wider than a shortened fraction.
    EXPECT_LT(NajdlhsiRiadok(PostupAkoText(p, true)), 14u * 22u);
    EXPECT_NE(PostupAkoHtml(p, true).find("title=\""), std::string::npos);
}

TEST_F(Zber, TextMimoRozsahuCitaniaJeNula) {
    // The reading takes 1E-99999 as 0; the exact value follows it, and no
    // power of ten of 99999 digits is ever made.
    Matica({{"1E-99999", "1"}, {"1", "1"}});
    App.Form1.BtnInverznaClick();
    const TPostup p = Postup();
    ASSERT_FALSE(p.Kroky.empty());
    EXPECT_EQ((*p.Kroky[0].Zlomky)[0][0], "0");
}

TEST(Vety, CisloDaneTextomMozeBytDlhe) {
    // The log's sentences are made in a fixed buffer; a number given as text
    // (the report's exact fractions) has no bound on its length.
    TKrok k;
    k.Druh = TDruhKroku::PripocitanieRiadku;
    k.Riadok = 2;
    k.Riadok2 = 1;
    const std::string zlomok = "-1" + std::string(400, '3') + "/7";
    std::vector<std::string> riadky;
    Vety(k, U',', riadky, zlomok);
    ASSERT_EQ(riadky.size(), 1u);
    EXPECT_EQ(riadky[0], "  K riadku 2 som pripočítal " + zlomok + " -násobok 1.riadku.");
}

TEST_F(Zber, LatexSkutocnehoPostupuSaPrelozi) {
    // GEM with its note and the exact conclusion; an inverse with fractions of
    // 300 digits, shortened.
    std::vector<std::vector<std::string>> m(4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            m[static_cast<std::size_t>(r - 1)].push_back(std::to_string(r) + "," + std::to_string(c));
    Matica(m);
    App.Form1.BtnGEMClick();
    const TPostup gem = Postup();
    ASSERT_TRUE(gem.Presne);
    EXPECT_TRUE(testy::PreloziLatex(PostupAkoLatex(gem, true), "gem-zlomky"));
    EXPECT_TRUE(testy::PreloziLatex(PostupAkoLatex(gem, false), "gem"));
    Matica({{"1E300", "0"}, {"0", "1E-300"}});
    App.Form1.BtnInverznaClick();
    const std::string tex = PostupAkoLatex(Postup(), true);
    EXPECT_NE(tex.find("\\frac{1}{1000\\ldots 000}"), std::string::npos);
    EXPECT_TRUE(testy::PreloziLatex(tex, "inverzna"));
    // The report's own steps and its conclusion, with the unknowns, the
    // parameters and the vector form as mathematics.
    Matica({{"1", "2", "3", "4"}, {"2", "4", "7", "9"}, {"1", "2", "4", "5"}});
    App.Form1.BtnJEMClick();
    const TPostup jem = Postup();
    ASSERT_TRUE(jem.Zaver);
    ASSERT_FALSE(jem.Pokracovanie.empty());
    const std::string riesenie = PostupAkoLatex(jem, true);
    EXPECT_NE(riesenie.find("$x_{1} = 1 - 2\\cdot t_{1},\\quad x_{3} = 1$"), std::string::npos);
    EXPECT_NE(riesenie.find("$t_{1}$ je"), std::string::npos);
    EXPECT_TRUE(testy::PreloziLatex(riesenie, "jem-riesenie"));
}

} // namespace
} // namespace zorvik
