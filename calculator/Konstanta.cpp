// "A + k", "A - k", "A x k", "A / k": one constant applied to every element.
#include <optional>

#include <fmt/format.h>

#include "calculator/Texty.h"
#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

namespace T = TextyKalkulacky;

// The operations of the keys' Tags 1..4.
constexpr TOperacia OperacieKonstanty[] = {TOperacia::PricitanieKonstanty, TOperacia::OdcitanieKonstanty,
                                           TOperacia::NasobenieKonstantou, TOperacia::DelenieKonstantou};

} // namespace

void TForm1::Button6Click(const TKey& Sender) {
    Udalost([&] {
        if (Sender.Tag < 1 || Sender.Tag > 4) return;
        const TOperacia operacia = OperacieKonstanty[Sender.Tag - 1];

        ListBox1.Clear();
        // The constant is looked at before the grid, so an empty k is reported
        // even when the grid is incomplete.
        if (EditKonst.Text.empty()) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, T::NezadanaKonstanta);
            DajFokus("EditKonst");
            return;
        }
        if (!NacitajMaticu(Matica, true)) return;
        // From here on the read matrix is the undo copy and a pending operation
        // is gone, even when k is refused below.
        CakajucaOperacia = TCakajucaOperacia::Ziadna;
        UlozZalohu(Matica);

        const std::optional<double> prevod = PrevodNaCislo(EditKonst.Text);
        if (!prevod) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, T::NespravnaKonstanta);
            DajFokus("EditKonst");
            return;
        }
        double k = *prevod;
        // In residue mode k is read as a cell is: a fraction becomes its residue.
        if (Zvysky()) {
            const TZvysok z = CitajZvysok(EditKonst.Text, k, Oddelovac, Modul());
            if (z.Stav == TStavZvysku::Nepatri) {
                Sprava(Ikona::Warning, Texty::ChybaVstupu, T::KonstantaNepatriDoModulo);
                DajFokus("EditKonst");
                return;
            }
            if (z.Stav == TStavZvysku::BezInverzie) {
                Sprava(Ikona::Warning, Texty::ChybaVstupu,
                       fmt::format(fmt::runtime(Texty::MenovatelKBezInverzie), Modul()));
                DajFokus("EditKonst");
                return;
            }
            k = z.Hodnota;
        }
        // Exact test: -0 is refused with 0, any non-zero k however small passes.
        if (operacia == TOperacia::DelenieKonstantou && k == 0) {
            Sprava(Ikona::Warning, T::DelenieNulouNadpis, T::DelenieNulou);
            return;
        }

        Uprav(Matica, [&](auto& U) { U.Vykonaj({operacia, k}, Vstup(EditKonst.Text)); });
        VypisMaticu(Matica);
    });
}

} // namespace zorvik
