// The engine's handlers at their edges: when the grid is painted, what an
// arithmetic fault or a singular inverse leaves behind.
#include "test_engine_pomoc.h"

namespace zorvik::testy_motora {
namespace {

using Udalosti = Okno;

// The recorder keeps a message box as one string with its kind, title and text. Comparing the
// whole list with this single entry also shows that no other event, such as a paint, was recorded.
const std::string ChybaVypoctu = "box error [Chyba výpočtu] [Výpočet nemožno dokončiť: nastalo pretečenie, delenie "
                                 "nulou alebo neplatná operácia.\nMatica v mriežke zostala nezmenená.]";

// Half of the first row is 1 2 3, and the second row less that is 0 1 2, which are the texts the
// grid must already hold when it is painted.
TEST_F(Udalosti, GEMDrawsItsLinesOnlyAfterTheGridShowedTheResult) {
    Napis({{"2", "4", "6"}, {"1", "3", "5"}});
    F.BtnGEMClick();
    EXPECT_EQ(Zaznam.Udalosti, std::vector<std::string>{"process"});
    EXPECT_EQ(Zaznam.TextyPriSpracovani, (std::vector<std::string>{"1", "2", "3", "0", "1", "2"}));
    // No line exists yet at the moment of painting; the check below finds it only once the handler
    // has returned.
    EXPECT_EQ(Zaznam.CiaryPriSpracovani, 0u);
    // The numbers fit columns 65 wide and rows 21 high: x = 2 * 65 sets off the last column, over
    // 2 * 21 = 42.
    EXPECT_EQ(F.StringGrid1.Lines(), (std::vector<TCiara>{{130, 0, 130, 42}}));
}

// Rows 2 and 3 are multiples of row 1, so a single pivot remains. The separator stands at 3 * 65 =
// 195, and the two short lines close the first cell from below (y = 21) and from the right (x =
// 65).
TEST_F(Udalosti, JEMDrawsTheBoxWhenRowsOfTheCoefficientPartAreZero) {
    Napis({{"1", "2", "3", "4"}, {"2", "4", "6", "8"}, {"3", "6", "9", "12"}});
    F.BtnJEMClick();
    EXPECT_EQ(Zaznam.Udalosti, std::vector<std::string>{"process"});
    EXPECT_EQ(Zaznam.CiaryPriSpracovani, 0u);
    EXPECT_EQ(F.StringGrid1.Lines(), (std::vector<TCiara>{{195, 0, 195, 63}, {1, 21, 65, 21}, {65, 21, 65, 0}}));
}

// The reciprocal of 1E-310 is 1E310, beyond the largest double of about 1.8E308, so the fault
// comes while the matrix is widened for the inverse. The handler has to undo the widening on this
// path too.
TEST_F(Udalosti, InverseFaultRestoresTheWidthAndTheFlag) {
    Napis({{"1E-310", "0"}, {"0", "1"}});
    F.BtnInverznaClick();
    EXPECT_EQ(Zaznam.Udalosti, std::vector<std::string>{ChybaVypoctu});
    EXPECT_FALSE(F.RozsirenaMatica);
    EXPECT_EQ(F.PocetStlpcov, 2);
    EXPECT_EQ(F.StringGrid1.ColCount(), 2);
    EXPECT_EQ(F.StringGrid1.Cell(0, 0), "1E-310");
    // Column 2 lies just beside the 2 x 2 block, where the widened half would have left its text.
    EXPECT_EQ(F.StringGrid1.Cell(2, 0), "");
}

// The second column is twice the first, so the matrix has no inverse.
TEST_F(Udalosti, InverseStoppedByJordanIsSingularAndWritesNothing) {
    Napis({{"1", "2", "3"}, {"2", "4", "5"}, {"3", "6", "7"}});
    const auto revizia = F.StringGrid1.Revision();
    F.BtnInverznaClick();
    EXPECT_EQ(Zaznam.Udalosti, std::vector<std::string>{"box information [Výsledok] [K zadanej matici neexistuje "
                                                        "inverzná matica.   ]"});
    EXPECT_EQ(F.StringGrid1.Revision(), revizia); // no text, no shape changed, hidden ones included
    EXPECT_FALSE(F.RozsirenaMatica);
    EXPECT_EQ(F.PocetStlpcov, 3);
    EXPECT_EQ(F.StringGrid1.ColCount(), 3);
    EXPECT_TRUE(F.BtnSpat.Enabled);
    // The undo copy has the width of the entered matrix, not the doubled one.
    EXPECT_EQ(F.ZalohaStlpcov, 3);
    EXPECT_EQ(F.Zaloha(2, 3), 5);
    const auto& log = LogOkna();
    // Guards the iterator arithmetic below, which needs five entries.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(log.end() - 5, log.end()),
        (std::vector<std::string>{"------------------------------", "Túto maticu neviem ďalej upraviť.",
                                  "------------------------------", "Inverzná matica k zadanej matici neexistuje,",
                                  "pretože zadaná matica je singulárna."}));
}

// The determinant is 2 * 1 - 1 * 1 = 1, so the inverse is 1 -1 / -1 2 without rounding.
TEST_F(Udalosti, RegularInverseWritesOnlyTheRightHalf) {
    Napis({{"2", "1"}, {"1", "1"}});
    F.StringGrid1.SetCell(2, 0, "x"); // a hidden text beside the block stays
    F.BtnInverznaClick();
    EXPECT_TRUE(Zaznam.Udalosti.empty());
    EXPECT_EQ(F.StringGrid1.Cell(0, 0), "1");
    EXPECT_EQ(F.StringGrid1.Cell(1, 0), "-1");
    EXPECT_EQ(F.StringGrid1.Cell(0, 1), "-1");
    EXPECT_EQ(F.StringGrid1.Cell(1, 1), "2");
    EXPECT_EQ(F.StringGrid1.Cell(2, 0), "x");
    // Matica keeps the reduced widened matrix; its left half is the unit matrix.
    EXPECT_EQ(F.Matica(1, 1), 1);
    EXPECT_EQ(F.Matica(1, 2), 0);
    // Column 3 of the widened matrix is column 1 of the inverse.
    EXPECT_EQ(F.Matica(2, 3), -1);
    EXPECT_EQ(F.PocetStlpcov, 2);
}

// The product 1E400 does not fit a double, and the field for the result must not be touched before
// the product is known.
TEST_F(Udalosti, DeterminantFaultKeepsTheConstant) {
    Napis({{"1E200", "0"}, {"0", "1E200"}});
    F.EditKonst.Text = "7";
    F.BtnDeterminantClick();
    EXPECT_EQ(Zaznam.Udalosti, std::vector<std::string>{ChybaVypoctu});
    EXPECT_EQ(F.EditKonst.Text, "7");
}

} // namespace
} // namespace zorvik::testy_motora
