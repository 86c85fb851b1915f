// Reading the grid into a matrix, and the key filter of the number fields.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "TestRecorder.h"
#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {
namespace {

// Builds the entry the recorder is expected to hold after an input error box with this text, for
// comparison with Udalosti.
std::string Varovanie(std::string_view text) { return testy::Box(Texty::ChybaVstupu, text); }

// Supplies a form with its recorder, a way to fill the grid and a patterned matrix that reveals
// unwanted writes.
class CitanieTest : public ::testing::Test {
protected:
    // Fills the block row by row; nullptr leaves a cell empty.
    void Vypln(int riadky, int stlpce, std::vector<const char*> texty) {
        // The shape is set first, so that the cells filled are the block the form will read. The
        // list must hold at least riadky x stlpce entries.
        testy::NastavTvar(Form, riadky, stlpce);
        std::size_t i = 0;
        for (int r = 0; r < riadky; ++r)
            for (int c = 0; c < stlpce; ++c, ++i)
                Form.StringGrid1.SetCell(c, r, texty[i] ? texty[i] : "");
    }
    // Fills the whole matrix with values that tell their place, such as 203 at (2, 3). A test can
    // then see which elements a read has replaced.
    static TMatica Vzor() {
        TMatica m{};
        for (int r = 1; r <= MaxRiadkov; ++r)
            for (int c = 1; c <= MaxStlpcov; ++c)
                m(r, c) = 100.0 * r + c;
        return m;
    }

