// Matrices from outside: the block and CSV readers, the single value, the
// texts written for the clipboard and files, and the file checks of opening.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Zapisovac.h"
#include "forms/Aplikacia.h"
#include "workspace/Blok.h"
#include "zaklad/Zapis.h"

namespace zorvik {
namespace {

using Texty = std::vector<std::vector<std::string>>;

struct Blok {
    const char* Nazov;
    std::string Text;
    char32_t Oddelovac;
    Texty Ocakavane;
};

TEST(CitajBlok, PrecitaFormyZoSchranky) {
    const Blok pripady[] = {
        {"spreadsheet", "1\t2,5\n-3\t4.25\n", U',', {{"1", "2,5"}, {"-3", "4,25"}}},
        {"spreadsheet, CRLF", "1\t2\r\n3\t4\r\n", U',', {{"1", "2"}, {"3", "4"}}},
        {"spreadsheet, blanks in a cell", " 1 \t 2\n", U',', {{"1", "2"}}},
        {"semicolons", "1;2;3\n4;5;6", U',', {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"runs of blanks", "  1   2\n\n", U'.', {{"1", "2"}}},
        {"a column", "1\n2\n3\n", U',', {{"1"}, {"2"}, {"3"}}},
        {"word processor: no-break space, minus sign",
         "\xC2\xA0"
         "1\t\xE2\x88\x92"
         "2\n",
         U',',
         {{"1", "-2"}}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "5 6",
         U',',
         {{"5", "6"}}},
        {"bmatrix", "\\begin{bmatrix}\n 1 & 2 \\\\\n 3 & 4\n\\end{bmatrix}", U',', {{"1", "2"}, {"3", "4"}}},
        {"a LaTeX body, \\\\ at the end", "1 & 2{,}5 \\\\ 3 & 4 \\\\", U',', {{"1", "2,5"}, {"3", "4"}}},
        {"augmented array",
         "\\left[\\begin{array}{rr|r}\n 1 & 2 & 3 \\\\\n 4 & 5 & 6\n\\end{array}\\right]",
         U',',
         {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"brackets", "[1 2; 3 4]", U',', {{"1", "2"}, {"3", "4"}}},
        {"brackets with commas", "[1, 2.5; 3, 4,5]", U',', {{"1", "2,5"}, {"3", "4,5"}}},
        {"brackets over lines", "[1 2\n 3 4]", U'.', {{"1", "2"}, {"3", "4"}}},
        {"Python and JSON", "[[1, 2.5], [3,4]]", U',', {{"1", "2,5"}, {"3", "4"}}},
        {"NumPy", "[[ 1.   2.5]\n [-3.   4. ]]", U'.', {{"1.", "2.5"}, {"-3.", "4."}}},
    };
    for (const auto& p : pripady) {
        const auto citanie = CitajBlok(p.Text, p.Oddelovac);
        const auto* blok = std::get_if<TBlok>(&citanie);
        ASSERT_TRUE(blok) << p.Nazov;
        EXPECT_EQ(blok->Riadky, p.Ocakavane) << p.Nazov;
    }
}

struct Chyba {
    const char* Nazov;
    std::string Text;
    TChybaBloku Ocakavana;
};

TEST(CitajBlok, OdmietneTextPrvouChybou) {
    using D = DruhChybyBloku;
    const Chyba pripady[] = {
        {"a word", "1\t2\n3\tx", {D::NieJeCislo, "x", 2, 2}},
        {"the first in reading order", "1 y\nx 2", {D::NieJeCislo, "y", 1, 2}},
        {"an empty value", "1\t\t3", {D::NieJeCislo, "", 1, 2}},
        {"both separators", "1,234.5 2", {D::NieJeCislo, "1,234.5", 1, 1}},
        {"a fraction in LaTeX", "1 & \\frac{1}{2}", {D::NieJeCislo, "\\frac{1}{2}", 1, 2}},
        {"a shorter row", "1 2 3\n4 5", {D::InyPocet, "", 2, 2, 3}},
        {"a longer row", "1 2\n4 5 6", {D::InyPocet, "", 2, 3, 2}},
        {"an empty line between rows", "1 2\n\n3 4", {D::InyPocet, "", 2, 0, 2}},
        {"nothing", " \n\t\n", {D::Prazdny, "", 0, 0, 0}},
        {"empty brackets", "[]", {D::Prazdny, "", 0, 0, 0}},
    };
    for (const auto& p : pripady) {
        const auto citanie = CitajBlok(p.Text, U',');
        const auto* chyba = std::get_if<TChybaBloku>(&citanie);
        ASSERT_TRUE(chyba) << p.Nazov;
        EXPECT_EQ(*chyba, p.Ocakavana) << p.Nazov << ": " << chyba->Hodnota << " " << chyba->Riadok << " "
                                       << chyba->Stlpec;
    }
}

TEST(JeBlok, RozlisiBlokOdJednejHodnoty) {
    for (const char* jedna : {"5", " 2,5\n", "1e5", "abc", "-"})
        EXPECT_FALSE(JeBlok(jedna)) << jedna;
    for (const char* blok : {"1 2", "1\t2", "1\n2", "1;2", "[5]", "1 & 2", "abc 123456789"})
        EXPECT_TRUE(JeBlok(blok)) << blok;
}

TEST(UpravHodnotu, BerieObaOddelovaceKdeJeJasne) {
    EXPECT_EQ(UpravHodnotu("2.5", U','), "2,5");
    EXPECT_EQ(UpravHodnotu("2,5", U'.'), "2.5");
    EXPECT_EQ(UpravHodnotu("  -1e5 ", U','), "-1e5");
    EXPECT_EQ(UpravHodnotu("1.2.3", U','), std::nullopt);
    EXPECT_EQ(UpravHodnotu("1,2.3", U','), std::nullopt);
    EXPECT_EQ(UpravHodnotu("", U','), std::nullopt);
}

TEST(CitajCsv, PrecitaCsvTabuliek) {
    const Blok pripady[] = {
        {"Slovak: ';' and the decimal comma, BOM, CRLF",
         "\xEF\xBB\xBF"
         "1;2,5\r\n-3;4\r\n",
         U',',
         {{"1", "2,5"}, {"-3", "4"}}},
        {"English: ',' and the decimal point", "1.5,2\n3,4.75", U',', {{"1,5", "2"}, {"3", "4,75"}}},
        {"quoted fields", "\"1,5\";\"2\"\n\"3\";4\n", U',', {{"1,5", "2"}, {"3", "4"}}},
        {"a quoted decimal comma in an English file", "\"1,5\",2\n", U'.', {{"1.5", "2"}}},
        {"tabs", "1\t2\n3\t4\n", U',', {{"1", "2"}, {"3", "4"}}},
        {"one value", "7\n", U',', {{"7"}}},
        {"a Slovak column: each line one number", "2,5\r\n-3\r\n", U',', {{"2,5"}, {"-3"}}},
        {"the same in an English locale: two columns", "2,5\n3,4\n", U'.', {{"2", "5"}, {"3", "4"}}},
        {"a line that is no number: commas between values", "1,2,3\n4,5,6\n", U',', {{"1", "2", "3"}, {"4", "5", "6"}}},
    };
    for (const auto& p : pripady) {
        const auto citanie = CitajCsv(p.Text, p.Oddelovac);
        const auto* blok = std::get_if<TBlok>(&citanie);
        ASSERT_TRUE(blok) << p.Nazov;
        EXPECT_EQ(blok->Riadky, p.Ocakavane) << p.Nazov;
    }
}

TEST(CitajCsv, OdmietneCsvPrvouChybou) {
    using D = DruhChybyBloku;
    const Chyba pripady[] = {
        {"a word", "1;2\n3;x\n", {D::NieJeCislo, "x", 2, 2}},
        {"a quote left open", "1;\"2\n3;4\n", {D::NieJeCislo, "\"2\n3;4", 1, 2}},
        {"text after the closing quote", "\"1\"x;2\n", {D::NieJeCislo, "\"1\"x", 1, 1}},
        {"an escaped quote", "\"1\"\"\";2\n", {D::NieJeCislo, "1\"", 1, 1}},
        {"an empty line inside", "1;2\n\n3;4\n", {D::NieJeCislo, "", 2, 1}},
        {"ragged", "1;2;3\n4;5\n", {D::InyPocet, "", 2, 2, 3}},
        {"empty", "\r\n\r\n", {D::Prazdny, "", 0, 0, 0}},
    };
    for (const auto& p : pripady) {
        const auto citanie = CitajCsv(p.Text, U',');
        const auto* chyba = std::get_if<TChybaBloku>(&citanie);
        ASSERT_TRUE(chyba) << p.Nazov;
        EXPECT_EQ(*chyba, p.Ocakavana) << p.Nazov << ": [" << chyba->Hodnota << "] " << chyba->Riadok << " "
                                       << chyba->Stlpec;
    }
}

TEST(Zapis, TextyPreSchrankuASubory) {
    const Texty m = {{"1", "-2,5"}, {"3", "a\"b;"}};
    EXPECT_EQ(ZapisText(m), "1\t-2,5\n3\ta\"b;\n");
    EXPECT_EQ(ZapisCsv(m, U','), "1;-2,5\r\n3;\"a\"\"b;\"\r\n");
    EXPECT_EQ(ZapisCsv({{"1.5", "2"}}, U'.'), "1.5,2\r\n");
    EXPECT_EQ(ZapisCsv({{"1,5"}, {"2"}}, U','), "\"1,5\"\r\n2\r\n");
    EXPECT_EQ(ZapisLatex({{"1", "2,5"}, {"3", "4"}}, 0),
              "\\begin{bmatrix}\n  1 & 2{,}5 \\\\\n  3 & 4\n\\end{bmatrix}\n");
    EXPECT_EQ(ZapisLatex({{"1", "2", "3"}}, 3), "\\left[\\begin{array}{rr|r}\n  1 & 2 & 3\n\\end{array}\\right]\n");
    EXPECT_EQ(ZapisHtml({{"<1>", "&"}}),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr><td>&lt;1&gt;</td><td>&amp;</td></tr>\n"
              "</table></body></html>\n");
}

// What is written reads back to the same block, for each way out that has a reader.
TEST(Zapis, ZapisanyBlokSaPrecitaRovnako) {
    for (const Texty& m : {Texty{{"1", "-2,5", "1e5"}, {"0,001", "7", "-0"}}, Texty{{"2,5"}, {","}}})
        for (char32_t sep : {U',', U'.'}) {
            Texty t = m;
            if (sep == U'.')
                for (auto& r : t)
                    for (auto& v : r)
                        v = *UpravHodnotu(v, sep);
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisText(t), sep)).Riadky, t);
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisLatex(t, 0), sep)).Riadky, t);
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisLatex(t, 3), sep)).Riadky, t);
            EXPECT_EQ(std::get<TBlok>(CitajCsv(ZapisCsv(t, sep), sep)).Riadky, t);
        }
}

