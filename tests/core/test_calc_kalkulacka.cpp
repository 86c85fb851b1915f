// The calculator keys on the core alone: the residue explanations for every
// base and constant, and the state an arithmetic fault leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecorder.h"
#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {
namespace {

struct Kalkulacka {
    testy::TestRecorder Platforma;
    TForm1 F{Platforma};

    void Rozmer(int rows, int cols) { testy::NastavTvar(F, rows, cols); }
    void Zvysky(int p) {
        F.CheckBox1.Checked = true;
        F.CheckBox1Click();
        F.UpDown4.Position = p;
    }
};

constexpr int Prvocisla[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                             43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

// The inverse element named in the log is the smallest i >= 1 with i * k = 1
// (mod p), and the matrix is multiplied by exactly that i.
TEST(KalkulackaZvysky, DivisionNamesTheSmallestInverseForEveryBaseAndConstant) {
    for (int p : Prvocisla) {
        for (int k = 1; k < p; ++k) {
            Kalkulacka c;
            c.Rozmer(1, 1);
            c.Zvysky(p);
            c.F.StringGrid1.SetCell(0, 0, "1");
            c.F.EditKonst.Text = std::to_string(k);
            c.F.Button6Click(c.F.Button9);

            int i = 1;
            while ((i * k) % p != 1)
                ++i;
            const auto& log = c.F.ListBox1.Items();
            ASSERT_EQ(log.size(), 9u) << "p=" << p << " k=" << k;
            EXPECT_EQ(log[7], "( teda číslom " + std::to_string(i) + " )") << "p=" << p << " k=" << k;
            EXPECT_EQ(c.F.Matica(1, 1), i) << "p=" << p << " k=" << k;
            EXPECT_EQ(c.F.StringGrid1.Cell(0, 0), std::to_string(i % p));
        }
    }
}

// The complement is p - k as a plain integer, p itself for k = 0, while the
// matrix holds the unreduced difference.
TEST(KalkulackaZvysky, SubtractionNamesTheComplementForEveryBaseAndConstant) {
    for (int p : Prvocisla) {
        for (int k = 0; k < p; ++k) {
            Kalkulacka c;
            c.Rozmer(1, 1);
            c.Zvysky(p);
            c.F.StringGrid1.SetCell(0, 0, "0");
            c.F.EditKonst.Text = std::to_string(k);
            c.F.Button6Click(c.F.Button7);

            const auto& log = c.F.ListBox1.Items();
            ASSERT_EQ(log.size(), 9u) << "p=" << p << " k=" << k;
            EXPECT_EQ(log[7], "( teda číslo " + std::to_string(p - k) + " )") << "p=" << p << " k=" << k;
            EXPECT_EQ(c.F.Matica(1, 1), -k);
            EXPECT_EQ(c.F.StringGrid1.Cell(0, 0), std::to_string((p - k) % p));
        }
    }
}

// A fault in any computing key: the error box, the grid's texts untouched, and
// the workspace as the key leaves it before computing.
TEST(KalkulackaChybaVypoctu, LeavesTheGridAndTheStateOfBeforeTheComputation) {
    struct Case {
        const char* Nazov;
        int OperatorKey; // 0: "A / k" with k = 1E-300; else the key's tag, then "="
        const char* Prvy;
        const char* Druhy;
        int Pending; // after the fault
    };
    const Case cases[] = {
        {"k", 0, "1E10", nullptr, 0},
        {"sucet", 1, "1,7E308", "1,7E308", 1},
        {"rozdiel", 2, "-1,7E308", "1,7E308", 2},
        {"sucin", 3, "1E200", "1E200", 3},
    };
    const std::string chyba = testy::Box(Ikona::Error, Texty::ChybaVypoctuNadpis, Texty::ChybaVypoctuText);
    for (const auto& t : cases) {
        Kalkulacka c;
        // 3 x 2, so that the product reshapes the grid before it computes
        c.Rozmer(3, 2);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 2; ++col)
                c.F.StringGrid1.SetCell(col, r, t.Prvy);
        if (t.OperatorKey == 0) {
            c.F.CakajucaOperacia = TCakajucaOperacia::Sucet;
            c.F.EditKonst.Text = "1E-300";
            c.F.Button6Click(c.F.Button9);
        } else {
            const TKey* keys[] = {&c.F.BtnPlus, &c.F.BtnMinus, &c.F.BtnKrat};
            c.F.BtnPlusClick(*keys[t.OperatorKey - 1]);
            for (int r = 0; r < c.F.PocetRiadkov; ++r)
                for (int col = 0; col < c.F.PocetStlpcov; ++col)
                    c.F.StringGrid1.SetCell(col, r, t.Druhy);
            c.F.BtnRovnaSaClick();
        }
        const int rows = t.OperatorKey == 3 ? 2 : 3;
        const char* text = t.OperatorKey == 0 ? t.Prvy : t.Druhy;
        ASSERT_EQ(c.Platforma.Boxy(), std::vector<std::string>{chyba}) << t.Nazov;
        EXPECT_EQ(static_cast<int>(c.F.CakajucaOperacia), t.Pending) << t.Nazov;
        EXPECT_EQ(c.F.PocetRiadkov, rows) << t.Nazov;
        EXPECT_EQ(c.F.StringGrid1.RowCount(), rows) << t.Nazov;
        EXPECT_EQ(c.F.StringGrid1.ColCount(), 2) << t.Nazov;
        EXPECT_EQ(c.F.Edit2.Text, std::to_string(rows)) << t.Nazov;
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(c.F.StringGrid1.Cell(col, r), text) << t.Nazov;
        EXPECT_TRUE(c.F.BtnSpat.Enabled) << t.Nazov;
        // the log keeps what was written before the computation and gains nothing after it
        const auto& log = c.F.ListBox1.Items();
        ASSERT_FALSE(log.empty()) << t.Nazov;
        EXPECT_NE(log.back(), "Hotovo") << t.Nazov;
        if (t.OperatorKey == 0) {
            // the working matrix stays as read: no element was half-divided
            EXPECT_EQ(c.F.Matica(1, 1), 1e10);
            EXPECT_EQ(c.F.Matica(3, 2), 1e10);
        }
    }
}

// "Späť" and "MR" before anything was saved or stored (their keys are then
// disabled) have no shape to bring back: they leave the grid and its shape as
// they are instead of giving it no rows or columns.
TEST(KalkulackaPamat, UndoAndRecallWithNothingSavedChangeNothing) {
    Kalkulacka c;
    c.Rozmer(2, 3);
    c.F.StringGrid1.SetCell(0, 0, "7");
    const auto revizia = c.F.StringGrid1.Revision();
    c.F.BtnSpatClick();
    c.F.BtnMRClick();
    EXPECT_EQ(c.F.PocetRiadkov, 2);
    EXPECT_EQ(c.F.PocetStlpcov, 3);
    EXPECT_EQ(c.F.StringGrid1.RowCount(), 2);
    EXPECT_EQ(c.F.StringGrid1.ColCount(), 3);
    EXPECT_EQ(c.F.StringGrid1.Revision(), revizia);
    EXPECT_EQ(c.F.StringGrid1.Cell(0, 0), "7");
}

} // namespace
} // namespace zorvik
