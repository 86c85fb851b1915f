// The plain control models that the windows and the driver share.
#include <gtest/gtest.h>

#include "workspace/Ovladace.h"
#include "zaklad/Text.h"

namespace zorvik {
namespace {

// Column 4, row 3 falls outside the grid of 3 columns and 2 rows. Shrinking only hides the text,
// and growing back shows it again.
TEST(Grid, KeepsHiddenTextsAcrossShapeChanges) {
    TStringGrid g;
    g.SetCell(4, 3, "7");
    g.SetRowCount(2);
    g.SetColCount(3);
    EXPECT_EQ(g.Cell(4, 3), "7");
    g.SetRowCount(4);
    g.SetColCount(5);
    EXPECT_EQ(g.Cell(4, 3), "7");
}

TEST(Grid, LinesLastUntilATextIsWrittenOrTheShapeChanges) {
    TStringGrid g;
    g.DrawLine({0, 0, 0, 84});
    g.SetRowCount(4); // the same shape
    EXPECT_EQ(g.Lines().size(), 1u);
    g.SetCell(0, 0, ""); // a write repaints the cell, even with the same text
    EXPECT_TRUE(g.Lines().empty());
    g.DrawLine({0, 0, 0, 84});
    g.SetColCount(3);
    EXPECT_TRUE(g.Lines().empty());
}

TEST(Grid, CurrentCellStaysInsideAShrunkGrid) {
    TStringGrid g;
    g.Col = 4;
    g.Row = 3;
    g.SetColCount(2);
    g.SetRowCount(1);
    // The position counts from 0, so with 2 columns the last one is 1, and with a single row it is
    // 0.
    EXPECT_EQ(g.Col, 1);
    EXPECT_EQ(g.Row, 0);
}

TEST(Utf8, CountsAndEditsCharactersNotBytes) {
    std::string s = "ľš";
    // Two characters, but four bytes in UTF-8. Removing the last one must take both its bytes.
    EXPECT_EQ(PocetZnakov(s), 2u);
    PridajZnak(s, U'č');
    PridajZnak(s, U'5');
    EXPECT_EQ(s, "ľšč5");
    OdoberPosledny(s);
    OdoberPosledny(s);
    EXPECT_EQ(s, "ľš");
    EXPECT_EQ(NaZnaky("aé€"), std::u32string(U"aé€"));
    EXPECT_TRUE(Obsahuje("3,5", U','));
    EXPECT_FALSE(Obsahuje("35", U','));
}

TEST(Utf8, BrokenBytesDecodeWithoutReadingPastTheEnd) {
    // 0xC5 opens a two-byte character that never comes. One U+FFFD stands for it.
    EXPECT_EQ(NaZnaky(std::string("a\xC5")), std::u32string(U"a\uFFFD"));
    EXPECT_EQ(NaZnaky(std::string("\xFF"
                                  "b")),
              std::u32string(U"\uFFFDb"));
    // 'b' cannot continue the character, so only the opening byte is replaced and 'b' is kept. The
    // literal is split because "\xC5b" would be read as one longer hex escape.
    EXPECT_EQ(NaZnaky(std::string("\xC5"
                                  "b")),
              std::u32string(U"\uFFFDb"));
}

} // namespace
} // namespace zorvik