TEST(JeText, OdlisiTextOdBinarnychUdajov) {
    EXPECT_TRUE(JeText("1;2\r\n\t3 4\n"));
    EXPECT_TRUE(JeText("\xEF\xBB\xBF"
                       "1 € ľ"));
    EXPECT_FALSE(JeText(std::string("1\0"
                                    "2",
                                    3)));
    EXPECT_FALSE(JeText("\x89PNG\r\n"));
    EXPECT_FALSE(JeText("\xC3"));
}

// A platform whose files are given by the test.
class Subory : public testy::Zapisovac {
public:
    TObsahSuboru Obsah;
    std::string Zapisane;
    bool ZapisUspesny = true;
    TObsahSuboru CitajSubor(std::string_view, std::size_t limit) override {
        Limity.push_back(limit);
        return Obsah;
    }
    bool ZapisSubor(std::string_view, std::string_view bajty) override {
        Zapisane = bajty;
        return ZapisUspesny;
    }
    std::vector<std::size_t> Limity;
};

TEST(Prenos, PrilisVelkySuborOdmietne) {
    Subory p;
    TAplikacia app(p);
    p.Obsah = {true, true, {}};
    app.Prenos.OtvorMaticu("/tmp/velky.csv");
    ASSERT_EQ(p.Limity, std::vector<std::size_t>{TPrenos::NajvacsiSubor});
    EXPECT_EQ(p.Udalosti, std::vector<std::string>{
                              testy::Box("Otvoriť maticu", "Súbor „velky.csv“ nie je matica: je väčší ako 64 kB.")});
    EXPECT_EQ(app.Form1.PocetRiadkov, 4);
}

