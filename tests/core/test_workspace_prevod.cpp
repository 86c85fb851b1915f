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

} // namespace
} // namespace zorvik
