// The number grammar of the grid's reading, and the text-to-real conversion:
// the one rule by which a number is read from text, a fraction P/Q included.
#include "zaklad/Citanie.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>

#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"
#include "zaklad/Text.h"

namespace zorvik {

namespace {

bool JeCislica(char c) { return c >= '0' && c <= '9'; }

// The exponent is read with saturation, so that an exponent of any length
// neither overflows nor takes long.
constexpr std::int64_t StropExponentu = 1'000'000'000'000'000LL;

// What the reading of a number needs to know of the type it reads into.
template <class T> struct TTyp;
template <> struct TTyp<double> {
    // Beyond these decimal exponents of the leading digit the value is
    // certainly infinite or certainly zero as a 64-bit real; the exact
    // rounding in between is left to from_chars.
    static constexpr std::int64_t NajvacsiExponent = 309;
    static constexpr std::int64_t NajmensiExponent = -400;
    // Up to 15 digits form an exact integer below 2^53, and the powers of ten
    // up to 10^22 are exact doubles.
    static constexpr std::size_t Cislic = 15;
    static constexpr std::int64_t Mocnin = 22;
    using Cele = std::int64_t;
};
template <> struct TTyp<Extended> {
    // The extended type's largest value is about 1.19 x 10^4932 and its
    // smallest about 3.6 x 10^-4951.
    static constexpr std::int64_t NajvacsiExponent = 4933;
    static constexpr std::int64_t NajmensiExponent = -4952;
    // Up to 19 digits fit the 64-bit significand, and so do the powers of ten
    // up to 10^27 (5^27 < 2^64).
    static constexpr std::size_t Cislic = 19;
    static constexpr std::int64_t Mocnin = 27;
    using Cele = std::uint64_t;
};

// A number's value in T, correctly rounded; nothing beyond T's range, and 0
// (with the sign) below it.
template <class T> std::optional<T> Hodnota(const TZapisCisla& zapis) {
    using Typ = TTyp<T>;
    const bool zaporne = zapis.Zaporne;
    const std::string_view cela = zapis.Cela, desatinna = zapis.Desatinna;
    const std::int64_t exponent = zapis.Exponent;

    const T nula = zaporne ? -T(0) : T(0);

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
    if (rad >= Typ::NajvacsiExponent) return std::nullopt;
    if (rad < Typ::NajmensiExponent) return nula;

    // Few digits and a small exponent: the digits form an exact integer and
    // the power of ten is exact too, so one multiplication or division rounds
    // correctly, as from_chars would. Most typed numbers take this way.
    const std::size_t pocetCislic = koniec - prva;
    const std::int64_t radPoslednej = rad - static_cast<std::int64_t>(pocetCislic) + 1;
    if (pocetCislic <= Typ::Cislic && radPoslednej >= -Typ::Mocnin && radPoslednej <= Typ::Mocnin) {
        static constexpr T MocninyDesat[] = {T(1e0L),  T(1e1L),  T(1e2L),  T(1e3L),  T(1e4L),  T(1e5L),  T(1e6L),
                                             T(1e7L),  T(1e8L),  T(1e9L),  T(1e10L), T(1e11L), T(1e12L), T(1e13L),
                                             T(1e14L), T(1e15L), T(1e16L), T(1e17L), T(1e18L), T(1e19L), T(1e20L),
                                             T(1e21L), T(1e22L), T(1e23L), T(1e24L), T(1e25L), T(1e26L), T(1e27L)};
        typename Typ::Cele m = 0;
        for (std::size_t k = prva; k < koniec; ++k)
            m = m * 10 + static_cast<typename Typ::Cele>(cislica(k) - '0');
        const T d = static_cast<T>(m);
        const T hodnota = radPoslednej >= 0 ? d * MocninyDesat[radPoslednej] : d / MocninyDesat[-radPoslednej];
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

    T hodnota = 0;
    const auto [ptr, ec] = std::from_chars(normalny.data(), normalny.data() + normalny.size(), hodnota);
    if (ec == std::errc::result_out_of_range) {
        if (rad > 0) return std::nullopt;
        return nula;
    }
    if (ec != std::errc() || ptr != normalny.data() + normalny.size()) return std::nullopt;
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

std::optional<double> PrevodZlomku(std::string_view text, char32_t separator) {
    const std::optional<TZapisZlomku> zlomok = RozoberZlomok(text, separator);
    if (!zlomok) return std::nullopt;
    // An extended P below the extended range is 0: no quotient by a whole
    // denominator could lift it into the range of a real.
    const std::optional<Extended> p = Hodnota<Extended>(zlomok->Citatel);
    if (!p) return std::nullopt;
    // The denominator's digits are a whole number of the same grammar.
    const std::optional<Extended> q = Hodnota<Extended>(TZapisCisla{false, zlomok->Menovatel, {}, 0});
    if (!q) return std::nullopt;
    // Formed in extended precision, rounded once to the stored real.
    const auto hodnota = static_cast<double>(*p / *q);
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

// b^e modulo p, for the power of ten that follows a whole numerator's digits.
int MocninaModulo(int b, std::int64_t e, int p) {
    std::int64_t vysledok = 1 % p, zaklad = b % p;
    while (e > 0) {
        if (e & 1) vysledok = vysledok * zaklad % p;
        zaklad = zaklad * zaklad % p;
        e >>= 1;
    }
    return static_cast<int>(vysledok);
}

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

std::optional<TZapisZlomku> RozoberZlomok(std::string_view text, char32_t separator) {
    const std::size_t lomka = text.find('/');
    if (lomka == std::string_view::npos) return std::nullopt;
    // Blanks stand before the numerator and after the denominator only: "1 /3"
    // and "1/ 3" are no fractions.
    const std::string_view citatel = text.substr(0, lomka);
    if (citatel.empty() || citatel.back() == ' ') return std::nullopt;
    const std::optional<TZapisCisla> p = RozoberCislo(citatel, separator);
    if (!p) return std::nullopt;

    const std::string_view za = text.substr(lomka + 1);
    std::size_t i = 0;
    while (i < za.size() && JeCislica(za[i]))
        ++i;
    const std::string_view menovatel = za.substr(0, i);
    while (i < za.size() && za[i] == ' ')
        ++i;
    if (i != za.size()) return std::nullopt;
    const std::size_t prva = menovatel.find_first_not_of('0');
    // No digits at all, or a denominator of 0.
    if (prva == std::string_view::npos) return std::nullopt;
    return TZapisZlomku{*p, menovatel.substr(prva)};
}

std::optional<double> PrevodNaCislo(std::string_view text, char32_t separator) {
    const std::optional<TZapisCisla> zapis = RozoberCislo(text, separator);
    // No text with a bar is of the number's grammar, so a fraction is looked
    // for only where the plain reading has failed.
    if (!zapis) return JeZlomok(text) ? PrevodZlomku(text, separator) : std::nullopt;
    return Hodnota<double>(*zapis);
}

TZvysok CitajZvysok(std::string_view text, double precitane, char32_t separator, int p) {
    if (!JeZlomok(text)) return {PatriDoModulo(p, precitane) ? TStavZvysku::Zvysok : TStavZvysku::Nepatri, precitane};
    const std::optional<TZapisZlomku> zlomok = RozoberZlomok(text, separator);
    if (!zlomok) return {TStavZvysku::Nepatri, precitane};

    // P from its digits, exactly: P = D x 10^e for the digits D of its
    // integer and fractional parts. It is whole when the zeros that end D make
    // up for a negative e; its residue is that of D without those zeros, times
    // the power of ten that is left.
    const TZapisCisla& citatel = zlomok->Citatel;
    int zvysokD = 0;
    std::int64_t nulNaKonci = 0;
    bool nula = true;
    for (const std::string_view cast : {citatel.Cela, citatel.Desatinna})
        for (char ch : cast) {
            if (ch == '0') {
                ++nulNaKonci;
                continue;
            }
            // The zeros before this digit belong to D.
            for (; nulNaKonci > 0; --nulNaKonci)
                zvysokD = zvysokD * 10 % p;
            zvysokD = (zvysokD * 10 + (ch - '0')) % p;
            nula = false;
        }
    int zvysokP = 0;
    if (!nula) {
        const std::int64_t rad = citatel.Exponent - static_cast<std::int64_t>(citatel.Desatinna.size()) + nulNaKonci;
        if (rad < 0) return {TStavZvysku::Nepatri, precitane};
        zvysokP = static_cast<int>(static_cast<std::int64_t>(zvysokD) * MocninaModulo(10, rad, p) % p);
        if (citatel.Zaporne) zvysokP = (p - zvysokP) % p;
    }

    int zvysokQ = 0;
    for (char ch : zlomok->Menovatel)
        zvysokQ = (zvysokQ * 10 + (ch - '0')) % p;
    if (zvysokQ == 0) return {TStavZvysku::BezInverzie, precitane};
    return {TStavZvysku::Zvysok, static_cast<double>(zvysokP * InverznyPrvok(p, zvysokQ) % p)};
}

} // namespace zorvik
