// The number grammar of the grid's reading, and the text-to-real conversion:
// the one rule by which a number is read from text, a fraction P/Q included.
#include "zaklad/Citanie.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"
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
// The same bounds for the extended type, whose largest value is about
// 1.19 x 10^4932 and whose smallest about 3.6 x 10^-4951.
constexpr std::int64_t NajvacsiExponentRozsireneho = 4933;
constexpr std::int64_t NajmensiExponentRozsireneho = -4952;

// The significant digits of a number's parts: they run from the first non-zero
// digit of the integer and fractional parts together to the last non-zero one.
// Rad is the decimal exponent of the first of them.
struct TCislice {
    std::string_view Cela, Desatinna;
    std::size_t Prva = 0, Koniec = 0;
    std::int64_t Rad = 0;
    char operator[](std::size_t k) const { return k < Cela.size() ? Cela[k] : Desatinna[k - Cela.size()]; }
    bool Nula() const { return Prva == Koniec; }
    std::size_t Pocet() const { return Koniec - Prva; }
    // The exponent of the last significant digit.
    std::int64_t RadPoslednej() const { return Rad - static_cast<std::int64_t>(Pocet()) + 1; }
};

TCislice Cislice(const TZapisCisla& z) {
    TCislice c;
    c.Cela = z.Cela;
    c.Desatinna = z.Desatinna;
    const std::size_t vsetky = c.Cela.size() + c.Desatinna.size();
    while (c.Prva < vsetky && c[c.Prva] == '0')
        ++c.Prva;
    c.Koniec = vsetky;
    while (c.Koniec > c.Prva && c[c.Koniec - 1] == '0')
        --c.Koniec;
    // The digit counts are bounded by the text's length, so this cannot overflow.
    c.Rad = z.Exponent + static_cast<std::int64_t>(c.Cela.size()) - 1 - static_cast<std::int64_t>(c.Prva);
    return c;
}

// The significant digits as "d.ddddde<rad>", for the locale-independent,
// correctly rounding from_chars.
std::string Normalny(const TCislice& c, bool zaporne) {
    std::string normalny;
    normalny.reserve(c.Pocet() + 12);
    if (zaporne) normalny += '-';
    normalny += c[c.Prva];
    if (c.Pocet() > 1) {
        normalny += '.';
        for (std::size_t k = c.Prva + 1; k < c.Koniec; ++k)
            normalny += c[k];
    }
    normalny += 'e';
    normalny += std::to_string(c.Rad);
    return normalny;
}

