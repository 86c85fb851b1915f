// Exact values of typed numbers and the fraction texts of the step report.
#include <gtest/gtest.h>

#include <string>

#include "postup/Vystup.h"
#include "zaklad/Zlomok.h"

namespace zorvik {
namespace {

// Checks the exact arithmetic behind the fraction view. PresnaHodnota turns a typed text or a
// double into a rational number, or gives nothing for a text it refuses; TextZlomku writes that
// number as P/Q, or as P alone when it is whole; SkratenyZlomok shortens such a text for display.
// The tests compare texts, so they also fix the reduced form and the place of the sign.
TEST(Zlomok, PresnaHodnotaTextu) {
    struct Pripad {
        const char* Text;
        const char* Zlomok; // nullptr: the reading refuses it
    };
    // Spaces are accepted around a number but not inside it. The numerator may have decimals and
    // an exponent, the denominator only digits and not zero: "1,5/4" is 15/10 divided by 4, so
    // 3/8, while "1/3,0" is refused.
    const Pripad pripady[] = {
        {"0,1", "1/10"},
        {"-2,5E-3", "-1/400"},
        {" 3 ", "3"},
        {"1e2", "100"},
        {",5", "1/2"},
        {"5,", "5"},
        {"-0", "0"},
        {"+7", "7"},
        {"0,000", "0"},
        {"-1,25", "-5/4"},
        {"12e-1", "6/5"},
        {"0,30E+1", "3"},
        {"2,1", "21/10"},
        {"abc", nullptr},
        {"1,2,3", nullptr},
        {"1e", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {"1 2", nullptr},
        {"1.5", nullptr},
        {"1e99999999999999999999", nullptr},
        // fractions P/Q
        {"1/3", "1/3"},
        {"-2/7", "-2/7"},
        {"1,5/4", "3/8"},
        {"6/4", "3/2"},
        {"+6/4", "3/2"},
        {"1E2/3", "100/3"},
        {"-0/5", "0"},
        {"1/003", "1/3"},
        {" 1/3 ", "1/3"},
        {"0,1/10", "1/100"},
        {",5/2", "1/4"},
        {"-2,5E-1/3", "-1/12"},
        {"7/1", "7"},
        {"1/0", nullptr},
        {"1/00", nullptr},
        {"/3", nullptr},
        {"1//3", nullptr},
        {"1/3/4", nullptr},
        {"1 /3", nullptr},
        {"1/ 3", nullptr},
        {"1/-3", nullptr},
        {"1/3,0", nullptr},
        {"1/", nullptr},
        {"-/3", nullptr},
        {"1/3e2", nullptr},
    };
    for (const auto& p : pripady) {
        const auto q = PresnaHodnota(p.Text, U',');
        if (!p.Zlomok) {
            EXPECT_FALSE(q) << p.Text;
            continue;
        }
        // The assertion must come before *q, because reading an empty optional is undefined; it
        // also ends the test, so later rows are not tried.
        ASSERT_TRUE(q) << p.Text;
        EXPECT_EQ(TextZlomku(*q), p.Zlomok) << p.Text;
    }
    // The separator is the locale's.
    EXPECT_EQ(TextZlomku(*PresnaHodnota("0.1", U'.')), "1/10");
    // With a point as the separator the comma is refused, just as "1.5" is in the table read with
    // a comma.
    EXPECT_FALSE(PresnaHodnota("0,1", U'.'));
    // Far exponents stay exact.
    const auto mala = PresnaHodnota("1E-300", U',');
    ASSERT_TRUE(mala);
    EXPECT_EQ(TextZlomku(*mala), "1/1" + std::string(300, '0'));
    EXPECT_EQ(TextZlomku(*PresnaHodnota("1e300", U',')), "1" + std::string(300, '0'));
    EXPECT_EQ(TextZlomku(*PresnaHodnota("1.5/4", U'.')), "3/8");
    // A denominator of any length stays exact.
    EXPECT_EQ(TextZlomku(*PresnaHodnota("1/" + std::string(40, '3'), U',')), "1/" + std::string(40, '3'));
    // Both parts are divided by 2, which needs all 40 digits of the denominator to be exact.
    EXPECT_EQ(TextZlomku(*PresnaHodnota("2/" + std::string(40, '2'), U',')), "1/" + std::string(40, '1'));
}

TEST(Zlomok, HodnotaRealnehoCislaJePresna) {
    // A double holds the nearest binary fraction to 0.1, here with the denominator 2^55, so the
    // result is not the 1/10 that the typed text "0,1" gives.
    EXPECT_EQ(TextZlomku(PresnaHodnota(0.1)), "3602879701896397/36028797018963968");
    // A rational number has no negative zero, so the sign is dropped.
    EXPECT_EQ(TextZlomku(PresnaHodnota(-0.0)), "0");
    EXPECT_EQ(TextZlomku(PresnaHodnota(-2.5)), "-5/2");
}

TEST(Zlomok, ZlomokJeKratenyAZnamienkoJeVpredu) {
    TZlomok q(6, -4);
    // Divides 6 and -4 by 2 and moves the sign to the numerator, so that -3/2 is what gets
    // written.
    q.canonicalize();
    EXPECT_EQ(TextZlomku(q), "-3/2");
    EXPECT_EQ(TextZlomku(TZlomok(12)), "12");
}

TEST(Zlomok, DlhyZlomokSaSkrati) {
    EXPECT_EQ(SkratenyZlomok("-7/3"), "-7/3");
    // The numerator and the denominator are shortened separately, each to its first four and last
    // three digits.
    EXPECT_EQ(SkratenyZlomok("3602879701896397/36028797018963968"), "3602…397/3602…968");
    // The sign stays in front and is not one of the four leading digits.
    EXPECT_EQ(SkratenyZlomok("-1" + std::string(299, '0') + "7"), "-1000…007");
    // A short part stays whole beside a long one.
    EXPECT_EQ(SkratenyZlomok("1/1" + std::string(300, '0')), "1/1000…000");
}

} // namespace
} // namespace zorvik
