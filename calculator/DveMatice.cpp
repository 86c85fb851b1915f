// The pocket-calculator operations between two matrices: "+", "-", "x", "="
// and "C". The first operand waits in Matica, the second is read into Zaloha.
#include "calculator/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace {

using C = TCakajucaOperacia;

TOperacia Operacia(C cakajuca) {
    switch (cakajuca) {
    case C::Sucet:
        return TOperacia::Sucet;
    case C::Rozdiel:
        return TOperacia::Rozdiel;
    case C::Sucin:
        return TOperacia::Sucin;
    case C::Ziadna:
        break;
    }
    return TOperacia::Ziadna;
}

} // namespace

void TForm1::BtnPlusClick(const TKey& Sender) {
    if (Sender.Tag < static_cast<int>(C::Sucet) || Sender.Tag > static_cast<int>(C::Sucin)) return;
    const auto operacia = static_cast<C>(Sender.Tag);

    // The second factor would need more rows than a matrix can have. Refused
    // before anything is touched, so a pending operation and its log survive.
    if (operacia == C::Sucin && PocetStlpcov > MaxRiadkov) {
        Sprava(Ikona::Warning, TextyKalkulacky::SucinNadpis, TextyKalkulacky::SucinPrilisStlpcov);
        return;
    }

    ListBox1.Clear();
    if (!NacitajMaticu(Matica, true)) return;
    UlozZalohu(Matica);
    // A pending operation is replaced: the matrix just read is the new first operand.
    CakajucaOperacia = operacia;
    Uprav(Matica, [&](auto& U) { U.Vykonaj({Operacia(operacia)}, Vstup()); });

    if (operacia == C::Sucin) {
        StringGrid1.Tag = PocetRiadkov;
        PocetRiadkov = PocetStlpcov;
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
    }
    for (int r = 0; r < MaxRiadkov; ++r)
        for (int c = 0; c < MaxStlpcovUI; ++c)
            StringGrid1.SetCell(c, r, {});
    DajFokus("StringGrid1");
}

void TForm1::BtnRovnaSaClick() {
    Udalost([&] {
        if (CakajucaOperacia == C::Ziadna) return;
        // A failed read keeps the operation pending; Zaloha still holds the
        // first operand as the undo copy.
        if (!NacitajMaticu(Zaloha, true)) return;
        PotvrdZalohu();
        // B has as many rows as A has columns; a product has the rows of A.
        const int n = PocetRiadkov;
        const bool sucin = CakajucaOperacia == C::Sucin;
        const int riadky = sucin ? StringGrid1.Tag : PocetRiadkov;

        TMatica R{};
        Uprav(
            R, [&](auto& U) { U.DveMatice(Operacia(CakajucaOperacia), Matica, Zaloha, n, Vstup()); }, riadky);

        if (sucin) {
            PocetRiadkov = riadky;
            ZmenRozmer(PocetRiadkov, PocetStlpcov);
        }
        VypisMaticu(R);
        CakajucaOperacia = C::Ziadna;
    });
}

void TForm1::BtnCClick() {
    ListBox1.Clear();
    CakajucaOperacia = C::Ziadna;
}

} // namespace zorvik