// A number's value in extended precision, correctly rounded; nothing beyond
// the extended range. Below it the value is 0, which no quotient by a whole
// denominator can lift into the range of a real.
std::optional<Extended> RozsirenaHodnota(const TZapisCisla& z) {
    const TCislice c = Cislice(z);
    const Extended nula = z.Zaporne ? -0.0L : 0.0L;
    if (c.Nula()) return nula;
    if (c.Rad >= NajvacsiExponentRozsireneho) return std::nullopt;
    if (c.Rad < NajmensiExponentRozsireneho) return nula;

    // Up to 19 digits form an exact integer of the 64-bit significand, and the
    // powers of ten up to 10^27 are exact in it (5^27 < 2^64): one
    // multiplication or division rounds correctly.
    const std::int64_t radPoslednej = c.RadPoslednej();
    if (c.Pocet() <= 19 && radPoslednej >= -27 && radPoslednej <= 27) {
        static constexpr Extended MocninyDesat[] = {
            1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
            1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
        std::uint64_t m = 0;
        for (std::size_t k = c.Prva; k < c.Koniec; ++k)
            m = m * 10 + static_cast<std::uint64_t>(c[k] - '0');
        const auto d = static_cast<Extended>(m);
        const Extended hodnota = radPoslednej >= 0 ? d * MocninyDesat[radPoslednej] : d / MocninyDesat[-radPoslednej];
        return z.Zaporne ? -hodnota : hodnota;
    }

    const std::string normalny = Normalny(c, z.Zaporne);
    Extended hodnota = 0;
    const auto [ptr, ec] = std::from_chars(normalny.data(), normalny.data() + normalny.size(), hodnota);
    if (ec == std::errc::result_out_of_range) {
        if (c.Rad > 0) return std::nullopt;
        return nula;
    }
    if (ec != std::errc() || ptr != normalny.data() + normalny.size()) return std::nullopt;
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

// A denominator's digits (from the first non-zero one) in extended precision;
// nothing beyond the extended range.
std::optional<Extended> HodnotaMenovatela(std::string_view cislice) {
    // Below 10^19 the digits are an integer that the significand holds exactly.
    if (cislice.size() <= 19) {
        std::uint64_t m = 0;
        for (char ch : cislice)
            m = m * 10 + static_cast<std::uint64_t>(ch - '0');
        return static_cast<Extended>(m);
    }
    if (cislice.size() > static_cast<std::size_t>(NajvacsiExponentRozsireneho)) return std::nullopt;
    Extended hodnota = 0;
    const auto [ptr, ec] = std::from_chars(cislice.data(), cislice.data() + cislice.size(), hodnota);
    if (ec != std::errc() || ptr != cislice.data() + cislice.size() || std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

std::optional<double> PrevodZlomku(std::string_view text, char32_t separator) {
    const std::optional<TZapisZlomku> zlomok = RozoberZlomok(text, separator);
    if (!zlomok) return std::nullopt;
    const std::optional<Extended> p = RozsirenaHodnota(zlomok->Citatel);
    if (!p) return std::nullopt;
    const std::optional<Extended> q = HodnotaMenovatela(zlomok->Menovatel);
    if (!q) return std::nullopt;
    // Formed in extended precision, rounded once to the stored real.
    const auto hodnota = static_cast<double>(*p / *q);
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

// b^e modulo p, for the power of ten of a whole numerator's last digit.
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

bool JeZlomok(std::string_view text) { return text.find('/') != std::string_view::npos; }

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
    if (JeZlomok(text)) return PrevodZlomku(text, separator);
    const std::optional<TZapisCisla> zapis = RozoberCislo(text, separator);
    if (!zapis) return std::nullopt;
    const bool zaporne = zapis->Zaporne;
    const double nula = zaporne ? -0.0 : 0.0;

    const TCislice c = Cislice(*zapis);
    if (c.Nula()) return nula;
    if (c.Rad >= NajvacsiExponent) return std::nullopt;
    if (c.Rad < NajmensiExponent) return nula;

    // Few digits and a small exponent: the digits form an exact integer below
    // 2^53 and the power of ten is exact too, so one multiplication or division
    // rounds correctly, as from_chars would. Most typed numbers take this way.
    const std::int64_t radPoslednej = c.RadPoslednej();
    if (c.Pocet() <= 15 && radPoslednej >= -22 && radPoslednej <= 22) {
        static constexpr double MocninyDesat[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::int64_t m = 0;
        for (std::size_t k = c.Prva; k < c.Koniec; ++k)
            m = m * 10 + (c[k] - '0');
        const double d = static_cast<double>(m);
        const double hodnota = radPoslednej >= 0 ? d * MocninyDesat[radPoslednej] : d / MocninyDesat[-radPoslednej];
        return zaporne ? -hodnota : hodnota;
    }

    const std::string normalny = Normalny(c, zaporne);
    double hodnota = 0.0;
    const auto [ptr, ec] = std::from_chars(normalny.data(), normalny.data() + normalny.size(), hodnota);
    if (ec == std::errc::result_out_of_range) {
        if (c.Rad > 0) return std::nullopt;
        return nula;
    }
    if (ec != std::errc() || ptr != normalny.data() + normalny.size()) return std::nullopt;
    if (std::isinf(hodnota)) return std::nullopt;
    return hodnota;
}

bool PatriDoModulo(int p, double x) {
    // Inside 0..p-1 the conversion to int is exact and is the truncation.
    return x >= 0 && x <= p - 1 && x == static_cast<double>(static_cast<int>(x));
}

TZvysok CitajZvysok(std::string_view text, double precitane, char32_t separator, int p) {
    if (!JeZlomok(text)) return {PatriDoModulo(p, precitane) ? TStavZvysku::Zvysok : TStavZvysku::Nepatri, precitane};
    const std::optional<TZapisZlomku> zlomok = RozoberZlomok(text, separator);
    if (!zlomok) return {TStavZvysku::Nepatri, precitane};

    // P from its digits, exactly: whole when no non-zero digit stands after
    // the point that its exponent sets; its residue is that of the digits up
    // to the last non-zero one, times the power of ten that follows them.
    const TZapisCisla& citatel = zlomok->Citatel;
    const TCislice c = Cislice(citatel);
    int zvysokP = 0;
    if (!c.Nula()) {
        const std::int64_t radPoslednej = c.RadPoslednej();
        if (radPoslednej < 0) return {TStavZvysku::Nepatri, precitane};
        for (std::size_t k = c.Prva; k < c.Koniec; ++k)
            zvysokP = (zvysokP * 10 + (c[k] - '0')) % p;
        zvysokP = static_cast<int>(static_cast<std::int64_t>(zvysokP) * MocninaModulo(10, radPoslednej, p) % p);
        if (citatel.Zaporne) zvysokP = (p - zvysokP) % p;
    }

    int zvysokQ = 0;
    for (char ch : zlomok->Menovatel)
        zvysokQ = (zvysokQ * 10 + (ch - '0')) % p;
    if (zvysokQ == 0) return {TStavZvysku::BezInverzie, precitane};
    return {TStavZvysku::Zvysok, static_cast<double>(zvysokP * InverznyPrvok(p, zvysokQ) % p)};
}

} // namespace zorvik
