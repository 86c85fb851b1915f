// The number text, writing a matrix into the grid, and residue mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestRecorder.h"
#include "workspace/Form1.h"

namespace zorvik {
namespace {

// Each test gets a fresh recorder and form, because the framework builds a new fixture object per
// test. Changes a test makes to the separator, the mode or the spinner therefore do not reach the
// next one.
class CisloTest : public ::testing::Test {
protected:
    // Must stay declared before Form: members are built in declaration order, and Form is built
    // from this recorder.
    testy::TestRecorder Platforma;
    TForm1 Form{Platforma};
};

// One table row: the value, the number of decimals asked for and the exact text expected.
struct TextCisla {
    double X;
    int Decimals;
    const char* Text;
};

// Below 10^18 in magnitude the text is fixed, with at most Decimals decimals, halves rounded away
// from zero and trailing zeros dropped. From 10^18 up it is an exponent form with at most 15
// significant digits, and Decimals no longer matters. A value that rounds to zero loses its sign,
// so -0.0004 gives "0" while -0.0006 gives "-0,001".
TEST_F(CisloTest, ReToStrVPevnomAExponentovomTvare) {
    const TextCisla pripady[] = {
        {2.0, 3, "2"},
        {2.5, 3, "2,5"},
        {100.0, 3, "100"},
        {-0.125, 3, "-0,125"},
        {1.0 / 3.0, 3, "0,333"},
        {2.0 / 3.0, 3, "0,667"},
        {0.0004, 3, "0"},
        {-0.0004, 3, "0"},
        {765.4321, 3, "765,432"},
        {0.0, 3, "0"},
        {-0.0, 3, "0"},
        {0.0005, 3, "0,001"},
        {-0.0006, 3, "-0,001"},
        {3.0004, 3, "3"},
        {-1e-300, 3, "0"},
        {std::numeric_limits<double>::denorm_min(), 3, "0"},
        // Rounding is decided on the 18-digit decimal form: 9.9995 is stored
        // as 9.99949999999999939, 0.9995 as 0.999500000000000055.
        {9.9995, 3, "9,999"},
        {0.9995, 3, "1"},
        {9.99951, 3, "10"},
        {999.9996, 3, "1000"},
        {-999999.9995, 3, "-1000000"},
        {2.0005, 3, "2,001"},
        {1.2345, 3, "1,234"},
        {123456789012.0, 3, "123456789012"},
        {-123456789012.0, 3, "-123456789012"},
        {100000000000000000.0, 3, "100000000000000000"},
        {123456789012345678.0, 3, "123456789012345680"},
        {999999999999999872.0, 3, "999999999999999872"}, // the largest real below 10^18
        {0.1, 5, "0,1"},
        {0.125, 5, "0,125"},
        {1.0 / 3.0, 5, "0,33333"},
        {0.000004, 5, "0"},
        {0.000005, 5, "0,00001"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {0.4, 0, "0"},
        {1e18, 3, "1E18"},
        {-1e18, 3, "-1E18"},
        {1e20, 3, "1E20"},
        {1.5e20, 3, "1,5E20"},
        {-2.25e18, 3, "-2,25E18"},
        {1.2345678901234567e19, 3, "1,23456789012346E19"},
        {2.000000000000005e18, 3, "2,00000000000001E18"},
        {9.999999999999999e20, 3, "1E21"}, // the carry moves the exponent
        // Rounded up, the largest reals would pass the largest real and could
        // not be read back, so their digits are cut.
        {std::numeric_limits<double>::max(), 3, "1,79769313486231E308"},
        {-std::numeric_limits<double>::max(), 5, "-1,79769313486231E308"},
        {1.797693134862315e308, 3, "1,79769313486231E308"},
        {1.797693134862314e308, 3, "1,79769313486231E308"},
        {1.797693134862305e308, 3, "1,7976931348623E308"}, // below the cut, rounded as usual
    };
    for (const auto& c : pripady)
        EXPECT_EQ(Form.ReToStr(c.X, c.Decimals), c.Text) << c.X << " " << c.Decimals;
}

TEST_F(CisloTest, ReToStrPouzijeOddelovacLokality) {
    // The form's separator is used at the time of the call, in the fixed and the exponent form
    // alike. Whole values such as 3.0 show none.
    Form.Oddelovac = U'.';
    EXPECT_EQ(Form.ReToStr(2.5, 3), "2.5");
    EXPECT_EQ(Form.ReToStr(3.0, 3), "3");
    EXPECT_EQ(Form.ReToStr(-0.0006, 3), "-0.001");
    EXPECT_EQ(Form.ReToStr(1.5e20, 3), "1.5E20");
}

TEST_F(CisloTest, TextSaPrecitaAkoZobrazenaHodnota) {
    // What the grid shows is what the next operation reads.
    const double hodnoty[] = {3.0004, 1.0 / 3.0, -2.0 / 3.0, 765.4321, 1e20, -2.25e18, 123456789012.0, 0.0005};
    // Paired with hodnoty by index, so both arrays need the same length. The values differ where
    // the display drops digits: 1/3 is shown as "0,333" and comes back as exactly 0.333.
    const double precitane[] = {3.0, 0.333, -0.667, 765.432, 1e20, -2.25e18, 123456789012.0, 0.001};
    for (std::size_t i = 0; i < std::size(hodnoty); ++i)
        EXPECT_EQ(Form.PrevodNaCislo(Form.ReToStr(hodnoty[i], 3)), precitane[i]) << hodnoty[i];
}

TEST_F(CisloTest, NajvacsieCislaSaDajuPrecitatSpat) {
    // A matrix near the top of the range must survive its trip through the grid.
    double x = std::numeric_limits<double>::max();
    // Neighbouring reals here are about 2e292 apart, so 2000 steps go down about 4e295. That is
    // some forty times the last digit of a 15-digit text, enough to cross from the cut values to
    // the rounded ones.
    for (int i = 0; i < 2000; ++i, x = std::nextafter(x, 0.0)) {
        const auto spat = Form.PrevodNaCislo(Form.ReToStr(x, 3));
        // Stops the test on an empty result, since the next line dereferences it.
        ASSERT_TRUE(spat.has_value()) << Form.ReToStr(x, 3);
        // The fifteenth digit of 1,79769313486231E308 is worth 1e294, so cutting or rounding may
        // move the value by no more than that.
        EXPECT_LE(std::fabs(*spat - x), 1e294) << Form.ReToStr(x, 3);
    }
}

// With CheckBox1 checked the text is the residue modulo the spinner's position, 5 at the start,
// and Decimals has no effect. The fraction is cut towards zero first: -2.7 becomes -2, which is 3
// modulo 5. Even 1e20 gives a plain "0" and no exponent.
TEST_F(CisloTest, ReToStrVoZvyskovomRezime) {
    Form.CheckBox1.Checked = true;
    const TextCisla pripady[] = {
        {7.0, 3, "2"},  {-3.0, 3, "2"}, {2.7, 3, "2"},  {-2.7, 3, "3"},
        {-5.0, 5, "0"}, {0.0, 3, "0"},  {-0.0, 3, "0"}, {1e20, 3, "0"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(Form.ReToStr(c.X, c.Decimals), c.Text) << c.X;
    // The new position counts at once, without a click handler: 9216 = 95 x 97 + 1.
    Form.UpDown4.Position = 97;
    EXPECT_EQ(Form.ReToStr(9216.0, 3), "1");
}

TEST_F(CisloTest, VypisMaticuPiseLenBlok) {
    Form.PocetRiadkov = 2;
    Form.PocetStlpcov = 3;
    // These two cells touch the 2 x 3 block, one to its right and one below. The grid takes the
    // column first and counts from 0, while the matrix takes the row first and counts from 1.
    Form.StringGrid1.SetCell(3, 0, "ponechaj");
    Form.StringGrid1.SetCell(0, 2, "tiez");
    TMatica m{};
    m(1, 1) = 1.5;
    m(1, 2) = -0.0;
    m(1, 3) = 2.0 / 3.0;
    m(2, 1) = 1e20;
    m(2, 2) = 7.0;
    m(2, 3) = -4.0;
    // Lies outside the three columns in use. Writing it would replace the "ponechaj" cell.
    m(1, 4) = 99.0;
    // Kept to show that writing out rounds only the texts: m(1, 3) must remain 2/3 after the grid
    // shows "0,667".
    const TMatica povodna = m;
    Form.VypisMaticu(m);
    EXPECT_EQ(m, povodna);
    const char* const ocakavane[2][3] = {{"1,5", "0", "0,667"}, {"1E20", "7", "-4"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Form.StringGrid1.Cell(c, r), ocakavane[r][c]);
    EXPECT_EQ(Form.StringGrid1.Cell(3, 0), "ponechaj");
    EXPECT_EQ(Form.StringGrid1.Cell(0, 2), "tiez");
}

// The value is cut towards zero and then brought into 0 to P - 1, also when negative. Near 2^63
// the result must stay exact: 2^63 - 1024 is 79 - 54 = 25 modulo 97, and its negative is 97 - 25 =
// 72.
TEST(Zmoduluj, ZvyskyCelychAjVelkychHodnot) {
    const struct {
        int P;
        double X;
        int Zvysok;
    } pripady[] = {
        {5, 7.0, 2},
        {5, -3.0, 2},
        {5, -5.0, 0},
        {5, 2.7, 2},
        {5, -2.7, 3},
        {97, 9216.0, 1},
        {2, -1.0, 1},
        {3, 0.5, 0},
        {3, -0.5, 0},
        {5, -0.0, 0},
        {97, 9223372036854774784.0, 25}, // the largest real below 2^63
        {97, -9223372036854774784.0, 72},
        // From 2^63 up, the residue of the exact integer value: 2^63 = 79 (mod 97).
        {97, 9223372036854775808.0, 79},
        {97, -9223372036854775808.0, 18},
        {5, 1e20, 0},
        {7, 1e19, 3},
        {7, -1e19, 4},
        {89, std::numeric_limits<double>::max(), 83},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(Zmoduluj(c.P, c.X), c.Zvysok) << c.P << " " << c.X;
}

// A value that is not finite has no text and no residue: asking for one is an
// arithmetic fault, whoever asks, so that no caller can show "inf" or a
// residue of NaN.
TEST(NekonecnaHodnota, NemaTextAniZvysok) {
    const double hodnoty[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double x : hodnoty) {
        EXPECT_THROW(ReToStr(x, 3, Rezim{}, U','), ArithmeticFault) << x;
        // The fault must not depend on the mode, so each value is tried with a default Rezim and
        // with residues modulo 5.
        EXPECT_THROW(ReToStr(x, 3, Rezim{true, 5}, U','), ArithmeticFault) << x;
        EXPECT_THROW(Zmoduluj(5, x), ArithmeticFault) << x;
    }
}

TEST(JePrvocislo, PrvocislaRozsahuZakladu) {
    // 1 and 2 count as prime: no divisor from 2 to n - 1.
    std::string prvocisla;
    // Joining the accepted numbers into one text checks the refused ones too, as a wrongly
    // accepted number would appear in it.
    for (int n = 1; n <= 97; ++n)
        if (JePrvocislo(n)) prvocisla += std::to_string(n) + " ";
    EXPECT_EQ(prvocisla, "1 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59 61 67 71 73 79 83 89 97 ");
}

TEST_F(CisloTest, CheckBox1PrepinaZakladBezZmenyP) {
    EXPECT_FALSE(Form.EditMod.Enabled);
    EXPECT_FALSE(Form.UpDown4.Enabled);
    // Not a residue, so it would show if switching the mode rewrote or reduced the grid.
    Form.StringGrid1.SetCell(0, 0, "2,5");
    Form.CheckBox1.Checked = true;
    Form.CheckBox1Click();
    EXPECT_TRUE(Form.EditMod.Enabled);
    EXPECT_TRUE(Form.UpDown4.Enabled);
    // Moves the base from 5 to 7. The checks below expect 7 to remain after residue mode is
    // switched off.
    Form.KlikSpinner(4, Smer::Up);
    Form.CheckBox1.Checked = false;
    Form.CheckBox1Click();
    EXPECT_FALSE(Form.EditMod.Enabled);
    EXPECT_FALSE(Form.UpDown4.Enabled);
    EXPECT_EQ(Form.UpDown4.Position, 7);
    EXPECT_EQ(Form.EditMod.Text, "7");
    EXPECT_EQ(Form.StringGrid1.Cell(0, 0), "2,5");
}

TEST_F(CisloTest, UpDown4KrokujePoPrvocislach) {
    Form.CheckBox1.Checked = true;
    Form.CheckBox1Click();
    // Every up click from 5 to the top, then every down click to the bottom.
    std::string hore, dole;
    // From 5 there are 22 primes up to 97. The two extra clicks show that the top holds.
    for (int i = 0; i < 24; ++i) {
        Form.KlikSpinner(4, Smer::Up);
        hore += Form.EditMod.Text + " ";
        EXPECT_EQ(Form.EditMod.Text, std::to_string(Form.UpDown4.Position));
    }
    EXPECT_EQ(hore, "7 11 13 17 19 23 29 31 37 41 43 47 53 59 61 67 71 73 79 83 89 97 97 97 ");
    // From 97 down to 2 there are 24 steps, and again two extra clicks that must stay at the end.
    for (int i = 0; i < 26; ++i) {
        Form.KlikSpinner(4, Smer::Down);
        dole += Form.EditMod.Text + " ";
    }
    EXPECT_EQ(dole, "89 83 79 73 71 67 61 59 53 47 43 41 37 31 29 23 19 17 13 11 7 5 3 2 2 2 ");
    // Clicking on at either end must not beep.
    EXPECT_EQ(Platforma.Pipnutia(), 0);
}

// The handler alone does not step. It leaves a prime where it is and moves a composite on to the
// next prime in the click's direction, so 90 going up passes 91 = 7 x 13 and stops at 97. The move
// from 5 to 7 in a full click thus relies on the spinner changing its position before the handler
// runs.
TEST_F(CisloTest, UpDown4ClickPosunieZlozeneCisloVSmereKliku) {
    const struct {
        int Poloha;
        Smer Smer_;
        int Vysledok;
    } pripady[] = {{14, Smer::Up, 17}, {16, Smer::Down, 13}, {90, Smer::Up, 97},  {96, Smer::Down, 89},
                   {4, Smer::Down, 3}, {13, Smer::Up, 13},   {13, Smer::Down, 13}};
    for (const auto& c : pripady) {
        Form.UpDown4.Position = c.Poloha;
        Form.UpDown4Click(c.Smer_);
        EXPECT_EQ(Form.UpDown4.Position, c.Vysledok) << c.Poloha;
        EXPECT_EQ(Form.EditMod.Text, std::to_string(c.Vysledok)) << c.Poloha;
    }
}

// CheckBox1 is unchecked at the start, which leaves UpDown4 disabled. KlikSpinner must then change
// neither the position nor the text, unlike a direct call of UpDown4Click, which works in this
// state too.
TEST_F(CisloTest, VypnutyZakladNereagujeNaKlik) {
    Form.KlikSpinner(4, Smer::Up);
    EXPECT_EQ(Form.UpDown4.Position, 5);
    EXPECT_EQ(Form.EditMod.Text, "5");
}

} // namespace
} // namespace zorvik
