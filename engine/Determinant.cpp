// The determinant, read off the triangular form: the product of the diagonal
// times the sign that the exchanges left.
#include <string>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

void TForm1::BtnDeterminantClick() {
    Udalost([&] {
        ListBox1.Clear();
        if (PocetRiadkov != PocetStlpcov) {
            Sprava(Ikona::Warning, T::DeterminantNadpisOkna, T::DeterminantLenStvorcova);
            return;
        }
        if (!NacitajMaticu(Matica, true)) return;
        CakajucaOperacia = 0;
        Trojuholnik(Matica);
        double d = 1.0;
        // Rounded to a double after each factor, as a stored running product.
        for (int i = 1; i <= PocetRiadkov; ++i)
            d = Uloz(static_cast<Extended>(d) * Matica(i, i));
        d = ZnamienkoDet * d;
        std::string text = ReToStr(d, 3);
        EditKonst.Text = text;
        // The reduction's sentences were only a by-product.
        ListBox1.Clear();
        Log(std::string(T::NadpisDeterminant));
        Log(std::string(Texty::Ciara));
        Log(T::VetaDeterminant(text));
    });
}

} // namespace zorvik
