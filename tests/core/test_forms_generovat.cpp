// The generator window: its refusals, the range and uniformity of the values,
// the seed, and the silent read into the undo copy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestRecorder.h"
#include "forms/Texty.h"
#include "workspace/Texty.h"

namespace zorvik {
namespace {

using testy::Box;
using testy::Fokus;
namespace T = TextyOkien;

using testy::Grid;

// The whole program on a recorder, with a short name for the generator window. App comes from the
// base, so it is already built when G binds to it. Each test, and each refusal case, makes its own
// Okno, so the seed, the undo state and the recorded events never carry over.
struct Okno : testy::Program {
    TgenerovatFrm& G = App.generovatFrm;

    // Sets the texts directly and presses the button, past Edit1KeyPress and MaxLength, so the
    // button's own check meets texts such as "-32768", which is longer than the four characters
    // the field allows.
    void Generuj(const char* od, const char* po) {
        G.Edit1.Text = od;
        G.Edit2.Text = po;
        G.Button1Click();
    }

    // Every cell of the shape holds a whole number from od to po, written plainly.
    void OcakavajCeleOdDo(int od, int po) const {
        for (const auto& riadok : Mriezka())
            for (const auto& text : riadok) {
                // stoi skips leading blanks and stops at the first character that is no digit, so
                // " 7" and "7,5" would both pass as 7. Writing the number back and comparing
                // catches these, and "07" or "-0" as well. An empty cell makes stoi throw, which
                // fails the test.
                const int v = std::stoi(text);
                EXPECT_EQ(std::to_string(v), text);
                EXPECT_GE(v, od);
                EXPECT_LE(v, po);
            }
    }
};

TEST(Generator, StartsWithTheRangeZeroToTwenty) {
    Okno o;
    EXPECT_EQ(o.G.Edit1.Text, "0");
    EXPECT_EQ(o.G.Edit2.Text, "20");
    EXPECT_EQ(o.G.Edit1.MaxLength, 4);
    EXPECT_EQ(o.G.Edit2.MaxLength, 4);
    EXPECT_FALSE(o.G.Visible);
}

TEST(Generator, RefusesInvalidBoundsInOrderAndLeavesTheGrid) {
    const std::string ch(Texty::ChybaVstupu);
    // A refused bound gives a box and then the focus on its field. Bounds in the wrong order give
    // the box alone, as neither field is the wrong one.
    const auto od = std::vector<std::string>{Box(ch, T::NespravneOd), Fokus("generovatFrm.Edit1")};
    const auto po = std::vector<std::string>{Box(ch, T::NespravneDo), Fokus("generovatFrm.Edit2")};
    const auto poradie = std::vector<std::string>{Box(ch, T::OdVacsieAkoDo)};
    struct Case {
        const char *Od, *Do;
        std::vector<std::string> Udalosti;
    };
    // "x" with "" has both bounds wrong and expects only the complaint about the first. -32769 and
    // 32768 lie one step outside the accepted range. "10" with "2" must be compared as numbers: as
    // texts "10" sorts before "2" and would pass.
    const Case cases[] = {
        {"", "20", od},    {"-", "20", od},     {"1-2", "20", od},  {"+3", "20", od},     {" 3", "20", od},
        {"2,5", "20", od}, {"-32769", "0", od}, {"32768", "0", od}, {"x", "", od},        {"0", "", po},
        {"0", "-", po},    {"0", "99999", po},  {"0", "5 ", po},    {"10", "2", poradie}, {"32767", "-32768", poradie},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Od) + " / " + c.Do);
        Okno o;
        o.Matica({{"1", "2"}, {"3", "4"}});
        o.Generuj(c.Od, c.Do);
        EXPECT_EQ(o.Zapis.Udalosti, c.Udalosti);
        EXPECT_EQ(o.Mriezka(), (Grid{{"1", "2"}, {"3", "4"}}));
        // This grid is valid and would become an undo copy, so a disabled button shows that the
        // refusal comes before the grid is read.
        EXPECT_FALSE(o.F1.BtnSpat.Enabled);
    }
}

TEST(Generator, EqualBoundsFillEveryCellOfTheShape) {
    Okno o;
    o.Tvar(3, 4);
    // SetCell and Cell take the column first, both from 0. With 3 rows and 4 columns, (4, 0) is
    // just right of the shape and (0, 3) just below it.
    o.F1.StringGrid1.SetCell(4, 0, "keep");
    o.Generuj("7", "7");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    EXPECT_EQ(o.Mriezka(), (Grid(3, std::vector<std::string>(4, "7"))));
    EXPECT_EQ(o.F1.StringGrid1.Cell(4, 0), "keep");
    EXPECT_EQ(o.F1.StringGrid1.Cell(0, 3), "");
}

TEST(Generator, TheWidestBoundsAreAccepted) {
    Okno o;
    o.Tvar(7, 8);
    // The range holds 32767 + 32768 + 1 = 65536 values, a count that does not fit in 16 bits.
    o.Generuj("-32768", "32767");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    o.OcakavajCeleOdDo(-32768, 32767);
}

