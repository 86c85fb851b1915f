// Reading the grid into a matrix: the completeness, conversion and residue
// passes, and the key filter of the number fields.
#include <fmt/format.h>

#include "workspace/Form1.h"
#include "workspace/Texty.h"
#include "zaklad/Modulo.h"
#include "zaklad/Text.h"

namespace zorvik {

bool TForm1::PatriDoModulo(int p, double x) { return zorvik::PatriDoModulo(p, x); }

bool TForm1::NacitajMaticu(TMatica& M, bool messages) {
    auto nahlas = [&](int r, int c, std::string_view text) -> bool {
        StringGrid1.Col = c - 1;
        StringGrid1.Row = r - 1;
        if (messages) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, text);
            DajFokus("StringGrid1");
        }
        return false;
    };

    for (int r = 1; r <= PocetRiadkov; ++r)
        for (int c = 1; c <= PocetStlpcov; ++c)
            if (StringGrid1.Cell(c - 1, r - 1).empty()) return nahlas(r, c, Texty::NevyplnenaMatica);

    // Converted into a copy, so that a refusal in a later cell leaves the
    // destination exactly as it was.
    TMatica precitana = M;
    for (int r = 1; r <= PocetRiadkov; ++r)
        for (int c = 1; c <= PocetStlpcov; ++c) {
            const auto hodnota = PrevodNaCislo(StringGrid1.Cell(c - 1, r - 1));
            if (!hodnota) return nahlas(r, c, Texty::NespravnaHodnota);
            precitana(r, c) = *hodnota;
        }

    // A plain number must be a residue itself; a fraction becomes the residue
    // it stands for, or is refused at its cell like a value outside them.
    if (Zvysky()) {
        const int p = Modul();
        for (int r = 1; r <= PocetRiadkov; ++r)
            for (int c = 1; c <= PocetStlpcov; ++c) {
                const std::string& text = StringGrid1.Cell(c - 1, r - 1);
                // Most cells hold plain numbers: checked here without the
                // fraction reader's result.
                if (!JeZlomok(text)) {
                    if (!zorvik::PatriDoModulo(p, precitana(r, c))) return nahlas(r, c, Texty::NepatriDoModulo);
                    continue;
                }
                const TZvysok z = CitajZvysok(text, precitana(r, c), Oddelovac, p);
                switch (z.Stav) {
                case TStavZvysku::Zvysok:
                    break;
                case TStavZvysku::Nepatri:
                    return nahlas(r, c, Texty::NepatriDoModulo);
                case TStavZvysku::BezInverzie:
                    return nahlas(r, c, fmt::format(fmt::runtime(Texty::MenovatelBezInverzie), r, c, p));
                }
                precitana(r, c) = z.Hodnota;
            }
    }

    M = precitana;
    return true;
}

void TForm1::StringGrid1KeyPress(const TEdit* Sender, char32_t& Key) const {
    // The unshifted number row of the Slovak keyboard types letters; the
    // digits printed on those keys are meant.
    switch (Key) {
    case U'+':
        Key = U'1';
        break;
    case U'ľ':
        Key = U'2';
        break;
    case U'š':
        Key = U'3';
        break;
    case U'č':
        Key = U'4';
        break;
    case U'ť':
        Key = U'5';
        break;
    case U'ž':
        Key = U'6';
        break;
    case U'ý':
        Key = U'7';
        break;
    case U'á':
        Key = U'8';
        break;
    case U'í':
        Key = U'9';
        break;
    case U'é':
        Key = U'0';
        break;
    case U',':
    case U'.':
        Key = Oddelovac;
        break;
    default:
        break;
    }

    const bool povoleny = Key == 8 || Key == 9 || Key == 13 || Key == U'-' || (Key >= U'0' && Key <= U'9') ||
                          Key == Oddelovac || Key == U'/';
    if (!povoleny) {
        Key = 0;
        return;
    }

    const std::string& text = Sender ? Sender->Text : StringGrid1.Cell(StringGrid1.Col, StringGrid1.Row);
    if (PocetZnakov(text) >= 8 && Key != 8) {
        Key = 0;
        return;
    }
    if (Key == Oddelovac && Obsahuje(text, Oddelovac)) Key = 0;
    // The bar of a fraction: once, after a digit of the numerator, and not
    // where it would stand inside an exponent.
    if (Key == U'/' && (Obsahuje(text, U'/') || text.find_first_of("0123456789") == std::string::npos ||
                        text.find_first_of("Ee") != std::string::npos))
        Key = 0;
}

} // namespace zorvik