    // Declared ahead of Form, whose construction uses it.
    testy::TestRecorder Platforma;
    TForm1 Form{Platforma};
};

// Accepts spaces around a number, a missing whole part, a plus sign and an exponent. Only the 2 x
// 3 block of the matrix may change.
TEST_F(CitanieTest, PrecitaBlokANechaZvysok) {
    Vypln(2, 3, {"1", "-2,5", " 3 ", ",5", "1e2", "+0"});
    TMatica m = Vzor();
    ASSERT_TRUE(Form.NacitajMaticu(m, true));
    TMatica ocakavana = Vzor();
    ocakavana(1, 1) = 1.0;
    ocakavana(1, 2) = -2.5;
    ocakavana(1, 3) = 3.0;
    ocakavana(2, 1) = 0.5;
    ocakavana(2, 2) = 100.0;
    ocakavana(2, 3) = 0.0;
    EXPECT_EQ(m, ocakavana);
    // A successful read shows no box and moves no focus.
    EXPECT_TRUE(Platforma.Udalosti.empty());
}

// The checks run as whole passes over the block: first that no cell is empty, then that each text
// is a number, then, in residue mode, that each is usable modulo 5. An error of an earlier pass
// wins wherever it lies: "1/0" at (2, 1) is reported before "1/10" at (1, 2). Within a pass the
// first cell row by row is reported.
TEST_F(CitanieTest, HlasiPrvuChybnuBunkuPodlaPoradiaPrechodov) {
    auto S = [](std::string_view text) { return std::string(text); };
    // A fraction modulo 5 whose denominator has no inverse there.
    auto bezInverzie = [](int r, int c) {
        return "  Menovateľ zlomku v " + std::to_string(r) + ". riadku a " + std::to_string(c) +
               ". stĺpci je násobkom čísla 5, nemá preto inverzný prvok v zadanom poli zvyškových tried (modulo).  ";
    };
    const struct {
        int Riadky, Stlpce;
        std::vector<const char*> Texty;
        bool Zvysky;
        std::string Text;
        int Riadok, Stlpec; // 1-based cell reported
    } pripady[] = {
        // Empty cells at (1, 5) and (2, 1): the first in reading order.
        {2, 5, {"1", "2", "3", "4", nullptr, nullptr, "2", "3", "4", "5"}, false, S(Texty::NevyplnenaMatica), 1, 5},
        // An invalid text before an empty cell: completeness is checked first.
        {2, 2, {"1", "x", "3", nullptr}, false, S(Texty::NevyplnenaMatica), 2, 2},
        {2, 2, {"1", "1-2", "--3", "4"}, false, S(Texty::NespravnaHodnota), 1, 2},
        {2, 2, {"1", "2", "3", "3,5-"}, false, S(Texty::NespravnaHodnota), 2, 2},
        // A text that is no number is reported before a value outside the residues.
        {2, 2, {"7", "1", "a", "1"}, true, S(Texty::NespravnaHodnota), 2, 1},
        {1, 3, {"0", "4", "5"}, true, S(Texty::NepatriDoModulo), 1, 3},
        {1, 3, {"0", "-1", "4"}, true, S(Texty::NepatriDoModulo), 1, 2},
        {1, 3, {"2,5", "-1", "4"}, true, S(Texty::NepatriDoModulo), 1, 1},
        {1, 2, {"1e300", "1"}, true, S(Texty::NepatriDoModulo), 1, 1},
        // Fractions: malformed ones fail the conversion pass; modulo 5 P must
        // be whole and Q no multiple of 5 (though 10/5 is 2), in reading order.
        {1, 3, {"1", "1/0", "1/10"}, false, S(Texty::NespravnaHodnota), 1, 2},
        {1, 3, {"1/3", "1", "1//3"}, false, S(Texty::NespravnaHodnota), 1, 3},
        {2, 2, {"1", "1,5/2", "1", "1"}, true, S(Texty::NepatriDoModulo), 1, 2},
        {2, 2, {"1", "1E-1/3", "1", "1"}, true, S(Texty::NepatriDoModulo), 1, 2},
        {2, 2, {"1", "1/10", "1", "1"}, true, bezInverzie(1, 2), 1, 2},
        {2, 2, {"1", "10/5", "1", "1"}, true, bezInverzie(1, 2), 1, 2},
        {2, 2, {"1", "1", "3/25", "1"}, true, bezInverzie(2, 1), 2, 1},
        {2, 2, {"1", "1/10", "1/0", "1"}, true, S(Texty::NespravnaHodnota), 2, 1},
        {2, 2, {"1", "1/10", "7", "1"}, true, bezInverzie(1, 2), 1, 2},
        {2, 2, {"7", "1/10", "1", "1"}, true, S(Texty::NepatriDoModulo), 1, 1},
    };
    for (const auto& c : pripady) {
        // One form and recorder serve all rows, so the events of the previous row must go first.
        Platforma.Udalosti.clear();
        Form.CheckBox1.Checked = c.Zvysky;
        // Starting from the first cell makes the move to the reported cell visible.
        Form.StringGrid1.Col = 0;
        Form.StringGrid1.Row = 0;
        Vypln(c.Riadky, c.Stlpce, c.Texty);
        TMatica m = Vzor();
        EXPECT_FALSE(Form.NacitajMaticu(m, true)) << c.Text;
        // A failed read leaves the matrix untouched, even when earlier cells were valid.
        EXPECT_EQ(m, Vzor()) << c.Text;
        // The table counts cells from 1, the grid from 0.
        EXPECT_EQ(Form.StringGrid1.Row, c.Riadok - 1) << c.Text;
        EXPECT_EQ(Form.StringGrid1.Col, c.Stlpec - 1) << c.Text;
        // Exactly these two events, in this order: the warning comes before the focus goes to the
        // grid.
        EXPECT_EQ(Platforma.Udalosti, (std::vector<std::string>{Varovanie(c.Text), testy::Fokus("StringGrid1")}))
            << c.Text;
        EXPECT_EQ(Form.Focus, "StringGrid1");
    }
}

TEST_F(CitanieTest, ZvyskyPrijmeLenCeleCisla0AzPMinus1) {
    Form.CheckBox1.Checked = true; // p = 5
    // The value decides, not the way it is written, so "-0" and "4,0" pass as 0 and 4.
    Vypln(1, 4, {"0", "4", "-0", "4,0"});
    TMatica m{};
    ASSERT_TRUE(Form.NacitajMaticu(m, true));
    EXPECT_EQ(m(1, 2), 4.0);
    EXPECT_TRUE(Platforma.Udalosti.empty());
    EXPECT_TRUE(TForm1::PatriDoModulo(5, 0.0));
    EXPECT_TRUE(TForm1::PatriDoModulo(5, 4.0));
    EXPECT_TRUE(TForm1::PatriDoModulo(97, 96.0));
    // A residue must be whole and lie in 0 to p - 1. The value just above 4 shows that no
    // tolerance is applied, and 1e300 that a whole number can still be too large.
    for (double x : {5.0, -1.0, 2.5, 0.5, 4.000000000000001, 1e300, -1e300})
        EXPECT_FALSE(TForm1::PatriDoModulo(5, x)) << x;
}

// The quotient is taken in extended precision and rounded to double once. 9007199254740993 is 2^53
// + 1, which a double cannot hold; rounded before the division it would not give 3002399751580331.
TEST_F(CitanieTest, ZlomkyPrecitaAkoPodiel) {
    Vypln(2, 3, {"1/3", "-2/7", "1,5/4", "9007199254740993/3", " 6/4 ", "-0/5"});
    TMatica m = Vzor();
    ASSERT_TRUE(Form.NacitajMaticu(m, true));
    TMatica ocakavana = Vzor();
    ocakavana(1, 1) = static_cast<double>(1.0L / 3.0L);
    ocakavana(1, 2) = static_cast<double>(-2.0L / 7.0L);
    ocakavana(1, 3) = 0.375;
    ocakavana(2, 1) = 3002399751580331.0;
    ocakavana(2, 2) = 1.5;
    ocakavana(2, 3) = -0.0;
    EXPECT_EQ(m, ocakavana);
    // Needed because -0.0 == 0.0, so the matrix comparison above cannot see the sign.
    EXPECT_TRUE(std::signbit(m(2, 3)));
    EXPECT_TRUE(Platforma.Udalosti.empty());
}

// P is reduced modulo p and multiplied by the inverse of Q. For "-1/2" modulo 5, -1 becomes 4, and
// 4 x 3 = 12 leaves 2. The exponent and the decimals of P are applied first, so "10E-1/2" counts
// as 1/2.
TEST_F(CitanieTest, ZlomkyModuloSuZvyskyPKratQInverzne) {
    const struct {
        int P;
        const char* Text;
        double Zvysok;
    } pripady[] = {
        // modulo 5: 2⁻¹ = 3, 3⁻¹ = 2, 4⁻¹ = 4
        {5, "1/2", 3},
        {5, "2/3", 4},
        {5, "-1/2", 2},
        {5, "5/3", 0},
        {5, "7/4", 3},
        {5, "0/3", 0},
        {5, "-0/7", 0},
        {5, "10E-1/2", 3},   // P = 1
        {5, "1,20E1/2", 1},  // P = 12: 2 x 3 = 6
        {5, "2E1/3", 0},     // P = 20
        {5, "4/0006", 4},    // 6 is 1
        {7, "-12,5E1/3", 5}, // -125 is 1, and 3⁻¹ = 5
        {97, "1/96", 96},    // 96 is -1
        {2, "1/3", 1},
        {2, "3/1", 1},
        {3, "1/2", 2},
        // a plain number is the residue it is, as before
        {5, "4", 4},
        {5, "4,0", 4},
    };
    for (const auto& c : pripady) {
        Platforma.Udalosti.clear();
        Form.CheckBox1.Checked = true;
        Form.UpDown4.Position = c.P;
        // The second cell holds 1, a residue for every base in the table, so only the first cell
        // can make the read fail.
        Vypln(1, 2, {c.Text, "1"});
        TMatica m{};
        ASSERT_TRUE(Form.NacitajMaticu(m, true)) << c.Text << " mod " << c.P;
        EXPECT_EQ(m(1, 1), c.Zvysok) << c.Text << " mod " << c.P;
        // A zero residue must be positive even for "-0/7", whereas outside residue mode "-0/5"
        // keeps its minus.
        EXPECT_FALSE(std::signbit(m(1, 1))) << c.Text;
        EXPECT_TRUE(Platforma.Udalosti.empty()) << c.Text;
    }
}

// Reads the fraction from its text digit by digit, so neither the size nor the length of P loses
// anything. The numerator 1,000000000000000000001 would be 1 as a double, yet it is refused
// because it is not whole.
TEST(CitajZvysok, CitatelSaCitaPresnePoCisliciach) {
    const struct {
        std::string Text;
        int P;
        TStavZvysku Stav;
        double Hodnota;
    } pripady[] = {
        // 10 is -1 modulo 11, so 10^30 is 1; 7⁻¹ = 8
        {"1E30/7", 11, TStavZvysku::Zvysok, 8},
        {"1E30/7", 7, TStavZvysku::BezInverzie, 0},
        // a hundred nines are 10^100 - 1, which is 0 modulo 11 only for an even count: 100 is even
        {std::string(100, '9') + "/1", 11, TStavZvysku::Zvysok, 0},
        {"1,000000000000000000001/1", 5, TStavZvysku::Nepatri, 0},
        {"123,45E2/1", 97, TStavZvysku::Zvysok, 26}, // 12345 = 127 x 97 + 26
        {"-1/1", 97, TStavZvysku::Zvysok, 96},
    };
    for (const auto& c : pripady) {
        // The second argument is the value already read. It is 0.0 for these fractions, so a right
        // residue can only come from the text.
        const TZvysok z = CitajZvysok(c.Text, 0.0, U',', c.P);
        EXPECT_EQ(z.Stav, c.Stav) << c.Text << " mod " << c.P;
        // Hodnota is compared only for a residue; in the other states just the state is checked.
        if (c.Stav == TStavZvysku::Zvysok) {
            EXPECT_EQ(z.Hodnota, c.Hodnota) << c.Text << " mod " << c.P;
        }
    }
    // A plain number keeps the value read, and is a residue when it is one.
    EXPECT_EQ(CitajZvysok("4", 4.0, U',', 5).Stav, TStavZvysku::Zvysok);
    EXPECT_EQ(CitajZvysok("4", 4.0, U',', 5).Hodnota, 4.0);
    // A plain 5 is refused and not reduced to 0, although the numerator of "5/3" is reduced. Only
    // fractions are converted.
    EXPECT_EQ(CitajZvysok("5", 5.0, U',', 5).Stav, TStavZvysku::Nepatri);
    EXPECT_EQ(CitajZvysok("2,5", 2.5, U',', 5).Stav, TStavZvysku::Nepatri);
}

// With false as the second argument a failed read still returns false and moves the current cell
// to the faulty one, here (2, 2), but shows no box and takes no focus.
TEST_F(CitanieTest, BezSpravPosunieLenAktualnuBunku) {
    Vypln(2, 2, {"1", "2", "3", "x"});
    // Another field holds the focus, so a jump to the grid would be noticed.
    Form.Focus = "EditKonst";
    TMatica m = Vzor();
    EXPECT_FALSE(Form.NacitajMaticu(m, false));
    EXPECT_EQ(m, Vzor());
    EXPECT_EQ(Form.StringGrid1.Row, 1);
    EXPECT_EQ(Form.StringGrid1.Col, 1);
    EXPECT_EQ(Form.Focus, "EditKonst");
    EXPECT_TRUE(Platforma.Udalosti.empty());
}

TEST_F(CitanieTest, SkryteBunkySaNecitaju) {
    Vypln(4, 5, {"1", "2", "3", "4", "5", "1", "2", "3", "4", "5", "1", "2", "3", "4", "5", "1", "2", "3", "4", "x"});
    // The "x" stands in the fourth row. With three rows in use it must not make the read fail.
    Form.PocetRiadkov = 3;
    Form.ZmenRozmer(3, 5);
    TMatica m{};
    EXPECT_TRUE(Form.NacitajMaticu(m, true));
}

// One keystroke: the key, the text it meets and what the filter leaves of it, where 0 means the
// key is dropped.
struct Kluc {
    char32_t Stlaceny;
    const char* Text; // the current text before the keystroke
    char32_t Vysledok;
};

// The first ten rows are the characters of the Slovak number row without Shift, turned into
// digits. Either separator key becomes the form's separator, and a second one is dropped. The
// length counts characters, not bytes: "ľščťžýá" is seven characters in 14 bytes and still takes a
// key. A minus passes at any place below the limit, so a text such as "1-2" can be typed and is
// refused only when the grid is read.
TEST_F(CitanieTest, FilterKlucovVMriezke) {
    const Kluc pripady[] = {
        {U'+', "", U'1'},
        {U'ľ', "", U'2'},
        {U'š', "", U'3'},
        {U'č', "", U'4'},
        {U'ť', "", U'5'},
        {U'ž', "", U'6'},
        {U'ý', "", U'7'},
        {U'á', "", U'8'},
        {U'í', "", U'9'},
        {U'é', "", U'0'},
        {U'0', "", U'0'},
        {U'9', "", U'9'},
        {U'-', "", U'-'},
        {U',', "", U','},
        {U'.', "", U','},
        {8, "", 8},
        {9, "", 9},
        {13, "", 13},
        {U'a', "", 0},
        {U' ', "", 0},
        {U'E', "", 0},
        {U'e', "", 0},
        {U'/', "", 0},
        {U'ô', "", 0},
        {U'ä', "", 0},
        {U'ň', "", 0},
        {U'Š', "", 0},
        {U',', "3,5", 0},
        {U'.', "3,5", 0},
        {U'-', "3,5", U'-'},
        {U'5', "3,5", U'5'},
        {U'-', "-", U'-'},
        // At eight characters only backspace passes; counted in characters.
        {U'1', "12345678", 0},
        {U'+', "12345678", 0},
        {U'-', "12345678", 0},
        {9, "12345678", 0},
        {13, "12345678", 0},
        {8, "12345678", 8},
        {U'1', "1234567", U'1'},
        {U'1', "1234567ľ", 0},
        {U'1', "ľščťžýá", U'1'},
        // The bar of a fraction: once, after a digit, outside an exponent.
        {U'/', "1", U'/'},
        {U'/', "-1,5", U'/'},
        {U'/', "1234567", U'/'},
        {U'/', "-", 0},
        {U'/', ",", 0},
        {U'/', "-,", 0},
        {U'/', "1/3", 0},
        {U'/', "1/", 0},
        {U'/', "1E2", 0},
        {U'/', "1e-2", 0},
        {U'/', "12345678", 0},
        {U'3', "1/", U'3'},
        {U'0', "1/", U'0'},
        {U'-', "1/3", U'-'},
        {8, "1/3", 8},
        {U'1', "123456/7", 0},
    };
    for (const auto& c : pripady) {
        Form.StringGrid1.Col = 2;
        Form.StringGrid1.Row = 1;
        Form.StringGrid1.SetCell(2, 1, c.Text);
        // Its separator would block ',' and '.' if the filter looked at the wrong cell.
        Form.StringGrid1.SetCell(0, 0, "3,5"); // another cell does not count
        // The handler changes the key in place, so it works on a copy and the table keeps the
        // original for the message.
        char32_t k = c.Stlaceny;
        // With no sender the filter takes the text of the grid's current cell, set just above.
        Form.StringGrid1KeyPress(nullptr, k);
        EXPECT_EQ(k, c.Vysledok) << static_cast<unsigned>(c.Stlaceny) << " on \"" << c.Text << "\"";
    }
}

// The separator of the form decides both what a typed ',' or '.' becomes and what counts as one
// already present. With '.' set, "2." blocks a second separator and "2," does not. The limit of
// eight characters holds here too, as "-1.23456" shows.
TEST_F(CitanieTest, FilterKlucovVPoliPodlaOddelovaca) {
    Form.Oddelovac = U'.';
    TEdit pole;
    const Kluc pripady[] = {
        {U',', "", U'.'},   {U'.', "", U'.'},      {U',', "2.", 0},
        {U'.', "2.", 0},    {U'3', "2.", U'3'},    {U',', "2,", U'.'}, // a ',' of a pasted text is no separator here
        {U'.', "2,", U'.'}, {U'5', "-1.23456", 0}, {8, "-1.23456", 8},
    };
    // The grid's current cell does not matter for an edit field.
    Form.StringGrid1.SetCell(Form.StringGrid1.Col, Form.StringGrid1.Row, "1.5");
    for (const auto& c : pripady) {
        pole.Text = c.Text;
        char32_t k = c.Stlaceny;
        // Passing the field as sender makes its own text count, so the "1.5" in the grid must not
        // block a separator.
        Form.StringGrid1KeyPress(&pole, k);
        EXPECT_EQ(k, c.Vysledok) << static_cast<unsigned>(c.Stlaceny) << " on \"" << c.Text << "\"";
    }
}

} // namespace
} // namespace zorvik
