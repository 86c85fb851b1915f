// Exchanges and the two pivot searches.
#include "test_engine_pomoc.h"

namespace zorvik::testy_motora {
namespace {

// Only ZmenVeduciPrvok writes this sentence when it finds no pivot; ZmenVeduciPrvokGEM returns
// false with an empty log.
const std::string NiePotrebne = "  Maticu nie je potrebné ďalej upravovať !";
// The largest double below 1, that is 1 - 2^-53. A search that compared with a tolerance would
// take it for a one, so the cases using it pin an exact comparison.
constexpr double TesnePodJednou = 0.9999999999999999;

// One call of a search: the block before and after it, the row a and column b where it starts
// (both from 1), its result and the complete log. Each exchange logs its sentence and then an
// empty string.
struct PripadPivota {
    const char* nazov;
    Riadky pred;
    int a, b;
    bool vysledok;
    Riadky po;
    std::vector<std::string> log;
    int znamienko; // ZnamienkoDet afterwards, starting from +1
};

// Runs a table of cases through either search. The member pointer lets both share the same checks,
// so the cases show how the two differ.
struct Pivot : Motor {
    // Each case from the same start: an empty log and a positive sign.
    void Over(const std::vector<PripadPivota>& pripady, bool (TUprava<TRealna>::*hladaj)(int, int)) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(p.nazov);
            // The log outlives a case, so without this the sentences of earlier cases would add
            // up.
            Zapis.Riadky.clear();
            Nastav(p.pred);
            EXPECT_EQ((U().*hladaj)(p.a, p.b), p.vysledok);
            EXPECT_EQ(Blok(), p.po);
            EXPECT_EQ(Log(), p.log);
            EXPECT_EQ(U().Znamienko(), p.znamienko);
        }
    }
};

// The order of choice is: the first 1 or -1, row by row, in the block from (a, b) to its last row
// and column; then a non-zero element already in place; then the first non-zero one. With 3 at row
// 3, column 2, rows 3 and 1 are exchanged first and columns 2 and 1 after them, and the two
// exchanges bring the sign back to +1.
TEST_F(Pivot, ZmenVeduciPrvokChoosesAndBringsThePivot) {
    const std::vector<PripadPivota> pripady = {
        {"zero block", {{0}, {0}}, 1, 1, false, {{0}, {0}}, {NiePotrebne}, 1},
        {"minus one in place", {{-1, 2}, {1, 3}}, 1, 1, true, {{-1, 2}, {1, 3}}, {}, 1},
        {"one in row 1 comes before one in row 2",
         {{2, 0, 1}, {-1, 0, 0}},
         1,
         1,
         true,
         {{1, 0, 2}, {0, 0, -1}},
         {"  Prehodil som stĺpce 3 a 1.", ""},
         -1},
        {"non-unit pivot kept", {{2, 4}, {6, 8}}, 1, 1, true, {{2, 4}, {6, 8}}, {}, 1},
        {"first non-zero by row and column",
         {{0, 0, 0}, {0, 0, 0}, {0, 3, 2}},
         1,
         1,
         true,
         {{3, 0, 2}, {0, 0, 0}, {0, 0, 0}},
         {"  Prehodil som riadky 3 a 1.", "", "  Prehodil som stĺpce 2 a 1.", ""},
         1},
        {"almost one is no one",
         {{TesnePodJednou, 1}},
         1,
         1,
         true,
         {{1, TesnePodJednou}},
         {"  Prehodil som stĺpce 2 a 1.", ""},
         -1},
        {"tiny is non-zero", {{0, 1e-300}}, 1, 1, true, {{1e-300, 0}}, {"  Prehodil som stĺpce 2 a 1.", ""}, -1},
        {"negative zero is zero", {{-0.0, 0}, {0, -0.0}}, 1, 1, false, {{-0.0, 0}, {0, -0.0}}, {NiePotrebne}, 1},
        {"the search reaches the last column",
         {{2, 4, 1}, {6, 3, 5}},
         1,
         1,
         true,
         {{1, 4, 2}, {5, 3, 6}},
         {"  Prehodil som stĺpce 3 a 1.", ""},
         -1},
        {"a column exchange of step 2 moves row 1 too",
         {{7, 8, 9}, {0, 4, 1}},
         2,
         2,
         true,
         {{7, 9, 8}, {0, 1, 4}},
         {"  Prehodil som stĺpce 3 a 2.", ""},
         -1},
    };
    Over(pripady, &TUprava<TRealna>::ZmenVeduciPrvok);
}

