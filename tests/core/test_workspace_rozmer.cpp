// The dimension spinners, their change guards and the grid's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecorder.h"
#include "workspace/Form1.h"

namespace zorvik {
namespace {

class RozmerTest : public ::testing::Test {
protected:
    // The shape as every control shows it; the counters, displays, spinners
    // and grid must agree.
    void OcakavajTvar(int riadky, int stlpce) {
        EXPECT_EQ(Form.PocetRiadkov, riadky);
        EXPECT_EQ(Form.PocetStlpcov, stlpce);
        EXPECT_EQ(Form.StringGrid1.RowCount(), riadky);
        EXPECT_EQ(Form.StringGrid1.ColCount(), stlpce);
        EXPECT_EQ(Form.UpDown2.Position, riadky);
        EXPECT_EQ(Form.UpDown3.Position, stlpce);
        EXPECT_EQ(Form.Edit2.Text, std::to_string(riadky));
        EXPECT_EQ(Form.Edit3.Text, std::to_string(stlpce));
        const int m = std::min(riadky, stlpce);
        EXPECT_EQ(Form.UpDown1.Position, m);
        EXPECT_EQ(Form.Edit1.Text, std::to_string(m));
        EXPECT_EQ(Form.Edit1.Enabled, riadky == stlpce);
        EXPECT_FALSE(Form.MeniRozmer);
    }
    void Klikni(int spinner, Smer smer, int krat = 1) {
        for (int i = 0; i < krat; ++i)
            Form.KlikSpinner(spinner, smer);
    }

