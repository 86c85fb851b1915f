// Reading the grid into a matrix: the number grammar, the completeness,
// conversion and residue passes, and the key filter of the number fields.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "workspace/Form1.h"
#include "workspace/Text.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

bool JeCislica(char c) { return c >= '0' && c <= '9'; }

// Beyond these decimal exponents of the leading digit the value is certainly
// infinite or certainly zero as a 64-bit real; the exact rounding in between
// is left to from_chars.
constexpr std::int64_t NajvacsiExponent = 309;
constexpr std::int64_t NajmensiExponent = -400;
// The exponent is read with saturation, so that an exponent of any length
// neither overflows nor takes long.
constexpr std::int64_t StropExponentu = 1'000'000'000'000'000LL;

} // namespace

std::optional<TZapisCisla> RozoberCislo(std::string_view text, char32_t separator) {
    const TUtf8Znak znak = Utf8(separator);
    const std::string_view sep = znak.Text();
    TZapisCisla z;

    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    if (i < n && (text[i] == '+' || text[i] == '-')) {
        z.Zaporne = text[i] == '-';
        ++i;
    }

    const std::size_t zaciatokCelej = i;
    while (i < n && JeCislica(text[i]))
        ++i;
    z.Cela = text.substr(zaciatokCelej, i - zaciatokCelej);

    bool maOddelovac = false;
    if (text.substr(i).starts_with(sep)) {
        maOddelovac = true;
        i += sep.size();
        const std::size_t zaciatok = i;
        while (i < n && JeCislica(text[i]))
            ++i;
        z.Desatinna = text.substr(zaciatok, i - zaciatok);
    }
    if (z.Cela.empty() && !maOddelovac) return std::nullopt;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool zapornyExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            zapornyExponent = text[i] == '-';
            ++i;
        }
        const std::size_t zaciatok = i;
        while (i < n && JeCislica(text[i])) {
            if (z.Exponent < StropExponentu) z.Exponent = z.Exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == zaciatok) return std::nullopt;
        if (zapornyExponent) z.Exponent = -z.Exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n) return std::nullopt;
    return z;
}

std::optional<double> PrevodNaCislo(std::string_view text, char32_t separator) {
    const std::optional<TZapisCisla> zapis = RozoberCislo(text, separator);
    if (!zapis) return std::nullopt;
    const bool zaporne = zapis->Zaporne;
    const std::string_view cela = zapis->Cela, desatinna = zapis->Desatinna;
    const std::int64_t exponent = zapis->Exponent;

    const double nula = zaporne ? -0.0 : 0.0;

    // The significant digits run from the first non-zero digit of the integer
    // and fractional parts together; the last non-zero one ends them.
    auto cislica = [&](std::size_t k) { return k < cela.size() ? cela[k] : desatinna[k - cela.size()]; };
    const std::size_t vsetky = cela.size() + desatinna.size();
    std::size_t prva = 0;
    while (prva < vsetky && cislica(prva) == '0')
        ++prva;
    if (prva == vsetky) return nula;
    std::size_t koniec = vsetky;
    while (cislica(koniec - 1) == '0')
        --koniec;

    // Decimal exponent of the leading significant digit. The digit counts are
    // bounded by the text's length, so this cannot overflow.
    const std::int64_t rad = exponent + static_cast<std::int64_t>(cela.size()) - 1 - static_cast<std::int64_t>(prva);
    if (rad >= NajvacsiExponent) return std::nullopt;
    if (rad < NajmensiExponent) return nula;

    // Few digits and a small exponent: the digits form an exact integer below
    // 2^53 and the power of ten is exact too, so one multiplication or division
    // rounds correctly, as from_chars would. Most typed numbers take this way.
    const std::size_t pocetCislic = koniec - prva;
    const std::int64_t radPoslednej = rad - static_cast<std::int64_t>(pocetCislic) + 1;
    if (pocetCislic <= 15 && radPoslednej >= -22 && radPoslednej <= 22) {
        static constexpr double MocninyDesat[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::int64_t m = 0;
        for (std::size_t k = prva; k < koniec; ++k)
            m = m * 10 + (cislica(k) - '0');
        const double d = static_cast<double>(m);
        const double hodnota = radPoslednej >= 0 ? d * MocninyDesat[radPoslednej] : d / MocninyDesat[-radPoslednej];
        return zaporne ? -hodnota : hodnota;
    }

    // A normalised ASCII form, read by the locale-independent, correctly
    // rounding from_chars.
    std::string normalny;
    normalny.reserve(koniec - prva + 12);
    if (zaporne) normalny += '-';
    normalny += cislica(prva);
    if (koniec - prva > 1) {
        normalny += '.';
        for (std::size_t k = prva + 1; k < koniec; ++k)
            normalny += cislica(k);
    }
    normalny += 'e';
    normalny += std::to_string(rad);

    double hodnota = 0.0;
    const auto [ptr, ec] = std::from_chars(normalny.data(), normalny.data() + normalny.size(), hodnota);
    if (ec == std::errc::result_out_of_range) {
        if (rad > 0) return std::nullopt;
        return nula;
    }
    if (ec != std::errc() || ptr != normalny.data() + normalny.size()) return std::nullopt;
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

bool TForm1::PatriDoModulo(int p, double x) {
    // Inside 0..p-1 the conversion to int is exact and is the truncation.
    return x >= 0 && x <= p - 1 && x == static_cast<double>(static_cast<int>(x));
}

bool TForm1::NacitajMaticu(TMatica& M, bool messages) {
    auto nahlas = [&](int r, int c, std::string_view text) {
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

    if (Zvysky()) {
        const int p = Modul();
        for (int r = 1; r <= PocetRiadkov; ++r)
            for (int c = 1; c <= PocetStlpcov; ++c)
                if (!PatriDoModulo(p, precitana(r, c))) return nahlas(r, c, Texty::NepatriDoModulo);
    }

    M = precitana;
    ++PocetCitani;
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

    const bool povoleny =
        Key == 8 || Key == 9 || Key == 13 || Key == U'-' || (Key >= U'0' && Key <= U'9') || Key == Oddelovac;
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
}

} // namespace zorvik
