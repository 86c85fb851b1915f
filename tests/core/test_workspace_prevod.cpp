// The one rule by which a number is read from text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "workspace/Form1.h"

namespace zorvik {
namespace {

struct PrijatyText {
    const char* Text;
    char32_t Oddelovac;
    double Hodnota;
};

TEST(PrevodNaCislo, PrijmeTextyGramatiky) {
    const PrijatyText pripady[] = {
        {"5", U',', 5.0},
        {"5,", U',', 5.0},
        {",5", U',', 0.5},
        {",", U',', 0.0},
        {"-2,5", U',', -2.5},
        {"+7", U',', 7.0},
        {"+,25", U',', 0.25},
        {"   12  ", U',', 12.0},
        {"007,500", U',', 7.5},
        {"1e3", U',', 1000.0},
        {"1E+3", U',', 1000.0},
        {"2,5e-2", U',', 0.025},
        {",5E1", U',', 5.0},
        {"5,e2", U',', 500.0},
        {"-0,0e0", U',', -0.0},
        {"0,1", U',', 0.1},
        {"123456789012", U',', 123456789012.0},
        {"3,0004", U',', 3.0004},
        {"2.5", U'.', 2.5},
        {".5", U'.', 0.5},
        {"1.5e3", U'.', 1500.0},
        {"1e308", U',', 1e308},
        {"1,7976931348623157e308", U',', std::numeric_limits<double>::max()},
        {"17976931348623157e292", U',', std::numeric_limits<double>::max()},
        {"0,0000000001e318", U',', 1e308},
        {"4,9406564584124654e-324", U',', std::numeric_limits<double>::denorm_min()},
        {"1e-400", U',', 0.0},
        {"-1e-400", U',', -0.0},
        {"1e-99999999999999999999", U',', 0.0},
        {"0e99999999999999999999", U',', 0.0},
        {"1000000000000000000000e-21", U',', 1.0},
    };
    for (const auto& c : pripady) {
        const auto v = PrevodNaCislo(c.Text, c.Oddelovac);
        ASSERT_TRUE(v.has_value()) << c.Text;
        EXPECT_EQ(*v, c.Hodnota) << c.Text;
        EXPECT_EQ(std::signbit(*v), std::signbit(c.Hodnota)) << c.Text;
    }
}

TEST(PrevodNaCislo, OdmietneTextyMimoGramatiky) {
    const struct {
        const char* Text;
        char32_t Oddelovac;
    } pripady[] = {
        {"", U','},
        {"   ", U','},
        {"-", U','},
        {"+", U','},
        {"--3", U','},
        {"+-3", U','},
        {"5-", U','},
        {"1-2", U','},
        {"3,5-", U','},
        {"1,2,3", U','},
        {"2.5", U','}, // the point is not the separator of this locale
        {"2,5", U'.'},
        {"5 5", U','},
        {"- 5", U','},
        {"\t5", U','}, // only the space character is a blank
        {"5\t", U','},
        {"e5", U','},
        {",e5x", U','},
        {"1e", U','},
        {"1e+", U','},
        {"1e-", U','},
        {"1e5,5", U','},
        {"1E5E5", U','},
        {"abc", U','},
        {"0x10", U','},
        {"inf", U','},
        {"nan", U','},
        {"1e309", U','},
        {"-1e309", U','},
        {"1,8e308", U','},
        {"1e99999999999999999999", U','},
        {"-1e99999999999999999999999999999999999999", U','},
        {"1000e306", U','},
    };
    for (const auto& c : pripady)
        EXPECT_FALSE(PrevodNaCislo(c.Text, c.Oddelovac).has_value()) << c.Text;
}

TEST(PrevodNaCislo, DlheTextyPrecitaSpravne) {
    // Many digits around the significant ones: the exponent of the leading
    // digit, not the written exponent, decides the range.
    const std::string nuly(5000, '0');
    EXPECT_EQ(PrevodNaCislo("," + nuly + "1e5001", U','), std::optional<double>(1.0));
    EXPECT_EQ(PrevodNaCislo("1" + nuly + "e-5000", U','), std::optional<double>(1.0));
    EXPECT_FALSE(PrevodNaCislo("1" + nuly + "e-4000", U',').has_value());
    EXPECT_EQ(PrevodNaCislo("1" + nuly + "e-6000", U','), std::optional<double>(0.0));
    // Correct rounding over a long digit string: just above the midpoint
    // between 1 and its successor rounds up.
    EXPECT_EQ(PrevodNaCislo("1,00000000000000011102230246251565404236316680908203126", U','),
              std::optional<double>(std::nextafter(1.0, 2.0)));
    EXPECT_EQ(PrevodNaCislo("1,00000000000000011102230246251565404236316680908203125", U','),
              std::optional<double>(1.0));
}

// A fraction P/Q: P as the number grammar writes it, Q digits and not 0; the
// value is P / Q in extended precision, rounded once to a double.
TEST(PrevodNaCislo, ZlomokJePodielVRozsirenejPresnosti) {
    const std::string nuly3800(3800, '0');
    const struct {
        std::string Text;
        char32_t Oddelovac;
        long double P, Q;
    } pripady[] = {
        {"1/3", U',', 1.0L, 3.0L},
        {"-2/7", U',', -2.0L, 7.0L},
        {"1,5/4", U',', 1.5L, 4.0L},
        {"1.5/4", U'.', 1.5L, 4.0L},
        {"1E2/3", U',', 100.0L, 3.0L},
        {"2,5e-3/7", U',', 2.5e-3L, 7.0L},
        {" 1/3  ", U',', 1.0L, 3.0L},
        {"1/003", U',', 1.0L, 3.0L},
        {"+6/4", U',', 6.0L, 4.0L},
        {",5/2", U',', 0.5L, 2.0L},
        {",/4", U',', 0.0L, 4.0L},
        {"-0/5", U',', -0.0L, 5.0L},
        {"7/1", U',', 7.0L, 1.0L},
        {"0,1/3", U',', 0.1L, 3.0L},
        {"12345678901234567890123/7", U',', 12345678901234567890123.0L, 7.0L},
        {"1/12345678901234567890123", U',', 1.0L, 12345678901234567890123.0L},
        // The numerator may lie beyond the reals when the quotient does not.
        {"1E309/10", U',', 1e309L, 10.0L},
        {"1E4000/1" + nuly3800, U',', 1e4000L, 1e3800L},
        {"1E-400/3", U',', 1e-400L, 3.0L},
        {"-1E-5000/3", U',', -0.0L, 3.0L},
        {"4,9406564584124654e-324/1", U',', 4.9406564584124654e-324L, 1.0L},
    };
    for (const auto& c : pripady) {
        const auto v = PrevodNaCislo(c.Text, c.Oddelovac);
        ASSERT_TRUE(v.has_value()) << c.Text;
        const auto ocakavana = static_cast<double>(c.P / c.Q);
        EXPECT_EQ(*v, ocakavana) << c.Text;
        EXPECT_EQ(std::signbit(*v), std::signbit(ocakavana)) << c.Text;
    }
    // P is read into the 64-bit significand before the division: 2^53 + 1
    // divided by 3 is the whole 3002399751580331, which a double P would have
    // lost (2^53 / 3 rounds to ...330,5).
    EXPECT_EQ(PrevodNaCislo("9007199254740993/3", U','), std::optional<double>(3002399751580331.0));
    EXPECT_NE(9007199254740993.0 / 3.0, 3002399751580331.0);
    // The quotient is rounded once to a double, as every stored value is.
    EXPECT_EQ(PrevodNaCislo("1/3", U','), std::optional<double>(1.0 / 3.0));
}

TEST(PrevodNaCislo, OdmietneZlomkyMimoGramatiky) {
    const std::string nuly(4935, '0');
    const struct {
        std::string Text;
        char32_t Oddelovac;
    } pripady[] = {
        {"1/0", U','},
        {"1/000", U','},
        {"/3", U','},
        {"/", U','},
        {"1//3", U','},
        {"1/3/4", U','},
        {"1 /3", U','},
        {"1/ 3", U','},
        {" /3", U','},
        {"1/-3", U','},
        {"1/+3", U','},
        {"1/3,0", U','},
        {"1/3,", U','},
        {"1/3e2", U','},
        {"1/", U','},
        {"-/3", U','},
        {"+/3", U','},
        {",,5/3", U','},
        {"1/3 x", U','},
        {"1/\t3", U','},
        {"1/3\t", U','},
        {"a/3", U','},
        {"1e/3", U','},
        {"1E2 /3", U','},
        {"1,5/4", U'.'},
        {"1-2/3", U','},
        {"1/0x3", U','},
        {"1/\u00b3", U','},
        // beyond the real range, or the numerator or the denominator beyond the extended one
        {"2E308/1", U','},
        {"1E4932/1", U','},
        {"1E5000/10", U','},
        {"1/1" + nuly, U','},
    };
    for (const auto& c : pripady)
        EXPECT_FALSE(PrevodNaCislo(c.Text, c.Oddelovac).has_value()) << c.Text;
}

} // namespace
} // namespace zorvik
