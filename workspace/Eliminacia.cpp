// The handlers of the engine's keys: the triangular form, the determinant,
// GEM, JEM, the inverse and the transpose. Each is the operation frame around
// one routine, whose steps the log sink writes as sentences.
#include <string>

#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {

void TForm1::Button1Click() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        auto zapis = ZapisDoLogu();
        TUprava U = Uprava(Matica, zapis);
        U.Zacni(TOperacia::Trojuholnik);
        U.Trojuholnik();
        ZnamienkoDet = U.ZnamienkoDet;
        VypisMaticu(Matica);
    });
}

void TForm1::BtnDeterminantClick() {
    Udalost([&] {
        ListBox1.Clear();
        if (PocetRiadkov != PocetStlpcov) {
            Sprava(Ikona::Warning, Texty::DeterminantNadpisOkna, Texty::DeterminantLenStvorcova);
            return;
        }
        // No undo copy: the grid keeps the matrix as typed.
        if (!NacitajMaticu(Matica, true)) return;
        CakajucaOperacia = TCakajucaOperacia::Ziadna;
        auto zapis = ZapisDoLogu();
        TUprava U = Uprava(Matica, zapis);
        U.Zacni(TOperacia::Determinant);
        const double d = U.Determinant();
        ZnamienkoDet = U.ZnamienkoDet;
        EditKonst.Text = ReToStr(d, 3);
    });
}

void TForm1::NakresliCiary(int hodnost) {
    constexpr int W = TStringGrid::DefaultColWidth + 1;
    constexpr int H = TStringGrid::DefaultRowHeight + 1;
    const int x = (PocetStlpcov - 1) * W;
    StringGrid1.DrawLine({x, 0, x, PocetRiadkov * H});
    const int r = hodnost;
    if (r < PocetStlpcov - 1 && r < PocetRiadkov) {
        StringGrid1.DrawLine({1, r * H, r * W, r * H});
        StringGrid1.DrawLine({r * W, r * H, r * W, 0});
    }
}

void TForm1::BtnGEMClick() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        auto zapis = ZapisDoLogu();
        TUprava U = Uprava(Matica, zapis);
        U.Zacni(TOperacia::GEM);
        U.GEM();
        ZnamienkoDet = U.ZnamienkoDet;
        VypisMaticu(Matica);
        // Let the grid show its new texts before anything is drawn over them.
        Platforma.ProcessMessages();
        NakresliCiary(U.Hodnost());
    });
}

void TForm1::BtnJEMClick() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        auto zapis = ZapisDoLogu();
        TUprava U = Uprava(Matica, zapis);
        U.Zacni(TOperacia::JEM);
        U.ZacniFazu(TFaza::JEMTrojuholnikova);
        U.GEM();
        U.ZacniFazu(TFaza::JEMJednotkova);
        // A stop at a zero pivot is told in the log; the grid shows where it stopped.
        U.JEM();
        ZnamienkoDet = U.ZnamienkoDet;
        VypisMaticu(Matica);
        Platforma.ProcessMessages();
        NakresliCiary(U.Hodnost());
    });
}

void TForm1::BtnInverznaClick() {
    Udalost([&] {
        if (!ZacniOperaciuStvorcovej(Texty::InverznaNadpisOkna, Texty::InverznaLenStvorcova)) return;
        const int n = PocetRiadkov;
        auto zapis = ZapisDoLogu();
        TUprava U = Uprava(Matica, zapis);
        U.Zacni(TOperacia::Inverzna);
        const bool regularna = U.Inverzna();
        ZnamienkoDet = U.ZnamienkoDet;
        if (!regularna) {
            // The grid keeps the matrix as typed.
            Sprava(Ikona::Information, Texty::VysledokNadpisOkna, Texty::NeexistujeInverzna);
            return;
        }
        // Only the right half of the widened matrix is shown; Matica keeps the
        // reduced left half in its block.
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                StringGrid1.SetCell(c - 1, r - 1, ReToStr(Matica(r, n + c), 3));
    });
}

void TForm1::BtnTransponovanaClick() {
    Udalost([&] {
        if (CakajucaOperacia != TCakajucaOperacia::Ziadna) {
            Pipni();
            return;
        }
        // The transpose would have more rows than a matrix can hold.
        if (UpDown3.Position > MaxRiadkov) {
            Sprava(Ikona::Warning, Texty::TransponovanaNadpisOkna, Texty::NajviacSedemStlpcov);
            return;
        }
        ListBox1.Clear();
        // Read straight into the undo copy: it is also the source of the transpose.
        if (!NacitajMaticu(Zaloha, true)) return;
        PotvrdZalohu();
        auto zapis = ZapisDoLogu();
        Uprava(Zaloha, zapis).Zacni(TOperacia::Transponovana);
        TUprava U = Uprava(Matica, zapis);
        U.Transponuj(Zaloha);
        PocetRiadkov = U.PocetRiadkov;
        PocetStlpcov = U.PocetStlpcov;
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
        VypisMaticu(Matica);
    });
}

} // namespace zorvik
