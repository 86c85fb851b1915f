// Matrices from outside: the block and CSV readers, the single value, the
// texts written for the clipboard and files, and the file checks of opening.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "TestRecorder.h"
#include "forms/Aplikacia.h"
#include "workspace/Blok.h"
#include "zaklad/Zapis.h"

namespace zorvik {
namespace {

using Texty = std::vector<std::vector<std::string>>;

// One text that must be read, used for both blocks and CSV. Oddelovac is the decimal separator the
// values are to come out with, not the sign between cells: "4.25" read with ',' is expected as
// "4,25".
struct Blok {
    const char* Nazov;
    std::string Text;
    char32_t Oddelovac;
    Texty Ocakavane;
};

TEST(CitajBlok, PrecitaFormyZoSchranky) {
    // The comma is the hard case. In "[1, 2.5; 3, 4,5]" a comma followed by a blank parts two
    // cells and one without a blank is decimal, giving 3 and 4,5. In the nested "[3,4]" the comma
    // parts cells even without a blank. NumPy's "1." keeps its point.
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
        // get_if gives null when the text was refused, so the assertion must stop the test before
        // blok is used.
        const auto* blok = std::get_if<TBlok>(&citanie);
        ASSERT_TRUE(blok) << p.Nazov;
        EXPECT_EQ(blok->Riadky, p.Ocakavane) << p.Nazov;
    }
}

// One text that must be refused, with the whole error expected: its kind, the value as written,
// the row and the column, both from 1.
struct Chyba {
    const char* Nazov;
    std::string Text;
    TChybaBloku Ocakavana;
};

TEST(CitajBlok, OdmietneTextPrvouChybou) {
    using D = DruhChybyBloku;
    // For InyPocet the column field holds how many values the row has, and the last field how many
    // the first row has: "1 2 3\n4 5" gives row 2, 2 found, 3 wanted. An empty line between rows
    // counts as a row of 0 values. Two tabs in a row enclose an empty value, while a run of blanks
    // is one gap.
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

// The reading stops at the first value, in reading order, that lies outside
// the room: what follows it is not looked at.
TEST(CitajBlok, SkonciNaPrvejHodnoteMimoMiesta) {
    using D = DruhChybyBloku;
    // Nine good rows and a word on the tenth line. With room for 7 rows the reading must end at
    // the first value of row 8 and never report the word.
    std::string dlhy;
    for (int i = 0; i < 9; ++i)
        dlhy += "1 2\n";
    dlhy += "x";
    // Miesto gives rows, then columns. An error met before the edge of the room wins: in "1
    // 2\n3\n5 6" with room for 2 rows, the short row 2 is reported, not row 3 outside.
    const struct {
        const char* Nazov;
        std::string Text;
        TMiesto Miesto;
        TChybaBloku Ocakavana;
    } pripady[] = {
        {"a ninth row, a word after it", dlhy, {7, 8}, {D::Nezmesti, "1", 8, 1}},
        {"a column too many", "1\t2\t3\n4\t5\t6", {7, 2}, {D::Nezmesti, "3", 1, 3}},
        {"a word before the value outside", "1 x 3", {7, 2}, {D::NieJeCislo, "x", 1, 2}},
        {"a shorter row before the row outside", "1 2\n3\n5 6", {2, 8}, {D::InyPocet, "", 2, 1, 2}},
        {"LaTeX", "1 & 2 \\\\ 3 & 4 \\\\ 5 & 6", {2, 8}, {D::Nezmesti, "5", 3, 1}},
        {"brackets", "[1 2 3; 4 5 6]", {7, 2}, {D::Nezmesti, "3", 1, 3}},
        {"Python", "[[1, 2], [3, 4], [5, 6]]", {2, 2}, {D::Nezmesti, "5", 3, 1}},
        {"semicolons", "1;2;3;x", {1, 2}, {D::Nezmesti, "3", 1, 3}},
    };
    for (const auto& p : pripady) {
        const auto citanie = CitajBlok(p.Text, U',', p.Miesto);
        const auto* chyba = std::get_if<TChybaBloku>(&citanie);
        ASSERT_TRUE(chyba) << p.Nazov;
        EXPECT_EQ(*chyba, p.Ocakavana) << p.Nazov << ": " << static_cast<int>(chyba->Druh) << " [" << chyba->Hodnota
                                       << "] " << chyba->Riadok << " " << chyba->Stlpec;
    }
    // A block that fills the room exactly is read.
    const auto plny = CitajBlok("1 2\n3 4", U',', {2, 2});
    ASSERT_TRUE(std::holds_alternative<TBlok>(plny));
}

// Markup is taken out in one pass: what is left is read as before, however
// much of it there is.
TEST(CitajBlok, LatexVelaZnaciek) {
    std::string text;
    // Many openings and closings, with \hline between the closings. A reader that started again
    // from the beginning after each one would need time that grows with the square of their
    // number.
    for (int i = 0; i < 20000; ++i)
        text += "\\begin{bmatrix}";
    text += "1{,}5 & 2 \\\\ 3 & 4";
    for (int i = 0; i < 20000; ++i)
        text += "\\end{bmatrix}\\hline";
    const auto citanie = CitajBlok(text, U',');
    ASSERT_TRUE(std::holds_alternative<TBlok>(citanie));
    EXPECT_EQ(std::get<TBlok>(citanie).Riadky, (Texty{{"1,5", "2"}, {"3", "4"}}));
    // An environment never closed is text, and not a value.
    const auto otvorene = CitajBlok("1 & \\begin{x", U',');
    ASSERT_TRUE(std::holds_alternative<TChybaBloku>(otvorene));
    EXPECT_EQ(std::get<TChybaBloku>(otvorene).Hodnota, "\\begin{x");
}

// Only the form decides, not whether the parts are numbers: "abc" is a single value and "abc
// 123456789" a block. Blanks and a line break around one value do not make a block, but brackets
// do, even around a single number.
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
    // Two separators leave it open which one is decimal, so there is no value at all. An empty
    // text gives none either.
    EXPECT_EQ(UpravHodnotu("1.2.3", U','), std::nullopt);
    EXPECT_EQ(UpravHodnotu("1,2.3", U','), std::nullopt);
    EXPECT_EQ(UpravHodnotu("", U','), std::nullopt);
}

// A value with one '/' reaches the grid's reading as it was given, blanks
// around it dropped: whether it is a number is the reading's to say.
TEST(UpravText, ZlomokNechaTak) {
    // Without a '/', "1.5" takes the given separator and becomes "1,5", but "1.5/4" keeps its
    // point. The typographic minus, U+2212, becomes the plain '-'.
    const struct {
        const char* Text;
        char32_t Oddelovac;
        const char* Ocakavany;
    } pripady[] = {
        {" 1/3\t", U',', "1/3"},
        {"1.5/4", U',', "1.5/4"},
        {"1,5/4", U'.', "1,5/4"},
        {"-2/7", U',', "-2/7"},
        {"1/3/4", U',', "1/3/4"},
        {"1.5", U',', "1,5"},
        {"\xE2\x88\x92"
         "1,5",
         U'.', "-1.5"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UpravText(p.Text, p.Oddelovac), p.Ocakavany) << p.Text;
}

TEST(CitajCsv, PrecitaCsvTabuliek) {
    // Without ';' or tabs, a comma may be decimal or part two values. With ',' as the decimal
    // separator, "2,5" and "-3" are each one number, so they form one column. "1.5,2" and "1,2,3"
    // are no numbers, so there the comma parts values. With '.' the line "2,5" is two values.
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
    // A quote left open takes in everything up to the last line break, and the error is placed
    // where the quote began: row 1, column 2. Unlike in a block, an empty line inside a CSV file
    // is an empty value in column 1 and not a row of another length.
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
    // Tabs and line breaks alone, with no quoting: a quote or a semicolon in a value goes out as
    // it is.
    EXPECT_EQ(ZapisText(m), "1\t-2,5\n3\ta\"b;\n");
    // With a decimal comma the fields are parted by ';', so "-2,5" needs no quotes. The value a"b;
    // holds both a quote and the separator, so it is quoted and its inner quote doubled.
    EXPECT_EQ(ZapisCsv(m, U','), "1;-2,5\r\n3;\"a\"\"b;\"\r\n");
    EXPECT_EQ(ZapisCsv({{"1.5", "2"}}, U'.'), "1.5,2\r\n");
    // A single column has no ';' to show what parts the fields, so a value with a comma is quoted.
    // Otherwise the comma could be taken for a break between two values.
    EXPECT_EQ(ZapisCsv({{"1,5"}, {"2"}}, U','), "\"1,5\"\r\n2\r\n");
    EXPECT_EQ(ZapisLatex({{"1", "2,5"}, {"3", "4"}}, 0),
              "\\begin{bmatrix}\n  1 & 2{,}5 \\\\\n  3 & 4\n\\end{bmatrix}\n");
    // The second argument is the column that the bar stands before, counted from 1, and 0 means no
    // bar. 3 of three columns gives "rr|r", with a single column to the right of the bar.
    EXPECT_EQ(ZapisLatex({{"1", "2", "3"}}, 3), "\\left[\\begin{array}{rr|r}\n  1 & 2 & 3\n\\end{array}\\right]\n");
    EXPECT_EQ(ZapisHtml({{"<1>", "&"}}),
              "<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr><td>&lt;1&gt;</td><td>&amp;</td></tr>\n"
              "</table></body></html>\n");
}

// What is written reads back to the same block, for each way out that has a reader.
TEST(Zapis, ZapisanyBlokSaPrecitaRovnako) {
    // The second matrix is a single column, the form in which a decimal comma in CSV is easiest to
    // mistake. Its lone ',' is no number, yet the readers pass it as a value, so it must come back
    // too.
    for (const Texty& m : {Texty{{"1", "-2,5", "1e5"}, {"0,001", "7", "-0"}}, Texty{{"2,5"}, {","}}})
        for (char32_t sep : {U',', U'.'}) {
            Texty t = m;
            // The readers give values with the separator they are asked for, so for '.' the matrix
            // is rewritten first. Without this "2.5" would be compared with "2,5".
            if (sep == U'.')
                for (auto& r : t)
                    for (auto& v : r)
                        v = *UpravHodnotu(v, sep);
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisText(t), sep)).Riadky, t);
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisLatex(t, 0), sep)).Riadky, t);
            // For the one-column matrix the bar position 3 lies beyond the last column, and the
            // text must still read back.
            EXPECT_EQ(std::get<TBlok>(CitajBlok(ZapisLatex(t, 3), sep)).Riadky, t);
            EXPECT_EQ(std::get<TBlok>(CitajCsv(ZapisCsv(t, sep), sep)).Riadky, t);
        }
}