TEST_F(Pivot, ZmenVeduciPrvokBelowTheLastRowIgnoresValuesOutsideTheBlock) {
    Nastav({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}});
    M(4, 4) = 1; // outside the 3 x 5 block
    M(4, 5) = 7;
    // The block has 3 rows, so a start in row 4 leaves nothing to search. The 1 at (4, 4) would be
    // accepted if the search did not stop at the row count.
    EXPECT_FALSE(U().ZmenVeduciPrvok(4, 4));
    EXPECT_EQ(Log(), std::vector<std::string>{NiePotrebne});
    EXPECT_EQ(M(4, 4), 1);
}

// Only rows are exchanged here. A 1 or -1 in place is kept, otherwise the first one below is
// brought up, even over a non-zero pivot. Failing that, a non-zero pivot stays, and only a zero is
// replaced by the first non-zero value below it: in 0, 0, 5, 7 the 5 is taken. Size plays no part,
// so 1e-300 stays above a 2.
TEST_F(Pivot, ZmenVeduciPrvokGEMSearchesOnlyTheColumnBelow) {
    const std::vector<PripadPivota> pripady = {
        {"unit in place", {{1, 5}, {-1, 2}}, 1, 1, true, {{1, 5}, {-1, 2}}, {}, 1},
        {"minus one below wins over two in place",
         {{2, 1, 0}, {-1, 0, 1}},
         1,
         1,
         true,
         {{-1, 0, 1}, {2, 1, 0}},
         {"  Prehodil som riadky 2 a 1.", ""},
         -1},
        {"first non-zero below a zero",
         {{0, 1}, {0, 0}, {5, 2}, {7, 3}},
         1,
         1,
         true,
         {{5, 2}, {0, 0}, {0, 1}, {7, 3}},
         {"  Prehodil som riadky 3 a 1.", ""},
         -1},
        {"a one to the right does not count, nothing is written",
         {{0, 1}, {0, 1}},
         1,
         1,
         false,
         {{0, 1}, {0, 1}},
         {},
         1},
        {"non-unit pivot kept, almost one below is no one",
         {{3, 1}, {TesnePodJednou, 1}},
         1,
         1,
         true,
         {{3, 1}, {TesnePodJednou, 1}},
         {},
         1},
        {"tiny pivot kept", {{1e-300, 1}, {2, 1}}, 1, 1, true, {{1e-300, 1}, {2, 1}}, {}, 1},
        {"step 2 looks below row 2 only",
         {{1, 0, 0}, {0, 0, 0}, {0, 4, 1}},
         2,
         2,
         true,
         {{1, 0, 0}, {0, 4, 1}, {0, 0, 0}},
         {"  Prehodil som riadky 3 a 2.", ""},
         -1},
    };
    Over(pripady, &TUprava<TRealna>::ZmenVeduciPrvokGEM);
}

// Column 4 and row 3 lie just outside the 2 x 3 block. The values there would move if an exchange
// ran one element too far.
TEST_F(Pivot, ExchangesTouchOnlyTheBlockAndAlwaysNegateTheSign) {
    Nastav({{1, 2, 3}, {4, 5, 6}});
    M(1, 4) = 10;
    M(2, 4) = 20;
    M(3, 1) = 30;
    U().PrehodRiadky(1, 2);
    EXPECT_EQ(Blok(), (Riadky{{4, 5, 6}, {1, 2, 3}}));
    EXPECT_EQ(M(1, 4), 10);
    EXPECT_EQ(M(2, 4), 20);
    U().PrehodStlpce(1, 3);
    EXPECT_EQ(Blok(), (Riadky{{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(M(3, 1), 30);
    // Equal numbers are not refused: no change, but the sign and the sentence.
    U().PrehodRiadky(2, 2);
    EXPECT_EQ(Blok(), (Riadky{{6, 5, 4}, {3, 2, 1}}));
    // Three exchanges negate the starting +1 three times.
    EXPECT_EQ(U().Znamienko(), -1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"  Prehodil som riadky 1 a 2.", "", "  Prehodil som stĺpce 1 a 3.", "",
                                               "  Prehodil som riadky 2 a 2.", ""}));
}

} // namespace
} // namespace zorvik::testy_motora
