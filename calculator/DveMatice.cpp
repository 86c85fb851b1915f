// The pocket-calculator operations between two matrices: "+", "-", "x", "="
// and "C". The first operand waits in Matica, the second is read into Zaloha.
#include <string>

#include "calculator/Texty.h"
#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

namespace T = TextyKalkulacky;

enum Operacia { Sucet = 1, Rozdiel = 2, Sucin = 3 };

} // namespace

void TForm1::BtnPlusClick(const TKey& Sender) {
    const int operacia = Sender.Tag;
    if (operacia < Sucet || operacia > Sucin) return;

    // The second factor would need more rows than a matrix can have. Refused
    // before anything is touched, so a pending operation and its log survive.
    if (operacia == Sucin && PocetStlpcov > MaxRiadkov) {
        Sprava(Ikona::Warning, T::SucinNadpis, T::SucinPrilisStlpcov);
        return;
    }

    ListBox1.Clear();
    if (!NacitajMaticu(Matica, true)) return;
    UlozZalohu(Matica);
    // A pending operation is replaced: the matrix just read is the new first operand.
    CakajucaOperacia = operacia;

    if (operacia == Sucin) {
        StringGrid1.Tag = PocetRiadkov;
        PocetRiadkov = PocetStlpcov;
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
    }
    for (int r = 0; r < MaxRiadkov; ++r)
        for (int c = 0; c < MaxStlpcovUI; ++c)
            StringGrid1.SetCell(c, r, {});

    Log(std::string(T::NadpisDveMatice[operacia - 1]));
    Log(std::string(Texty::Ciara));
    switch (operacia) {
    case Sucet:
        Log(std::string(T::VyzvaSucet));
        break;
    case Rozdiel:
        Log(std::string(T::VyzvaRozdiel));
        break;
    default:
        Log(std::string(T::VyzvaSucin1));
        Log(std::string(T::VyzvaSucin2));
        break;
    }
    Log("");
    Log(std::string(T::VyzvaZrusenie));
    DajFokus("StringGrid1");
}

void TForm1::BtnRovnaSaClick() {
    Udalost([&] {
        if (CakajucaOperacia == 0) return;
        // A failed read keeps the operation pending; Zaloha still holds the
        // first operand as the undo copy.
        if (!NacitajMaticu(Zaloha, true)) return;
        UlozZalohu(Zaloha);
        const int n = PocetRiadkov;

        const TMatica& A = Matica;
        const TMatica& B = Zaloha;
        TMatica R;
        switch (CakajucaOperacia) {
        case Sucet:
            for (int i = 1; i <= PocetRiadkov; ++i)
                for (int j = 1; j <= PocetStlpcov; ++j)
                    R(i, j) = Uloz(static_cast<Extended>(A(i, j)) + static_cast<Extended>(B(i, j)));
            break;
        case Rozdiel:
            for (int i = 1; i <= PocetRiadkov; ++i)
                for (int j = 1; j <= PocetStlpcov; ++j)
                    R(i, j) = Uloz(static_cast<Extended>(A(i, j)) - static_cast<Extended>(B(i, j)));
            break;
        default:
            PocetRiadkov = StringGrid1.Tag;
            ZmenRozmer(PocetRiadkov, PocetStlpcov);
            for (int i = 1; i <= PocetRiadkov; ++i) {
                for (int j = 1; j <= PocetStlpcov; ++j) {
                    // The running sum is a double: each product and addition is
                    // formed in extended precision and the sum rounded after
                    // every addition, not once at the end.
                    double s = 0;
                    for (int k = 1; k <= n; ++k)
                        s = Uloz(static_cast<Extended>(s) +
                                 static_cast<Extended>(A(i, k)) * static_cast<Extended>(B(k, j)));
                    R(i, j) = s;
                }
            }
            break;
        }

        Log(std::string(Texty::Ciara));
        if (Zvysky() && CakajucaOperacia == Rozdiel) {
            Log(std::string(T::OdcitanieNedefinovane));
            Log(std::string(T::NadPolomZvyskov));
            Log("");
            Log(std::string(T::DoplnokPrvkov1));
            Log(std::string(T::DoplnokPrvkov2));
            Log(std::string(T::DoplnokPrvkov3));
        } else {
            // Residue sums and products are defined over the field, so they
            // close like the real ones.
            Log(std::string(T::Hotovo));
        }
        VypisMaticu(R);
        CakajucaOperacia = 0;
    });
}

void TForm1::BtnCClick() {
    ListBox1.Clear();
    CakajucaOperacia = 0;
}

} // namespace zorvik