TEST(JeText, OdlisiTextOdBinarnychUdajov) {
    EXPECT_TRUE(JeText("1;2\r\n\t3 4\n"));
    EXPECT_TRUE(JeText("\xEF\xBB\xBF"
                       "1 € ľ"));
    // The length is given because a string made from the literal alone would end at the zero byte
    // and hold just "1". The literal is split so that the 2 does not become part of the octal
    // escape.
    EXPECT_FALSE(JeText(std::string("1\0"
                                    "2",
                                    3)));
    // 0x89 cannot begin a character in UTF-8, and the 0xC3 below begins one that is cut off.
    EXPECT_FALSE(JeText("\x89PNG\r\n"));
    EXPECT_FALSE(JeText("\xC3"));
}

// A platform whose files are given by the test.
class Subory : public testy::TestRecorder {
public:
    // What each reading returns, whatever the path, so a test chooses the outcome before it calls
    // OtvorMaticu.
    TObsahSuboru Obsah;
    // The bytes of the latest save. They are kept even when Zapis reports a failure, and the next
    // save replaces them.
    std::string Zapisane;
    // The answer to each save, a success unless the test sets another.
    TZapisSuboru Zapis{StavSuboru::Hotovo, DruhSuboru::Subor, {}};
    // Records the limit instead of applying it: a test that wants a file over the limit says so
    // through Obsah.Stav.
    TObsahSuboru CitajSubor(std::string_view, std::size_t limit) override {
        Limity.push_back(limit);
        return Obsah;
    }
    TZapisSuboru UlozSubor(std::string_view, std::string_view bajty) override {
        Zapisane = bajty;
        return Zapis;
    }
    std::vector<std::size_t> Limity;
};