// Over many seeds every value of a small range occurs, none outside it, each
// about equally often.
TEST(Generator, ValuesAreUniformOverTheClosedRange) {
    Okno o;
    o.Tvar(7, 8);
    std::map<std::string, int> pocty;
    int spolu = 0;
    // Fixed seeds make the counts the same in each run. 100 grids of 56 cells give 5600 values, so
    // each of the five is expected 1120 times, and the limits below allow 1009 to 1231.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        o.G.Seed = seed;
        o.Generuj("-2", "2");
        for (const auto& riadok : o.Mriezka())
            for (const auto& text : riadok) {
                ++pocty[text];
                ++spolu;
            }
    }
    // Five different texts, each of them found below, leave no place for a value outside the
    // range.
    ASSERT_EQ(pocty.size(), 5u);
    for (const char* v : {"-2", "-1", "0", "1", "2"}) {
        ASSERT_TRUE(pocty.count(v)) << v;
        const double podiel = static_cast<double>(pocty[v]) / spolu;
        EXPECT_GT(podiel, 0.18) << v;
        EXPECT_LT(podiel, 0.22) << v;
    }
}

TEST(Generator, ASeedRepeatsTheGridAndThenMovesOn) {
    Okno o;
    o.Tvar(7, 8);
    o.G.Seed = 42;
    o.Generuj("0", "9999");
    const Grid prva = o.Mriezka();
    // The seed grows by one with each filling, so the next press gives another grid without any
    // setting.
    EXPECT_EQ(o.G.Seed, 43u);
    o.Generuj("0", "9999");
    EXPECT_NE(o.Mriezka(), prva);
    o.G.Seed = 42;
    o.Generuj("0", "9999");
    EXPECT_EQ(o.Mriezka(), prva);
}

TEST(Generator, AValidGridBecomesTheUndoCopy) {
    Okno o;
    o.Matica({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}});
    o.F1.CakajucaOperacia = static_cast<TCakajucaOperacia>(1);
    o.F1.ListBox1.Add("line");
    o.Generuj("-3", "3");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    EXPECT_TRUE(o.F1.BtnSpat.Enabled);
    EXPECT_EQ(o.F1.ZalohaRiadkov, 3);
    EXPECT_EQ(o.F1.ZalohaStlpcov, 4);
    // The undo copy holds numbers and is indexed by row and column from 1, unlike the grid's
    // cells. (1, 2) is 2 here, where swapped indexes would give 5.
    EXPECT_EQ(o.F1.Zaloha(3, 4), 12.0);
    EXPECT_EQ(o.F1.Zaloha(1, 2), 2.0);
    // The generator computes nothing: the pending operation, the working matrix
    // and the log stay.
    EXPECT_EQ(static_cast<int>(o.F1.CakajucaOperacia), 1);
    EXPECT_EQ(o.F1.Matica, TMatica{});
    EXPECT_EQ(o.F1.ListBox1.Items(), std::vector<std::string>{"line"});
    o.OcakavajCeleOdDo(-3, 3);
}

TEST(Generator, AGridWithAnEmptyCellKeepsTheUndoStateSilently) {
    Okno o;
    o.Matica({{"1", "2"}, {"3", ""}});
    // Marks that reading this 2 by 2 grid could not produce: any write to the undo state, even a
    // partial one, would show.
    o.F1.Zaloha(1, 1) = 99;
    o.F1.ZalohaRiadkov = 5;
    o.F1.ZalohaStlpcov = 6;
    o.F1.Focus = "generovatFrm.Button1";
    o.Generuj("4", "4");
    EXPECT_TRUE(o.Zapis.Udalosti.empty());
    EXPECT_FALSE(o.F1.BtnSpat.Enabled);
    EXPECT_EQ(o.F1.Zaloha(1, 1), 99.0);
    EXPECT_EQ(o.F1.ZalohaRiadkov, 5);
    EXPECT_EQ(o.F1.ZalohaStlpcov, 6);
    EXPECT_EQ(o.F1.Focus, "generovatFrm.Button1");
    // The silent read still moved the current cell to the empty one.
    EXPECT_EQ(o.F1.StringGrid1.Col, 1);
    EXPECT_EQ(o.F1.StringGrid1.Row, 1);
    EXPECT_EQ(o.Mriezka(), (Grid{{"4", "4"}, {"4", "4"}}));
}

TEST(Generator, FieldsRefuseSeparatorsAndOtherwiseUseTheMainFilter) {
    Okno o;
    struct Case {
        const char* Text;
        char32_t Key, Vysledok;
    };
    // A key set to 0 is swallowed. 'š' becomes '3', the digit on the same key of a Slovak
    // keyboard, and 8 is Backspace, which must pass.
    const Case cases[] = {
        {"", U',', 0}, {"", U'.', 0}, {"", U'-', U'-'}, {"", U'š', U'3'}, {"", U'0', U'0'}, {"", U'a', 0}, {"12", 8, 8},
    };
    for (const auto& c : cases) {
        o.G.Edit1.Text = c.Text;
        char32_t k = c.Key;
        o.G.Edit1KeyPress(&o.G.Edit1, k);
        EXPECT_EQ(k, c.Vysledok) << static_cast<unsigned>(c.Key);
    }
}

} // namespace
} // namespace zorvik
