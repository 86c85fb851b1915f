// The handlers of the engine's keys: the triangular form, the determinant,
// GEM, JEM, the inverse and the transpose. Each is the operation frame around
// one routine, whose steps the log sink writes as sentences.
#include <string>
#include <utility>

#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {

void TForm1::Button1Click() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        Uprav(Matica, [&](auto& U) { U.Vykonaj({TOperacia::Trojuholnik}, Vstup()); });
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
        const auto v = Uprav(Matica, [&](auto& U) { return U.Vykonaj({TOperacia::Determinant}, Vstup()); });
        EditKonst.Text = ReToStr(v.Determinant, 3);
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

void TForm1::Eliminacia(TOperacia operacia) {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        const auto v = Uprav(Matica, [&](auto& U) { return U.Vykonaj({operacia}, Vstup()); });
        VypisMaticu(Matica);
        // Let the grid show its new texts before anything is drawn over them.
        Platforma.ProcessMessages();
        NakresliCiary(v.Hodnost);
    });
}

void TForm1::BtnGEMClick() { Eliminacia(TOperacia::GEM); }

// A stop at a zero pivot is told in the log; the grid shows where it stopped.
void TForm1::BtnJEMClick() { Eliminacia(TOperacia::JEM); }

void TForm1::BtnInverznaClick() {
    Udalost([&] {
        if (!ZacniOperaciuStvorcovej(Texty::InverznaNadpisOkna, Texty::InverznaLenStvorcova)) return;
        const int n = PocetRiadkov;
        const auto v = Uprav(Matica, [&](auto& U) { return U.Vykonaj({TOperacia::Inverzna}, Vstup()); });
        if (!v.Regularna) {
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
        Uprav(Matica, [&](auto& U) { U.Vykonaj({TOperacia::Transponovana}, Vstup(), &Zaloha); });
        std::swap(PocetRiadkov, PocetStlpcov);
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
        VypisMaticu(Matica);
    });
}

} // namespace zorvik