TEST(Prenos, PrilisVelkySuborOdmietne) {
    Subory p;
    TAplikacia app(p);
    // The platform reports the size as too large and hands over no content, so the refusal must
    // come from the state alone.
    p.Obsah = {StavSuboru::PrilisVelky, DruhSuboru::Subor, {}, {}};
    app.Prenos.OtvorMaticu("/tmp/velky.csv");
    ASSERT_EQ(p.Limity, std::vector<std::size_t>{TPrenos::NajvacsiSubor});
    // The box names the file without its folder.
    EXPECT_EQ(p.Udalosti, std::vector<std::string>{
                              testy::Box("Otvoriť maticu", "Súbor „velky.csv“ nie je matica: je väčší ako 64 kB.")});
    // The grid keeps the four rows it starts with.
    EXPECT_EQ(app.Form1.PocetRiadkov, 4);
}

// A pasted text is refused over the limit of a file, before it is read at all.
TEST(Prenos, PrilisVelkeVlozenieOdmietne) {
    Subory p;
    TAplikacia app(p);
    std::string text;
    // Each step adds two bytes, so the text ends one or two bytes over the limit. It is a single
    // row of ones, every value a valid number, so only its size can be the reason for this first
    // refusal.
    while (text.size() <= TPrenos::NajvacsiSubor)
        text += "1\t";
    EXPECT_FALSE(app.Prenos.VlozDoMriezky(text));
    EXPECT_EQ(p.Udalosti,
              std::vector<std::string>{testy::Box("Chyba vstupu", "Vložený text nie je matica: je väčší ako 64 kB.")});
    // Exactly at the limit it is read, and refused for what it holds.
    p.Udalosti.clear();
    text.resize(TPrenos::NajvacsiSubor);
    EXPECT_FALSE(app.Prenos.VlozDoMriezky(text));
    // Exactly one box, checked before it is indexed. The row is still far wider than the grid,
    // which is the reason given now.
    ASSERT_EQ(p.Udalosti.size(), 1u);
    EXPECT_NE(p.Udalosti[0].find("Blok sa nezmestí do mriežky"), std::string::npos) << p.Udalosti[0];
}

