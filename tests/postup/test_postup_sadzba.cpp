// The LaTeX of the largest reports of the real program, compiled by pdflatex
// and read back from the PDF: Slovak letters whole, the numbers of sentences
// set as mathematics, fractions of neighbouring rows apart, nothing in the
// margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Latex.h"
#include "Mriezka.h"
#include "forms/Aplikacia.h"
#include "postup/Vystup.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace zorvik {
namespace {

using TBloky = std::vector<std::vector<std::string>>;

class Sadzba : public ::testing::Test {
protected:
    TTichaPlatforma Platforma;
    TAplikacia App{Platforma};
    void SetUp() override { App.Form1.Postup.Zapnuty = true; }

    TPostup Vypocet(const TBloky& m, void (TForm1::*operacia)()) {
        testy::NastavMaticu(App.Form1, m);
        (App.Form1.*operacia)();
        EXPECT_EQ(Platforma.Spravy, 0);
        return App.Form1.PostupLogu();
    }
};

// A 7 x 8 system with halves in every third column.
TBloky SustavaSPolovicami() {
    TBloky m(7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            m[static_cast<std::size_t>(r)].push_back(std::to_string((r * 5 + c * 3) % 11 - 5) +
                                                     (c % 3 == 0 ? ",5" : ""));
    return m;
}

// Whole numbers from -9 to 9; regular for this seed.
TBloky CeleCisla(int riadkov, int stlpcov, unsigned semienko) {
    std::mt19937 g(semienko);
    TBloky m(static_cast<std::size_t>(riadkov));
    for (auto& riadok : m)
        for (int c = 0; c < stlpcov; ++c)
            riadok.push_back(std::to_string(static_cast<int>(g() % 19) - 9));
    return m;
}

// Eight decimals in every entry: fractions of hundreds of digits.
TBloky OsemDesatinnych(int n) {
    std::mt19937 g(7);
    TBloky m(static_cast<std::size_t>(n));
    for (auto& riadok : m)
        for (int c = 0; c < n; ++c)
            riadok.push_back("0," + std::to_string(10000000 + g() % 90000000));
    return m;
}

// The words of a PDF as pdftotext -bbox gives them, page by page.
struct TSlovo {
    int Strana;
    double X0, Y0, X1, Y1;
    std::string Text;
};

std::vector<TSlovo> Slova(const std::string& bbox) {
    std::vector<TSlovo> out;
    const std::regex slovo(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<)re");
    int strana = -1;
    std::istringstream riadky(bbox);
    for (std::string r; std::getline(riadky, r);) {
        if (r.find("<page ") != std::string::npos) ++strana;
        std::smatch z;
        if (std::regex_search(r, z, slovo))
            out.push_back({strana, std::stod(z[1]), std::stod(z[2]), std::stod(z[3]), std::stod(z[4]), z[5]});
    }
    return out;
}

std::size_t PocetZlomkov(const TTextyMatice& m) {
    std::size_t n = 0;
    for (const auto& riadok : m)
        for (const auto& t : riadok)
            n += t.find('/') != std::string::npos;
    return n;
}

std::string Zoznam(const std::vector<std::string>& riadky) {
    std::string out;
    for (const auto& r : riadky)
        out += r + '\n';
    return out;
}

TEST_F(Sadzba, VelkePostupySaPreloziaBezPretecenia) {
    struct Pripad {
        const char* Meno;
        TBloky Matica;
        void (TForm1::*Operacia)();
    };
    const Pripad pripady[] = {
        {"jem-7x8", SustavaSPolovicami(), &TForm1::BtnJEMClick},
        {"gem-7x8", CeleCisla(7, 8, 3), &TForm1::BtnGEMClick},
        {"inverzna-7x7", CeleCisla(7, 7, 5), &TForm1::BtnInverznaClick},
        // Multipliers and entries of hundreds of digits, shortened; the
        // widened matrix broken at its bar.
        {"inverzna-osem-desatinnych", OsemDesatinnych(7), &TForm1::BtnInverznaClick},
    };
    for (const auto& c : pripady) {
        const TPostup p = Vypocet(c.Matica, c.Operacia);
        for (const bool zlomky : {true, false}) {
            const std::string meno = std::string(c.Meno) + (zlomky ? "-zlomky" : "");
            const testy::TPreklad preklad = testy::Preloz(PostupAkoLatex(p, zlomky), meno);
            EXPECT_TRUE(preklad.Pdf) << meno;
            EXPECT_TRUE(preklad.Pretecene.empty()) << meno << '\n' << Zoznam(preklad.Pretecene);
            // A negative multiplier has its minus sign, not a hyphen.
            EXPECT_EQ(preklad.Text.find("pripočítal -"), std::string::npos) << meno;
            EXPECT_NE(preklad.Text.find("pripočítal −"), std::string::npos) << meno;
        }
    }
}

TEST_F(Sadzba, ZlomkySusednychRiadkovSaNedotykaju) {
    // The only words closer than 2 pt above one another are a fraction's
    // numerator and its denominator: one such pair per fraction of the
    // matrices. The sentences, whose fractions are not in question here, are
    // left out; fractions of 8 digits at most have no ellipsis between words.
    const struct {
        const char* Meno;
        TBloky Matica;
        void (TForm1::*Operacia)();
    } pripady[] = {
        {"medzery-jem-7x8", SustavaSPolovicami(), &TForm1::BtnJEMClick},
        {"medzery-inverzna-7x7", CeleCisla(7, 7, 5), &TForm1::BtnInverznaClick},
    };
    for (const auto& c : pripady) {
        TPostup p = Vypocet(c.Matica, c.Operacia);
        std::size_t zlomkov = 0;
        for (auto* kroky : {&p.Kroky, &p.Pokracovanie})
            for (auto& k : *kroky) {
                k.Log = k.LogZlomky = {"Krok."};
                k.Poznamka.reset();
                // Where the exact run goes another way, the steps show decimals.
                if (k.Zlomky) zlomkov += PocetZlomkov(*k.Zlomky);
            }
        p.Presne.reset();
        p.Zaver.reset();
        ASSERT_GT(zlomkov, 100u) << c.Meno;
        const testy::TPreklad preklad = testy::Preloz(PostupAkoLatex(p, true), c.Meno);
        ASSERT_TRUE(preklad.Pdf) << c.Meno;
        const std::vector<TSlovo> slova = Slova(preklad.Slova);
        const auto cislo = [](const TSlovo& s) { return s.Text.find_first_of("0123456789") != std::string::npos; };
        std::size_t blizkych = 0;
        std::string priklady;
        for (const auto& a : slova)
            // pdftotext now and then reads a fraction of one digit over one as
            // a single word of both lines, taller than a line of text.
            blizkych += cislo(a) && a.Y1 - a.Y0 > 12.0;
        for (const auto& a : slova)
            for (const auto& b : slova) {
                if (a.Strana != b.Strana || !cislo(a) || !cislo(b) || a.Y0 >= b.Y0) continue;
                const bool podSebou = std::min(a.X1, b.X1) - std::max(a.X0, b.X0) > 0.5;
                if (podSebou && b.Y0 - a.Y1 < 2.0) {
                    ++blizkych;
                    if (blizkych > zlomkov && priklady.size() < 400)
                        priklady += a.Text + " over " + b.Text + " on page " + std::to_string(a.Strana + 1) + '\n';
                }
            }
        EXPECT_EQ(blizkych, zlomkov) << c.Meno << '\n' << priklady;
    }
}

TEST_F(Sadzba, SlovenskePismenaSuCeleAVetySaSadzajuAkoMatematika) {
    // A GEM whose rounding divides a row by another divisor than the exact
    // run: a note with "zaokrúhľovaním", the exact conclusion with "hodnosť".
    TBloky m(4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            m[static_cast<std::size_t>(r - 1)].push_back(std::to_string(r) + "," + std::to_string(c));
    const TPostup p = Vypocet(m, &TForm1::BtnGEMClick);
    ASSERT_TRUE(p.Presne);
    const std::string tex = PostupAkoLatex(p, true);
    EXPECT_NE(tex.find("Riadok 1 som predelil číslom $\\frac{1}{10}$."), std::string::npos) << tex;
    const testy::TPreklad preklad = testy::Preloz(tex, "slovenske-pismena");
    ASSERT_TRUE(preklad.Pdf);
    EXPECT_TRUE(preklad.Pretecene.empty()) << Zoznam(preklad.Pretecene);
    // In the old 7-bit fonts an accent is a glyph of its own set over the
    // letter: the PDF then reads "ı́" (a dotless i and a combining acute).
    for (const char* slovo : {"zaokrúhľovaním", "hodnosť", "čísla", "rozšírená", "deliteľ", "Odtiaľto"})
        EXPECT_NE(preklad.Text.find(slovo), std::string::npos) << slovo << '\n' << preklad.Text;
    EXPECT_EQ(preklad.Text.find("ı"), std::string::npos);
}

} // namespace
} // namespace zorvik