    testy::TestRecorder Platforma;
    TForm1 Form{Platforma};
};

TEST_F(RozmerTest, StupenRobiStvorcovuMaticu) {
    OcakavajTvar(4, 5);
    Klikni(1, Smer::Up);
    OcakavajTvar(5, 5);
    Klikni(1, Smer::Down, 2);
    OcakavajTvar(3, 3);
    Klikni(1, Smer::Up, 9);
    OcakavajTvar(7, 7);
    Klikni(1, Smer::Down, 9);
    OcakavajTvar(2, 2);
    EXPECT_EQ(Platforma.Pipnutia(), 0);
}

TEST_F(RozmerTest, RiadkyAStlpceVRozsahuSpinnerov) {
    Klikni(2, Smer::Up, 5);
    OcakavajTvar(7, 5);
    Klikni(3, Smer::Up, 5);
    OcakavajTvar(7, 8);
    Klikni(3, Smer::Down, 2);
    OcakavajTvar(7, 6);
}

TEST_F(RozmerTest, SpinneryNespravia1x1) {
    Klikni(2, Smer::Down, 3);
    OcakavajTvar(1, 5);
    EXPECT_EQ(Form.UpDown3.Min, 2);
    Klikni(3, Smer::Down, 6);
    OcakavajTvar(1, 2);
    // The degree spinner, left at 1 by the single row, comes back to its minimum 2.
    Klikni(1, Smer::Down);
    OcakavajTvar(2, 2);

    Klikni(2, Smer::Up, 2);
    Klikni(3, Smer::Down, 5);
    OcakavajTvar(4, 1);
    EXPECT_EQ(Form.UpDown2.Min, 2);
    Klikni(2, Smer::Down, 5);
    OcakavajTvar(2, 1);
    Klikni(2, Smer::Up);
    EXPECT_EQ(Form.UpDown2.Min, 2); // only the column spinner sets the row minimum
    Klikni(3, Smer::Up);
    EXPECT_EQ(Form.UpDown2.Min, 1);
}

TEST_F(RozmerTest, StupenNechavaMinimaAkoBoli) {
    Klikni(2, Smer::Down, 3);
    OcakavajTvar(1, 5);
    Klikni(1, Smer::Up, 2);
    OcakavajTvar(3, 3);
    EXPECT_EQ(Form.UpDown3.Min, 2);
    Klikni(3, Smer::Down, 3);
    OcakavajTvar(3, 2);
    Klikni(2, Smer::Down);
    EXPECT_EQ(Form.UpDown3.Min, 1);
}

TEST_F(RozmerTest, OperaciaMozeNastavitPocetPodMinimum) {
    // As the transpose of a 1 x 5 matrix does: 5 x 1 while the row minimum is 1.
    Klikni(2, Smer::Down, 3);
    Form.PocetRiadkov = 5;
    Form.PocetStlpcov = 1;
    Form.ZmenRozmer(5, 1);
    OcakavajTvar(5, 1);
    EXPECT_EQ(Form.UpDown3.Min, 2);
    Klikni(2, Smer::Down, 4);
    OcakavajTvar(1, 1);
    EXPECT_EQ(Form.UpDown3.Min, 2);
    // The column spinner steps from its position below the minimum back into the range.
    Klikni(3, Smer::Down);
    OcakavajTvar(1, 2);
}

TEST_F(RozmerTest, StraznikyPocasCakajucejOperacie) {
    const struct {
        int Operacia;
        bool Stupen, Riadky, Stlpce; // whether each spinner may change
    } pripady[] = {
        {0, true, true, true},
        {1, false, false, false},
        {2, false, false, false},
        {3, false, false, true},
    };
    for (const auto& c : pripady) {
        Form.CakajucaOperacia = static_cast<TCakajucaOperacia>(c.Operacia);
        // Beeps are counted from here on; the boxes stay recorded for the whole test.
        const int pipnutiaPred = Platforma.Pipnutia();
        Form.MeniRozmer = false;
        EXPECT_EQ(Form.UpDown1Changing(), c.Stupen) << c.Operacia;
        EXPECT_EQ(Form.UpDown3Changing(), c.Stlpce) << c.Operacia;
        EXPECT_EQ(Platforma.Pipnutia() - pipnutiaPred, int{!c.Stupen} + int{!c.Stlpce}) << c.Operacia;
        // The changes that ZmenRozmer makes itself always pass, silently.
        Form.MeniRozmer = true;
        EXPECT_TRUE(Form.UpDown1Changing());
        EXPECT_TRUE(Form.UpDown3Changing());
        EXPECT_EQ(Platforma.Pipnutia() - pipnutiaPred, int{!c.Stupen} + int{!c.Stlpce}) << c.Operacia;
        Form.MeniRozmer = false;

        // A refused click beeps once and changes nothing.
        for (int spinner = 1; spinner <= 3; ++spinner) {
            Form.PocetRiadkov = 3;
            Form.PocetStlpcov = 4;
            Form.ZmenRozmer(3, 4);
            const bool smie = spinner == 1 ? c.Stupen : spinner == 2 ? c.Riadky : c.Stlpce;
            const int pipnutiaPredKlikom = Platforma.Pipnutia();
            Form.KlikSpinner(spinner, Smer::Up);
            EXPECT_EQ(Platforma.Pipnutia() - pipnutiaPredKlikom, smie ? 0 : 1) << c.Operacia << " " << spinner;
            if (!smie)
                OcakavajTvar(3, 4);
            else if (spinner == 1)
                OcakavajTvar(4, 4);
            else if (spinner == 2)
                OcakavajTvar(4, 4);
            else
                OcakavajTvar(3, 5);
        }
    }
    EXPECT_EQ(Platforma.Boxy(), std::vector<std::string>{});
}

TEST_F(RozmerTest, KlikNaHraniciNicNemeni) {
    // At an end of its range the spinner does not move, so no handler runs:
    // the degree spinner does not square a 7 x 8 or a 2 x 5 matrix.
    Klikni(2, Smer::Up, 3);
    Klikni(3, Smer::Up, 3);
    OcakavajTvar(7, 8);
    Klikni(1, Smer::Up);
    OcakavajTvar(7, 8);
    Klikni(2, Smer::Down, 5);
    OcakavajTvar(2, 8);
    Klikni(1, Smer::Down);
    OcakavajTvar(2, 8);
    EXPECT_EQ(Platforma.Pipnutia(), 0);
}

TEST_F(RozmerTest, ZmenaTvaruNechavaTextyBuniek) {
    Form.StringGrid1.SetCell(3, 0, "4");
    Form.StringGrid1.SetCell(4, 3, "-2,5");
    Klikni(3, Smer::Down, 2);
    OcakavajTvar(4, 3);
    Klikni(2, Smer::Down);
    Klikni(3, Smer::Up, 2);
    Klikni(2, Smer::Up);
    OcakavajTvar(4, 5);
    EXPECT_EQ(Form.StringGrid1.Cell(3, 0), "4");
    EXPECT_EQ(Form.StringGrid1.Cell(4, 3), "-2,5");
}

TEST_F(RozmerTest, ZmenRozmerNemeniPoctyAniMinima) {
    Form.ZmenRozmer(2, 6);
    EXPECT_EQ(Form.PocetRiadkov, 4);
    EXPECT_EQ(Form.PocetStlpcov, 5);
    EXPECT_EQ(Form.UpDown2.Min, 1);
    EXPECT_EQ(Form.UpDown3.Min, 1);
    EXPECT_EQ(Form.UpDown1.Position, 2);
    EXPECT_EQ(Form.Edit1.Text, "2");
    EXPECT_FALSE(Form.Edit1.Enabled);
    EXPECT_EQ(Form.StringGrid1.ColCount(), 6);
}

} // namespace
} // namespace zorvik