// Each way a save or an open can end has its box, which says why.
TEST(Prenos, SuborySVysvetlenim) {
    // One outcome from the platform and the text of the box for a save and for an open. A null
    // Otvorenie means that the outcome is not tried for opening, as with a file that is read-only.
    struct Pripad {
        const char* Nazov;
        StavSuboru Stav;
        DruhSuboru Druh;
        const char* Ulozenie;
        const char* Otvorenie;
    };
    // Every case passes a reason from the system, but only StavSuboru::Chyba shows it. For
    // something that is not a file the box names its kind instead.
    const Pripad pripady[] = {
        {"the system refused", StavSuboru::Chyba, DruhSuboru::Subor,
         "Súbor „m.csv“ sa nepodarilo uložiť: Dôvod systému. Ak existoval, zostal, aký bol.",
         "Súbor „m.csv“ sa nedá prečítať: Dôvod systému."},
        {"a folder", StavSuboru::NieJeSubor, DruhSuboru::Priecinok,
         "Do „m.csv“ sa nedá uložiť: nie je to súbor, ale priečinok. Nič sa nezmenilo.",
         "„m.csv“ sa nedá otvoriť: nie je to súbor, ale priečinok."},
        {"a device", StavSuboru::NieJeSubor, DruhSuboru::Zariadenie,
         "Do „m.csv“ sa nedá uložiť: nie je to súbor, ale zariadenie. Nič sa nezmenilo.",
         "„m.csv“ sa nedá otvoriť: nie je to súbor, ale zariadenie."},
        {"a FIFO", StavSuboru::NieJeSubor, DruhSuboru::Rura,
         "Do „m.csv“ sa nedá uložiť: nie je to súbor, ale pomenovaná rúra. Nič sa nezmenilo.",
         "„m.csv“ sa nedá otvoriť: nie je to súbor, ale pomenovaná rúra."},
        {"a socket", StavSuboru::NieJeSubor, DruhSuboru::Soket,
         "Do „m.csv“ sa nedá uložiť: nie je to súbor, ale soket. Nič sa nezmenilo.",
         "„m.csv“ sa nedá otvoriť: nie je to súbor, ale soket."},
        {"read-only", StavSuboru::LenNaCitanie, DruhSuboru::Subor,
         "Súbor „m.csv“ je len na čítanie, a tak zostal, aký bol.", nullptr},
    };
    for (const auto& c : pripady) {
        Subory p;
        TAplikacia app(p);
        // Puts a 2 by 2 matrix in the grid, so there is something to save, and the row count at
        // the end can show that a failed open left it alone.
        app.Prenos.VlozDoMriezky("1 2\n3 4");
        p.Zapis = {c.Stav, c.Druh, "Dôvod systému"};
        app.Prenos.UlozMaticu("/x/m.csv");
        // The whole list is compared, so the paste before must have recorded nothing, and the
        // failed save shows one box and no more.
        EXPECT_EQ(p.Udalosti, std::vector<std::string>{testy::Box("Uložiť maticu", c.Ulozenie)}) << c.Nazov;
        p.Udalosti.clear();
        app.Prenos.UlozPostup("/x/m.csv");
        EXPECT_EQ(p.Udalosti, std::vector<std::string>{testy::Box("Uložiť postup", c.Ulozenie)}) << c.Nazov;
        if (!c.Otvorenie) continue;
        p.Udalosti.clear();
        p.Obsah = {c.Stav, c.Druh, "Dôvod systému", {}};
        app.Prenos.OtvorMaticu("/x/m.csv");
        EXPECT_EQ(p.Udalosti, std::vector<std::string>{testy::Box("Otvoriť maticu", c.Otvorenie)}) << c.Nazov;
        EXPECT_EQ(app.Form1.PocetRiadkov, 2) << c.Nazov;
    }
}

TEST(Prenos, UlozeneBajtySuCsvAPostup) {
    Subory p;
    TAplikacia app(p);
    // Pasted at the first cell, the block is the whole matrix.
    app.Prenos.VlozDoMriezky("1 2,5\n3 4");
    // The paste also set the shape, from the four rows at the start to two. The exact bytes below
    // depend on it.
    ASSERT_EQ(app.Form1.PocetRiadkov, 2);
    ASSERT_EQ(app.Form1.PocetStlpcov, 2);
    EXPECT_TRUE(app.Prenos.KopirujLatex().starts_with("\\begin{bmatrix}\n  1 & 2{,}5 \\\\\n"));
    // The ending of the name picks the format, whatever its case: "m.CSV" is written as CSV with
    // ';' and CRLF, "m.txt" as plain text with tabs.
    app.Prenos.UlozMaticu("m.CSV");
    EXPECT_EQ(p.Zapisane, "1;2,5\r\n3;4\r\n");
    app.Prenos.UlozMaticu("m.txt");
    EXPECT_EQ(p.Zapisane, "1\t2,5\n3\t4\n");
    // Fills the log that the next steps save and copy. The copying below needs at least three
    // lines in it.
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
}

} // namespace
} // namespace zorvik