TEST(Prenos, UlozeneBajtySuCsvAPostup) {
    Subory p;
    TAplikacia app(p);
    app.Prenos.VlozDoMriezky("1 2,5\n3 4");
    app.Form1.KlikSpinner(2, Smer::Down);
    app.Form1.KlikSpinner(2, Smer::Down);
    app.Form1.KlikSpinner(3, Smer::Down);
    app.Form1.KlikSpinner(3, Smer::Down);
    app.Form1.KlikSpinner(3, Smer::Down);
    EXPECT_TRUE(app.Prenos.KopirujLatex().starts_with("\\begin{bmatrix}\n  1 & 2{,}5 \\\\\n"));
    app.Prenos.UlozMaticu("m.CSV");
    EXPECT_EQ(p.Zapisane, "1;2,5\r\n3;4\r\n");
    app.Prenos.UlozMaticu("m.txt");
    EXPECT_EQ(p.Zapisane, "1\t2,5\n3\t4\n");
    app.Form1.BtnGEMClick();
    app.Prenos.UlozPostup("postup.txt");
    std::string log;
    for (const auto& r : app.Form1.ListBox1.Items())
        log += r + "\n";
    EXPECT_EQ(p.Zapisane, log);
    EXPECT_EQ(app.Prenos.KopirujPostup({2, 0}),
              app.Form1.ListBox1.Items()[0] + "\n" + app.Form1.ListBox1.Items()[2] + "\n");
    // After GEM the grid shows the augmented matrix, and LaTeX its bar.
    const std::string latex = app.Prenos.KopirujLatex();
    EXPECT_TRUE(latex.starts_with("\\left[\\begin{array}{r|r}\n") && latex.ends_with("\\end{array}\\right]\n"))
        << latex;
    p.ZapisUspesny = false;
    p.Udalosti.clear();
    app.Prenos.UlozMaticu("/x/m.csv");
    EXPECT_EQ(p.Udalosti, std::vector<std::string>{testy::Box(
                              "Uložiť maticu", "Súbor „m.csv“ sa nepodarilo uložiť. Ak existoval, zostal, aký bol.")});
}

} // namespace
} // namespace zorvik
