// The arithmetic of the engine: the common divisor, the residue multiplier and
// the cases where holding products and sums in extended precision is the point.
#include <cstdint>
#include <random>
#include <utility>

#include "test_engine_pomoc.h"

namespace zorvik::testy_motora {
namespace {

TEST(NajdiDelitela, CommonDivisorOfFourDecimalPlaces) {
    struct Pripad {
        double x, y, delitel;
    };
    const Pripad pripady[] = {
        {0, -4, -4}, // a zero keeps the other value, sign and all
        {-4, 0, -4}, //
        {0, 0.123456, 0.123456},
        {2, 4, 2},
        {4, 6, 2},
        {-6, 9, 3}, // magnitudes: the divisor is positive
        {0.5, 1.5, 0.5},
        {0.1, 0.3, 0.1}, // 1000 and 3000 after scaling and rounding
        {2.5, 7.5, 2.5},
        {2, 3, 1},
        {2, 20000, 2},   // 9999 subtractions
        {2, 20002, 1},   // the 10000th subtraction gives up
        {20000, 2, 2},   // either order
        {1, 10000, 1},   // 9999 subtractions reach 1
        {3e-5, 4e-5, 0}, // both scale to 0: equal at once
        {1e-5, 1, 1},    // one scales to 0: subtracting 0 never ends
        {1e15, 2e15, 1}, // beyond the signed 64-bit range: no divisor
        {1e300, 1e300, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const double d = NajdiDelitela(p.x, p.y);
        EXPECT_EQ(d, p.delitel);
    }
}

TEST(NajdiNasobok, SmallestMultiplierThatClearsTheEntry) {
    struct Pripad {
        int p;
        double a, b;
        int t;
    };
    const Pripad pripady[] = {
        {5, 1, 2, 3},                                 // 3 x 1 + 2 = 5
        {5, 2, 3, 1},                                 // 1 x 2 + 3 = 5
        {5, 3, 0, 0},                                 // nothing to clear
        {5, 1, 3, 2},   {2, 1, 1, 1}, {97, 96, 1, 1}, // 96 + 1 = 97
        {97, 2, 1, 48},                               // 48 x 2 + 1 = 97
        {7, 3, 4, 1},   {7, 4, 6, 2},                 // 2 x 4 + 6 = 14
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << ": " << c.a << ", " << c.b);
        EXPECT_EQ(TZvyskova::NajdiNasobok(c.p, c.a, c.b), c.t);
    }
}

TEST(NajdiNasobok, AgreesWithTheSearchForEveryPairOfResidues) {
    for (int p : {2, 3, 5, 7, 11, 13, 47, 89, 97})
        for (int a = 1; a < p; ++a)
            for (int b = 0; b < p; ++b) {
                int hladane = -1;
                for (int t = 0; t < p && hladane < 0; ++t)
                    if ((t * a + b) % p == 0) hladane = t;
                ASSERT_EQ(TZvyskova::NajdiNasobok(p, a, b), hladane) << "p " << p << ", a " << a << ", b " << b;
            }
}

using Presnost = Motor;

TEST_F(Presnost, TriangularFormLeavesTheRoundingUnderThePivot) {
    Nastav({{3, 6}, {2, 4}});
    U().Trojuholnik();
    EXPECT_EQ(M(2, 1), std::ldexp(1.0, -53));
    EXPECT_EQ(M(2, 2), std::ldexp(1.0, -52));
    // The tiny value is kept as the pivot of step 2: no "no further reduction",
    // only the routine's conclusion (the sign) after it.
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "  K riadku 2 som pripočítal -0,667 -násobok 1.riadku.", "",
                                               "------------------------------"}));
}

TEST_F(Presnost, GaussianStepStoresThePivotColumnAsComputed) {
    Nastav({{7, 3}, {3, 7}});
    U().GEM();
    // 7 x (-3/7 as a double) + 3, rounded once.
    EXPECT_EQ(M(2, 1), 3 * std::ldexp(1.0, -54));
    EXPECT_EQ(U().HodnostNerozsirenej(), 2);
}

TEST_F(Presnost, JordanDividesByTheStoredPivot) {
    Nastav({{1, 5, 7}, {0, 49, 1}});
    EXPECT_TRUE(U().JEM());
    EXPECT_EQ(M(2, 2), 0.9999999999999999);
    // -5 / 0.9999999999999999 is -(5 + 2^-50); the product with the pivot and
    // the sum with 5 held extended leave -3 x 2^-53 where doubles leave 0.
    EXPECT_EQ(M(1, 2), -3 * std::ldexp(1.0, -53));
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "  Riadok 2 som vynásobil číslom 0,02.", "",
                                               "  K riadku 1 som pripočítal -5 -násobok 2.riadku."}));
}

