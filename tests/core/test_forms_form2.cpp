// The elementary-operations window: its refusals in their order, the six
// operations, the undo copy and the key filters of its fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecorder.h"
#include "forms/Texty.h"
#include "sentences/Vety.h"
#include "workspace/Texty.h"

namespace zorvik {
namespace {

using testy::Box;
using testy::Fokus;
namespace T = TextyOkien;

using testy::Grid;

// The whole program with a shortcut to its second form. Operations are numbered 1 to 3 for rows
// and 4 to 6 for columns, each time in the order exchange, multiply, add a multiple.
struct Okno : testy::Program {
    TForm2& F2 = App.Form2;

    // Sets all three fields on each call, so nothing typed for an earlier operation remains.
    // Assigning Text goes past the key filters, which is how the refusal cases get in texts that
    // the filters would stop.
    void Vykonaj(int op, const char* a, const char* b, const char* x) {
        F2.Edit1.Text = a;
        F2.Edit2.Text = b;
        F2.Edit3.Text = x;
        // The operation number travels in the key passed in, so the choice of radio buttons does
        // not matter here.
        F2.Button1Click(TKey{"Vykonať", true, op});
    }
};

TEST(Form2, StartsWithItsInitialFieldsChoicesAndTags) {
    Okno o;
    EXPECT_EQ(o.F2.Edit1.Text, "1");
    EXPECT_EQ(o.F2.Edit2.Text, "2");
    EXPECT_EQ(o.F2.Edit3.Text, "0");
    EXPECT_EQ(o.F2.Edit1.MaxLength, 1);
    EXPECT_EQ(o.F2.Edit2.MaxLength, 1);
    // The first button of each group is on, which agrees with the tags 1 and 4 below.
    EXPECT_EQ(o.F2.RadioButton, (std::array<bool, 6>{true, false, false, true, false, false}));
    EXPECT_EQ(o.F2.Button1.Tag, 1);
    EXPECT_EQ(o.F2.Button2.Tag, 4);
    EXPECT_FALSE(o.F2.Visible);
}

// Buttons 1 to 3 set the tag of Button1 and buttons 4 to 6 that of Button2. A click in one group
// must leave the choice of the other: after 3, 5 and 2 the tags are 2 and 5.
TEST(Form2, EachGroupsRadioButtonsSetOnlyTheirOwnKeysTag) {
    Okno o;
    o.F2.RadioButton1Click(3);
    o.F2.RadioButton1Click(5);
    EXPECT_EQ(o.F2.Button1.Tag, 3);
    EXPECT_EQ(o.F2.Button2.Tag, 5);
    o.F2.RadioButton1Click(2);
    EXPECT_EQ(o.F2.Button1.Tag, 2);
    EXPECT_EQ(o.F2.Button2.Tag, 5);
}

// Every refusal, in the order of testing, with its focus before or after the box.
TEST(Form2, RefusesInOrderWithItsFocusAndChangesNothing) {
    const std::string ch(Texty::ChybaVstupu);
    // One refused click. Udalosti lists the focus changes and boxes in the exact order they must
    // happen.
    struct Case {
        const char* Nazov;
        int Op;
        const char *A, *B, *X;
        bool Zvysky; // residue mode with p = 5
        std::vector<std::string> Udalosti;
    };
    // A is tested first, then B (not for a multiplication), then X (not for an exchange), then
    // whether the rows or columns exist, and equality last. So 9 and 9 are reported as outside,
    // not as equal. An empty field or a missing row gets the focus before the box, a malformed
    // value or a wrong residue after it, and equal numbers move no focus. 16 is still a
    // well-formed number that may lie outside the matrix, while 17 is already malformed.
    const Case cases[] = {
        {"empty A, column operation", 5, "", "", "", false, {Fokus("Form2.Edit1"), Box(T::NadpisERO, T::ZadajteA)}},
        {"A zero", 1, "0", "", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"A 17", 1, "17", "2", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"A separator", 4, ",", "2", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"A signed", 4, "+2", "1", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"A negative", 4, "-2", "1", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"A with a blank", 1, " 2", "1", "", false, {Box(ch, T::NespravneA), Fokus("Form2.Edit1")}},
        {"empty A before empty B", 3, "", "", "", false, {Fokus("Form2.Edit1"), Box(T::NadpisERO, T::ZadajteA)}},
        {"empty B", 1, "1", "", "5", false, {Fokus("Form2.Edit2"), Box(T::NadpisEROESO, T::ZadajteB)}},
        {"B zero", 6, "1", "0", "", false, {Box(ch, T::NespravneB), Fokus("Form2.Edit2")}},
        {"B letter before empty X", 3, "1", "a", "", false, {Box(ch, T::NespravneB), Fokus("Form2.Edit2")}},
        {"multiplication ignores B", 2, "1", "", "", false, {Fokus("Form2.Edit3"), Box(T::NadpisEROESO, T::ZadajteX)}},
        {"empty X", 6, "1", "2", "", false, {Fokus("Form2.Edit3"), Box(T::NadpisEROESO, T::ZadajteX)}},
        {"X not a number", 5, "1", "", "1-2", false, {Box(ch, T::NespravneX), Fokus("Form2.Edit3")}},
        {"invalid X before a row outside", 2, "7", "", "a", false, {Box(ch, T::NespravneX), Fokus("Form2.Edit3")}},
        {"X outside the residues",
         2,
         "1",
         "",
         "7",
         true,
         {Box(T::NadpisEROESO, T::XNepatriDoModulo), Fokus("Form2.Edit3")}},
        {"X not an integer residue",
         2,
         "1",
         "",
         "2,5",
         true,
         {Box(T::NadpisEROESO, T::XNepatriDoModulo), Fokus("Form2.Edit3")}},
        {"X negative residue",
         5,
         "1",
         "",
         "-1",
         true,
         {Box(T::NadpisEROESO, T::XNepatriDoModulo), Fokus("Form2.Edit3")}},
        {"row A outside", 1, "5", "1", "", false, {Fokus("Form2.Edit1"), Box(T::NadpisERO, T::TakyRiadokNie)}},
        {"column A outside", 5, "6", "", "2", false, {Fokus("Form2.Edit1"), Box(T::NadpisESO, T::TakyStlpecNie)}},
        {"row A before row B", 3, "9", "9", "1", false, {Fokus("Form2.Edit1"), Box(T::NadpisERO, T::TakyRiadokNie)}},
        {"row B outside", 3, "1", "5", "1", false, {Fokus("Form2.Edit2"), Box(T::NadpisERO, T::TakyRiadokNie)}},
        {"column B outside", 6, "1", "6", "1", false, {Fokus("Form2.Edit2"), Box(T::NadpisESO, T::TakyStlpecNie)}},
        {"column 16 outside", 4, "1", "16", "", false, {Fokus("Form2.Edit2"), Box(T::NadpisESO, T::TakyStlpecNie)}},
        {"equal rows, X ignored", 1, "3", "3", "", false, {Box(T::NadpisRovnost, T::ABRovnake)}},
        {"equal columns", 6, "2", "2", "1", false, {Box(T::NadpisRovnost, T::ABRovnake)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nazov);
        // A new program for each case keeps the recorded events and the log of one refusal out of
        // the next.
        Okno o;
        // With 4 rows and 5 columns, 5 is outside for a row but valid for a column, so a mix-up of
        // the two limits would show.
        o.Matica({{"1", "2", "3", "4", "0"},
                  {"5", "6", "7", "8", "0"},
                  {"1", "1", "1", "1", "0"},
                  {"2", "3", "4", "0", "1"}});
        if (c.Zvysky) {
            o.F1.CheckBox1.Checked = true;
            // With p = 5 the valid residues are the whole numbers 0 to 4, so 7, 2,5 and -1 all
            // fail although each is a proper number.
            o.F1.UpDown4.Position = 5;
        }
        // A non-zero marker, so that a refusal which cleared the pending operation would be
        // noticed below.
        o.F1.CakajucaOperacia = static_cast<TCakajucaOperacia>(1);
        const Grid pred = o.Mriezka();
        o.Vykonaj(c.Op, c.A, c.B, c.X);
        EXPECT_EQ(o.Zapis.Udalosti, c.Udalosti);
        EXPECT_EQ(o.Mriezka(), pred);
        EXPECT_TRUE(o.F1.ListBox1.Items().empty());
        EXPECT_FALSE(o.F1.BtnSpat.Enabled);
        // Zero rows in the undo copy means that none was taken.
        EXPECT_EQ(o.F1.ZalohaRiadkov, 0);
        EXPECT_EQ(static_cast<int>(o.F1.CakajucaOperacia), 1);
    }
}

// Row 2 becomes 3 - 1,5 * 1 = 1,5 and 4 - 1,5 * 2 = 1, while row 1, the source, stays as it was.
TEST(Form2, AddsAMultipleOfARowWithItsOwnSentence) {
    Okno o;
    o.Matica({{"1", "2"}, {"3", "4"}});
    o.Vykonaj(3, "2", "1", "-1,5");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    EXPECT_EQ(o.Mriezka(), (Grid{{"1", "2"}, {"1,5", "1"}}));
    // The log was empty, so the heading and the ruled line come before the sentence.
    EXPECT_EQ(o.F1.ListBox1.Items(),
              (std::vector<std::string>{"Elementárne operácie:", std::string(Ciara),
                                        "  K riadku 2 som pripočítal -1,5 násobok 1 riadku.", ""}));
    // The copy holds the element from before the operation, where the grid now shows 1,5.
    EXPECT_EQ(o.F1.Zaloha(2, 1), 3.0);
    EXPECT_EQ(o.F1.ZalohaRiadkov, 2);
    EXPECT_EQ(o.F1.ZalohaStlpcov, 2);
    EXPECT_TRUE(o.F1.BtnSpat.Enabled);
}

// Each case starts from the same 3 x 2 matrix. Adding -1 times row 3 to row 1 gives 1 - 5 = -4 and
// 2 - 6 = -4. Zero is accepted as a multiplier and clears the row.
TEST(Form2, MultipliesAndAddsWholeRowsAndColumns) {
    struct Case {
        int Op;
        const char *A, *B, *X;
        Grid Vysledok;
        std::string Veta;
    };
    const Case cases[] = {
        {2, "2", "", "0", {{"1", "2"}, {"0", "0"}, {"5", "6"}}, "  Riadok 2 som vynásobil číslom 0."},
        {5, "1", "", "2", {{"2", "2"}, {"6", "4"}, {"10", "6"}}, "  Stĺpec 1 som vynásobil číslom 2."},
        {6,
         "2",
         "1",
         "0,5",
         {{"1", "2,5"}, {"3", "5,5"}, {"5", "8,5"}},
         "  K stĺpcu 2 som pripočítal 0,5 násobok 1 stĺpca."},
        {3, "1", "3", "-1", {{"-4", "-4"}, {"3", "4"}, {"5", "6"}}, "  K riadku 1 som pripočítal -1 násobok 3 riadku."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Veta);
        Okno o;
        o.Matica({{"1", "2"}, {"3", "4"}, {"5", "6"}});
        o.Vykonaj(c.Op, c.A, c.B, c.X);
        EXPECT_TRUE(o.Zapis.Udalosti.empty());
        EXPECT_EQ(o.Mriezka(), c.Vysledok);
        // Heading, ruled line, sentence and empty string. The check must stop the test here, since
        // the next lines index into the list.
        ASSERT_EQ(o.F1.ListBox1.Items().size(), 4u);
        EXPECT_EQ(o.F1.ListBox1.Items()[2], c.Veta);
        EXPECT_EQ(o.F1.ListBox1.Items()[3], "");
    }
}

// The second exchange undoes the first in the grid, but both stay in the log, and the heading is
// not repeated.
TEST(Form2, TwoExchangesLeaveTheMatrixAndTwoSentences) {
    Okno o;
    o.Matica({{"1", "2"}, {"3", "4"}});
    o.Vykonaj(1, "1", "2", "");
    o.Vykonaj(1, "1", "2", "");
    EXPECT_EQ(o.Mriezka(), (Grid{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(o.F1.ListBox1.Items(),
              (std::vector<std::string>{"Elementárne operácie:", std::string(Ciara), "  Prehodil som riadky 1 a 2.", "",
                                        "  Prehodil som riadky 1 a 2.", ""}));
    o.Vykonaj(4, "2", "1", "");
    EXPECT_EQ(o.Mriezka(), (Grid{{"2", "1"}, {"4", "3"}}));
    EXPECT_EQ(o.F1.ListBox1.Items().back(), "");
    // Two heading entries and two for each of the two earlier exchanges put this sentence at index
    // 2 + 2 * 2 = 6. It names the columns in the order typed, 2 before 1.
    EXPECT_EQ(o.F1.ListBox1.Items()[6], "  Prehodil som stĺpce 2 a 1.");
}

// The heading depends only on the log being empty, not on who wrote the entries already there.
TEST(Form2, ContinuesALogThatIsNotEmpty) {
    Okno o;
    o.Matica({{"1", "2"}, {"3", "4"}});
    o.F1.ListBox1.Add("Trojuholníkový tvar:");
    o.Vykonaj(2, "1", "", "3");
    EXPECT_EQ(o.F1.ListBox1.Items(),
              (std::vector<std::string>{"Trojuholníkový tvar:", "  Riadok 1 som vynásobil číslom 3.", ""}));
}

// Multiplying 1 and 2 by 3 gives 3 and 6. The grid shows 6 mod 5 = 1, but Matica still holds 6, so
// code reading Matica after an operation can't count on values below p.
TEST(Form2, ResidueModeKeepsTheUnreducedValuesAndShowsResidues) {
    Okno o;
    o.F1.CheckBox1.Checked = true;
    o.F1.UpDown4.Position = 5;
    o.Matica({{"1", "2"}});
    o.Vykonaj(2, "1", "", "3");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    EXPECT_EQ(o.Mriezka(), (Grid{{"3", "1"}}));
    EXPECT_EQ(o.F1.Matica(1, 2), 6.0);
    EXPECT_EQ(o.F1.ListBox1.Items()[2], "  Riadok 1 som vynásobil číslom 3.");
}

// (1 - 2^-30)(1 + 2^-30) = 1 - 2^-60 is exact in the 64-bit significand; a
// product rounded to double first would leave 1 and the sum 0.
TEST(Form2, FormsEachNewElementInExtendedPrecision) {
    Okno o;
    // The second number is exactly 1 - 2^-30 and the multiplier below exactly 1 + 2^-30. Both fit
    // a double, so reading them loses nothing.
    o.Matica({{"-1"}, {"0,999999999068677425384521484375"}});
    o.Vykonaj(3, "1", "2", "1,000000000931322574615478515625");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    // The sum is -1 + (1 - 2^-60). As a negated power of two it is kept exactly, so the test may
    // compare for equality.
    EXPECT_EQ(o.F1.Matica(1, 1), -0x1p-60);
}

// The first product would be 1e600, far above the largest double of about 1.8e308. The second,
// 1e300, would fit, yet neither cell may change.
TEST(Form2, AnOverflowEndsTheOperationBeforeTheGridIsWritten) {
    Okno o;
    o.Matica({{"1e300", "1"}});
    o.Vykonaj(2, "1", "", "1e300");
    ASSERT_EQ(o.Zapis.Udalosti.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the wording of the box open.
    EXPECT_EQ(o.Zapis.Udalosti[0].rfind("box error", 0), 0u);
    EXPECT_EQ(o.Mriezka(), (Grid{{"1e300", "1"}}));
}

// The fields pass their checks, so the refusal comes from reading the grid with its empty second
// cell. The reading has to come before the undo copy, the log and the end of the pending
// operation, because all three must be as before.
TEST(Form2, AGridThatCannotBeReadStopsBeforeTheUndoCopy) {
    Okno o;
    o.Matica({{"1", ""}});
    o.F1.CakajucaOperacia = static_cast<TCakajucaOperacia>(2);
    o.Vykonaj(2, "1", "", "2");
    EXPECT_EQ(o.Zapis.Udalosti,
              (std::vector<std::string>{Box(Texty::ChybaVstupu, Texty::NevyplnenaMatica), Fokus("StringGrid1")}));
    EXPECT_FALSE(o.F1.BtnSpat.Enabled);
    EXPECT_TRUE(o.F1.ListBox1.Items().empty());
    EXPECT_EQ(static_cast<int>(o.F1.CakajucaOperacia), 2);
}

// The grid now holds the operation's matrix; the first operand is gone, so the
// pending operation ends.
TEST(Form2, ASuccessfulOperationEndsAPendingTwoMatrixOperation) {
    Okno o;
    o.Matica({{"1", "2"}, {"3", "4"}});
    // Any non-zero value would do; unlike after a refusal, it must be back at 0 once the exchange
    // is done.
    o.F1.CakajucaOperacia = static_cast<TCakajucaOperacia>(3);
    o.Vykonaj(1, "1", "2", "");
    EXPECT_EQ(static_cast<int>(o.F1.CakajucaOperacia), 0);
}

// The filter rewrites the key in place, and 0 swallows it. On a Slovak keyboard the digit keys
// give +, š, í and é without Shift, and they count as 1, 3, 9 and 0; é is therefore dropped just
// like 0. The separator still gets through as a comma, and a field holding only that is refused at
// the click. Backspace (8), Tab (9) and Enter (13) pass unchanged.
TEST(Form2, NumberFieldsTakeOnlyDigitsOneToNine) {
    Okno o;
    struct Case {
        char32_t Key, Vysledok;
    };
    const Case cases[] = {
        {U'5', U'5'}, {U'+', U'1'}, {U'š', U'3'}, {U'í', U'9'}, {U'é', 0}, {U'0', 0}, {U'-', 0},
        {U'a', 0},    {U' ', 0},    {U',', U','}, {U'.', U','}, {8, 8},    {9, 9},    {13, 13},
    };
    for (const auto& c : cases) {
        // The handler takes the key by reference, so it gets a copy and the table keeps the
        // original for the message.
        char32_t k = c.Key;
        o.F2.Edit2KeyPress(k);
        EXPECT_EQ(k, c.Vysledok) << static_cast<unsigned>(c.Key);
    }
}

// Zero is a valid X, so é turns into 0 here instead of being dropped. What is let in depends on
// the text already there: a second comma is refused, and so is a digit after eight characters,
// while Backspace must still work in a full field.
TEST(Form2, TheFieldXUsesTheMainWindowsKeyFilter) {
    Okno o;
    struct Case {
        const char* Text;
        char32_t Key, Vysledok;
    };
    const Case cases[] = {
        {"", U'-', U'-'}, {"", U'é', U'0'},      {"", U'.', U','},
        {"3,5", U',', 0}, {"12345678", U'1', 0}, {"12345678", 8, 8},
    };
    for (const auto& c : cases) {
        o.F2.Edit3.Text = c.Text;
        char32_t k = c.Key;
        o.F2.Edit3KeyPress(k);
        EXPECT_EQ(k, c.Vysledok) << c.Text << " " << static_cast<unsigned>(c.Key);
    }
}

} // namespace
} // namespace zorvik
