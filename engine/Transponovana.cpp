// The transposed matrix: rows become columns, and the dimensions follow.
#include <string>
#include <utility>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

void TForm1::BtnTransponovanaClick() {
    Udalost([&] {
        if (CakajucaOperacia != 0) {
            Pipni();
            return;
        }
        // The transpose would have more rows than a matrix can hold.
        if (UpDown3.Position > MaxRiadkov) {
            Sprava(Ikona::Warning, T::TransponovanaNadpisOkna, T::NajviacSedemStlpcov);
            return;
        }
        ListBox1.Clear();
        // Read straight into the undo copy: it is also the source of the transpose.
        if (!NacitajMaticu(Zaloha, true)) return;
        UlozZalohu(Zaloha);
        Log(std::string(T::NadpisTransponovana));
        Log(std::string(Texty::Ciara));
        for (int i = 1; i <= PocetRiadkov; ++i)
            for (int j = 1; j <= PocetStlpcov; ++j)
                Matica(j, i) = Zaloha(i, j);
        std::swap(PocetRiadkov, PocetStlpcov);
        ZmenRozmer(PocetRiadkov, PocetStlpcov);
        VypisMaticu(Matica);
    });
}

} // namespace zorvik
