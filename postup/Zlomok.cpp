/*
 * Converts typed number texts and doubles to exact fractions, and writes fractions back as text,
 * whole or shortened for display. Reading a text gathers the digits on both sides of the separator
 * into one integer, then scales it by a power of ten, so no rounding occurs. Shortening works on
 * the finished text alone, and a shortened number can't be read back.
 */
#include "postup/Zlomok.h"

#include <cmath>
#include <cstdint>

#include "workspace/Text.h"

namespace zorvik {

namespace {

bool JeCislica(char c) { return c >= '0' && c <= '9'; }

// An exponent this far out has no real value for the grid (it is refused or
// read as 0), and its power of ten would not fit in memory.
constexpr std::int64_t StropExponentu = 100000;

TZlomok MocninaDesat(std::int64_t n) {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    TZlomok q = n < 0 ? TZlomok(mpz_class(1), m) : TZlomok(m);
    q.canonicalize();
    return q;
}

} // namespace

std::optional<TZlomok> PresnaHodnota(std::string_view text, char32_t separator) {
    // The grammar of the grid's reading: blanks, a sign, digits, the
    // separator, digits, an exponent, blanks.
    std::string sep;
    PridajZnak(sep, separator);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool zaporne = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) zaporne = text[i++] == '-';
    std::string cislice;
    bool maCislicu = false;
    while (i < n && JeCislica(text[i])) {
        cislice += text[i++];
        maCislicu = true;
    }
    std::int64_t desatinne = 0;
    bool maOddelovac = false;
    // The separator is compared as a whole string because it may take more than one byte.
    if (text.substr(i).starts_with(sep)) {
        maOddelovac = true;
        i += sep.size();
        while (i < n && JeCislica(text[i])) {
            cislice += text[i++];
            ++desatinne;
        }
    }
    // A lone separator passes and reads as 0; a text with neither a digit nor a separator is
    // refused.
    if (!maCislicu && !maOddelovac) return std::nullopt;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool zapornyExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) zapornyExponent = text[i++] == '-';
        const std::size_t zaciatok = i;
        while (i < n && JeCislica(text[i])) {
            if (exponent < StropExponentu) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == zaciatok) return std::nullopt;
        if (zapornyExponent) exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n) return std::nullopt;

    const std::size_t prva = cislice.find_first_not_of('0');
    // Zero returns before the range check, so 0E999999 is 0 and not a refusal.
    if (prva == std::string::npos) return TZlomok(0);
    // With a comma as separator, -12,50E1 gives the digits 1250, two decimals and exponent 1: 1250
    // * 10^-1, negated, is -125.
    const std::int64_t rad = exponent - desatinne;
    if (rad > StropExponentu || rad < -StropExponentu) return std::nullopt;
    TZlomok q(mpz_class(cislice.substr(prva), 10));
    q *= MocninaDesat(rad);
    if (zaporne) q = -q;
    return q;
}

// The result is the binary value itself, so 0.1 does not become 1/10. x must be finite, since GMP
// has no fraction for an infinity or NaN.
TZlomok PresnaHodnota(double x) {
    TZlomok q(x); // mpq_set_d is exact
    return q;
}

std::string TextZlomku(const TZlomok& q) { return q.get_str(10); }

namespace {

// "1234…789" for a run of digits longer than 9.
std::string SkratCislice(std::string_view s) {
    constexpr std::size_t Zaciatok = 4, Koniec = 3;
    if (s.size() <= Zaciatok + Koniec + 2) return std::string(s);
    std::string out(s.substr(0, Zaciatok));
    out += "…";
    out += s.substr(s.size() - Koniec);
    return out;
}

} // namespace

// najviac only decides whether to shorten; it does not bound the result. Numerator and denominator
// are cut separately: -1234567890/3 becomes -1234…890/3.
std::string SkratenyZlomok(std::string_view text, std::size_t najviac) {
    if (text.size() <= najviac) return std::string(text);
    std::string out;
    if (text.starts_with('-')) {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t lomka = text.find('/');
    out += SkratCislice(text.substr(0, lomka));
    if (lomka != std::string_view::npos) {
        out += '/';
        out += SkratCislice(text.substr(lomka + 1));
    }
    return out;
}

} // namespace zorvik
