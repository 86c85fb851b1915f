// The inverse matrix: [A | I] eliminated until the left half is the unit
// matrix, so that the right half is the inverse.
#include <string>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

void TForm1::BtnInverznaClick() {
    Udalost([&] {
        ListBox1.Clear();
        if (PocetRiadkov != PocetStlpcov) {
            Sprava(Ikona::Warning, T::InverznaNadpisOkna, T::InverznaLenStvorcova);
            return;
        }
        if (!NacitajMaticu(Matica, true)) return;
        UlozZalohu(Matica);
        CakajucaOperacia = 0;
        const int n = PocetRiadkov;

        Log(std::string(T::NadpisInverzna));
        Log(std::string(Texty::Ciara));
        Log(std::string(T::Rozsiril1));
        Log(std::string(T::Rozsiril2));

        RozsirenaMatica = true;
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                Matica(r, n + c) = r == c ? 1.0 : 0.0;
        PocetStlpcov = 2 * n;

        Log({});
        Log(std::string(T::Trojuholnikovy1));
        Log(std::string(T::Trojuholnikovy2));
        GEM(Matica);

        // With n + 1 columns the count ignores the last one and so looks at
        // exactly the left half.
        PocetStlpcov = n + 1;
        const int h = HodnostNerozsirenej(Matica);
        PocetStlpcov = 2 * n;

        bool regularna = h == n;
        if (regularna) {
            Log({});
            Log(std::string(T::Jednotkova1));
            Log(std::string(T::Jednotkova2));
            Log({});
            // A column without a pivot can leave every row of the left half
            // non-zero further right; JEM then stops at a zero on the diagonal,
            // and the matrix is singular after all.
            regularna = JEM(Matica);
        }

        if (regularna) {
            Log(std::string(Texty::Ciara));
            Log(std::string(T::Inverzna1));
            Log(std::string(T::Inverzna2));
            Log(std::string(T::Inverzna3));
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    StringGrid1.SetCell(c - 1, r - 1, ReToStr(Matica(r, n + c), 3));
        } else {
            Log(std::string(Texty::Ciara));
            Log(std::string(T::Singularna1));
            Log(std::string(T::Singularna2));
            Sprava(Ikona::Information, T::VysledokNadpisOkna, T::NeexistujeInverzna);
        }

        PocetStlpcov = n;
        StringGrid1.SetColCount(n);
        RozsirenaMatica = false;
    });
}

} // namespace zorvik