TEST_F(Presnost, WidenedMatrixEliminatesTheLeftHalfOnlyButAddsWholeRows) {
    // The second column is twice the first: no pivot in column 2, yet every
    // row of the left half stays non-zero, so the singularity test passes and
    // JEM stops at the zero on the diagonal.
    Nastav({{2, 4, 6}, {4, 8, 13}, {6, 12, 21}});
    EXPECT_FALSE(U().Inverzna());
    // Two steps, no simplification of (2, 4, 6, ...), additions across all
    // six columns.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Zadanú štvorcovú maticu som rozšíril",
                                               "o jednotkovú maticu rovnakého stupňa.",
                                               "",
                                               "Pôvodnú ( nerozšírenú ) maticu som pomocou",
                                               "ERO upravil na trojuholníkový tvar:",
                                               "",
                                               "  K riadku 2 som pripočítal -2 -násobok 1.riadku.",
                                               "  K riadku 3 som pripočítal -3 -násobok 1.riadku.",
                                               "",
                                               "",
                                               "Nerozšírenú maticu som ďalej pomocou ERO",
                                               "upravil na jednotkovú maticu:",
                                               "",
                                               "",
                                               "  Riadok 1 som vynásobil číslom 0,5.",
                                               "------------------------------",
                                               "Túto maticu neviem ďalej upraviť.",
                                               "------------------------------",
                                               "Inverzná matica k zadanej matici neexistuje,",
                                               "pretože zadaná matica je singulárna."}));
    const Riadky sirsia{{1, 2, 3, 0.5, 0, 0}, {0, 0, 1, -2, 1, 0}, {0, 0, 3, -3, 0, 1}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(M(r, c), sirsia[r - 1][c - 1]) << r << ", " << c;
    EXPECT_EQ(U().Stlpcov(), 3);
}

TEST_F(Presnost, RankCountsRowsOfTheCoefficientPartOnly) {
    Nastav({{0, 0, 5}, {0, 1e-300, 0}, {-0.0, 0, 0}});
    EXPECT_EQ(U().HodnostNerozsirenej(), 1);
    Nastav({{1e308, 1e308, 0}, {0, 0, 0}});
    EXPECT_EQ(U().HodnostNerozsirenej(), 1); // a sum beyond the range still counts
    Nastav({{3}, {4}});
    EXPECT_EQ(U().HodnostNerozsirenej(), 0);
}

TEST_F(Presnost, ResidueJordanScalesByTheInverseAndLeavesClearedValuesUnreduced) {
    Nastav({{1, 2, 3}, {0, 3, 1}}, 5);
    EXPECT_TRUE(Uz().JEM());
    EXPECT_EQ(Blok(), (Riadky{{1, 0, -1}, {0, 1, 2}}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "  Riadok 2 som vynásobil číslom 2.", "",
                                               "  K riadku 1 som pripočítal 3 -násobok 2.riadku."}));
}

TEST_F(Presnost, JordanStopsAtAZeroPivotWithRowsBeforeScaled) {
    Nastav({{2, 4, 1, 1}, {0, 0, 3, 1}, {0, 0, 0, 1}});
    EXPECT_FALSE(U().JEM());
    EXPECT_EQ(Blok(), (Riadky{{1, 2, 0.5, 0.5}, {0, 0, 3, 1}, {0, 0, 0, 1}}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "  Riadok 1 som vynásobil číslom 0,5.",
                                               "------------------------------", "Túto maticu neviem ďalej upraviť."}));
}

using PresnostOkna = Okno;

TEST_F(PresnostOkna, JordansHandlerShowsTheMatrixWhereItStopped) {
    Napis({{"2", "4", "1", "1"}, {"0", "0", "3", "1"}, {"0", "0", "0", "1"}});
    F.BtnJEMClick();
    EXPECT_EQ(F.StringGrid1.Cell(2, 0), "0,5");
    EXPECT_EQ(LogOkna().back(), "Túto maticu neviem ďalej upraviť.");
}

} // namespace
} // namespace zorvik::testy_motora

