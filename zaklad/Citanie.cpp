// The number grammar of the grid's reading, and the text-to-real conversion:
// the one rule by which a number is read from text.
#include "zaklad/Citanie.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "zaklad/Text.h"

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

} // namespace zorvik