namespace zorvik::testy_motora {
namespace {

// The divisor search as the procedure states it: one subtraction per step.
double DelitelPoJednom(std::int64_t X, std::int64_t Y) {
    int kroky = 0;
    while (X != Y) {
        if (X > Y)
            X -= Y;
        else
            Y -= X;
        if (++kroky == 10000) return 1;
    }
    return static_cast<double>(static_cast<long double>(X) / 10000);
}

TEST(NajdiDelitela, CountsEverySubtractionLikeTheStepByStepSearch) {
    std::vector<std::pair<int, int>> dvojice;
    for (int x = 1; x <= 120; ++x)
        for (int y = 1; y <= 120; ++y)
            dvojice.emplace_back(x, y);
    // Around the limit of 10000 subtractions.
    for (int k = 9995; k <= 10005; ++k) {
        dvojice.emplace_back(1, k);
        dvojice.emplace_back(k, 1);
        dvojice.emplace_back(2, 2 * k);
        dvojice.emplace_back(3, 3 * k + 1);
    }
    for (auto [x, y] : dvojice)
        ASSERT_EQ(NajdiDelitela(x, y), DelitelPoJednom(x * 10000LL, y * 10000LL)) << x << ", " << y;
}

} // namespace
} // namespace zorvik::testy_motora

namespace zorvik::testy_motora {
namespace {

// The common divisor exactly as the procedure reads: scale in extended
// precision, round to even, subtract one step at a time.
double DelitelDoslovne(double x, double y) {
    if (x == 0) return y;
    if (y == 0) return x;
    const long double sx = std::rint(std::fabs(static_cast<long double>(x)) * 10000.0L);
    const long double sy = std::rint(std::fabs(static_cast<long double>(y)) * 10000.0L);
    if (sx >= 0x1p63L || sy >= 0x1p63L) return 1; // no signed 64-bit integer: no divisor
    return DelitelPoJednom(static_cast<std::int64_t>(sx), static_cast<std::int64_t>(sy));
}

// Values of the kinds an elimination produces: whole numbers, fractions with
// few and with many digits, tiny leftovers, huge values, both signs.
double NahodnaHodnota(std::mt19937_64& g) {
    std::uniform_int_distribution<int> druh(0, 7), cele(-40, 40), mocnina(-320, 300);
    std::uniform_real_distribution<double> pomer(-50, 50);
    switch (druh(g)) {
    case 0:
        return cele(g);
    case 1:
        return cele(g) / 4.0;
    case 2:
        return static_cast<double>(cele(g)) / (1 + std::abs(cele(g)));
    case 3:
        return pomer(g);
    case 4:
        return cele(g) * 0.0001;
    case 5:
        return std::ldexp(pomer(g), mocnina(g) / 8);
    case 6:
        return std::ldexp(pomer(g), mocnina(g));
    default:
        return 0;
    }
}

TEST(NajdiDelitela, AgreesWithTheProcedureOnValuesOfEveryKind) {
    std::mt19937_64 g(2024);
    for (int i = 0; i < 40000; ++i) {
        const double x = NahodnaHodnota(g), y = NahodnaHodnota(g);
        const double ocakavane = DelitelDoslovne(x, y), d = NajdiDelitela(x, y);
        ASSERT_TRUE(d == ocakavane && std::signbit(d) == std::signbit(ocakavane))
            << std::hexfloat << x << ", " << y << ": " << d << " instead of " << ocakavane;
    }
    // Where the rounding of the scaled value decides: 0.03125 and 0.09375 scale
    // to the exact ties 312.5 and 937.5, which go to the even 312 and 938, whose
    // common divisor is 2; rounding half away (313, 938) would give 1.
    EXPECT_EQ(NajdiDelitela(0.03125, 0.09375), 2.0 / 10000);
    EXPECT_EQ(DelitelDoslovne(0.03125, 0.09375), 2.0 / 10000);
}

using Zjednodusenie = Motor;

TEST_F(Zjednodusenie, RowsAreDividedByTheDivisorOfTheWholeRow) {
    std::mt19937_64 g(7);
    std::uniform_int_distribution<int> sirka(1, 8);
    for (int i = 0; i < 3000; ++i) {
        const int n = sirka(g);
        Riadky riadok(1);
        for (int c = 0; c < n; ++c)
            riadok[0].push_back(NahodnaHodnota(g));
        double d = riadok[0][0];
        for (int c = 1; c < n; ++c)
            d = DelitelDoslovne(d, riadok[0][static_cast<std::size_t>(c)]);
        Riadky ocakavane = riadok;
        if (d != 1 && d != 0)
            for (auto& x : ocakavane[0])
                x = static_cast<double>(static_cast<long double>(x) / d);
        Nastav(riadok);
        Zapis.Riadky.clear();
        try {
            U().ZjednodusRiadky(n);
        } catch (const ArithmeticFault&) {
            continue; // a division by a tiny divisor may overflow; that ends the action elsewhere
        }
        ASSERT_EQ(Blok(), ocakavane) << "row " << i;
        EXPECT_EQ(Log().empty(), d == 1 || d == 0);
    }
}

} // namespace
} // namespace zorvik::testy_motora
