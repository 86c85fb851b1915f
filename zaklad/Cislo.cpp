// The number text of every number shown, and writing a matrix into the grid.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "zaklad/Aritmetika.h"
#include "zaklad/Cislo.h"
#include "zaklad/Modulo.h"
#include "zaklad/Text.h"

namespace zorvik {

namespace {

constexpr int PlatneCislice = 18;
constexpr int CisliceExponentovehoTvaru = 15;

// The value's decimal form of 18 significant digits: the digits and the
// decimal exponent of the first one.
struct DesatinnyTvar {
    std::array<char, PlatneCislice> Cislice;
    int Rad;
    bool Zaporne;
};

__extension__ typedef unsigned __int128 Cele128;

// 10^n for n = 0..22.
constexpr std::array<Cele128, 23> MocninyDesiatich = [] {
    std::array<Cele128, 23> m{};
    m[0] = 1;
    for (std::size_t n = 1; n < m.size(); ++n)
        m[n] = m[n - 1] * 10;
    return m;
}();
constexpr std::uint64_t Od = 100'000'000'000'000'000;   // 10^17: the smallest 18-digit number
constexpr std::uint64_t Do = 1'000'000'000'000'000'000; // 10^18

// The 18 digits exactly, when |x| = m x 2^-q with 2^-16 <= |x| < 2^52 (so
// 0 < q <= 68): then m x 10^(17 - Rad) needs at most 127 bits, and shifting it
// right by q with ties to even rounds the exact value as to_chars does. These
// are the fractions the eliminations leave, and the general search of
// to_chars costs several times as much. False when x lies outside.
bool RozlozPresne(double x, DesatinnyTvar& t) {
    std::uint64_t bity;
    std::memcpy(&bity, &x, sizeof bity);
    const int e2 = static_cast<int>((bity >> 52) & 0x7FF) - 1023; // |x| = 1.f x 2^e2
    if (e2 < -16 || e2 >= 52) return false;
    const std::uint64_t m = (bity & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = 52 - e2;
    // floor(e2 x log10 2) is Rad or one less; the digits tell which.
    int rad = (e2 * 78913) >> 18;
    Cele128 n, cela;
    for (;; ++rad) {
        n = static_cast<Cele128>(m) * MocninyDesiatich[static_cast<std::size_t>(17 - rad)];
        cela = n >> q;
        if (cela < Do) break;
    }
    if (cela < Od) return false; // cannot happen: the estimate is never too high
    auto d = static_cast<std::uint64_t>(cela);
    const Cele128 zvysok = n & ((static_cast<Cele128>(1) << q) - 1);
    const Cele128 polovica = static_cast<Cele128>(1) << (q - 1);
    if ((zvysok > polovica || (zvysok == polovica && (d & 1) != 0)) && ++d == Do) {
        d = Od;
        ++rad;
    }
    t.Zaporne = x < 0;
    t.Rad = rad;
    for (int k = PlatneCislice - 1; k >= 0; --k) {
        t.Cislice[static_cast<std::size_t>(k)] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    return true;
}

DesatinnyTvar Rozloz(double x) {
    if (DesatinnyTvar t; RozlozPresne(x, t)) return t;
    // "-d.ddddddddddddddddde-ddd" fits easily.
    std::array<char, 40> buf;
    const auto vysledok =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, PlatneCislice - 1);
    const char* p = buf.data();
    DesatinnyTvar t{};
    t.Zaporne = *p == '-';
    if (t.Zaporne) ++p;
    t.Cislice[0] = *p++;
    ++p; // the point
    for (int k = 1; k < PlatneCislice; ++k)
        t.Cislice[static_cast<std::size_t>(k)] = *p++;
    ++p; // 'e'
    const bool zapornyRad = *p == '-';
    ++p;
    int rad = 0;
    for (; p < vysledok.ptr; ++p)
        rad = rad * 10 + (*p - '0');
    t.Rad = zapornyRad ? -rad : rad;
    return t;
}

// Adds one unit in the last of the n digits. True when it carried out of the
// first one: the digits are all '0' then, and the caller puts the '1' in front.
bool ZaokruhliNahor(char* cislice, int n) {
    int k = n - 1;
    while (k >= 0 && cislice[k] == '9')
        cislice[k--] = '0';
    if (k < 0) return true;
    ++cislice[k];
    return false;
}

void PridajCislo(std::string& s, int n) {
    std::array<char, 12> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    s.append(buf.data(), r.ptr);
}

// Fixed-point text for |x| < 10^18, rounded half away from zero to the
// given number of decimals on the 18-digit decimal form.
// Inlined into its one caller, as it was before the carry was shared.
[[gnu::always_inline]] inline std::string PevnyTvar(const DesatinnyTvar& t, int decimals, std::string_view oddelovac) {
    // Index of the last digit kept, the one at position 10^-decimals; the
    // digit after it decides the rounding.
    const int posledna = t.Rad + decimals;
    if (posledna < -1) return "0";

    // The kept digits, from position 10^Rad down to 10^-decimals, with one
    // place in front for a carry. Beyond the 18 digits of the form come zeros.
    std::array<char, 1 + PlatneCislice + 256> c;
    const int dlzka = posledna + 1;
    for (int k = 0; k < dlzka; ++k)
        c[static_cast<std::size_t>(k + 1)] = k < PlatneCislice ? t.Cislice[static_cast<std::size_t>(k)] : '0';
    int zaciatok = 1;
    int rad = t.Rad; // position of c[zaciatok]
    if (posledna + 1 < PlatneCislice && t.Cislice[static_cast<std::size_t>(posledna + 1)] >= '5' &&
        ZaokruhliNahor(c.data() + 1, dlzka)) {
        c[0] = '1';
        zaciatok = 0;
        ++rad;
    }
    const int koniec = dlzka + 1; // one past the digit at 10^-decimals

    // Trailing zeros of the decimals are dropped, never those of the integer part.
    int posledny = koniec;               // one past the last digit written
    const int jednotky = zaciatok + rad; // index of the digit at position 10^0
    while (posledny > jednotky + 1 && posledny > zaciatok && c[static_cast<std::size_t>(posledny - 1)] == '0')
        --posledny;

    bool nula = true;
    for (int k = zaciatok; k < posledny; ++k)
        if (c[static_cast<std::size_t>(k)] != '0') {
            nula = false;
            break;
        }
    if (nula) return "0";

    // "-", the integer part (at least "0"), the separator and the decimals left.
    std::array<char, 2 + PlatneCislice + 256 + 4 + 256> out;
    std::size_t n = 0;
    if (t.Zaporne) out[n++] = '-';
    if (rad < 0) {
        out[n++] = '0';
    } else {
        for (int k = zaciatok; k <= jednotky; ++k)
            out[n++] = c[static_cast<std::size_t>(k)];
    }
    if (posledny > jednotky + 1) {
        for (char z : oddelovac)
            out[n++] = z;
        for (int k = jednotky + 1; k < zaciatok; ++k)
            out[n++] = '0';
        for (int k = std::max(jednotky + 1, zaciatok); k < posledny; ++k)
            out[n++] = c[static_cast<std::size_t>(k)];
    }
    return std::string(out.data(), n);
}

// Exponent form for |x| >= 10^18: 15 significant digits rounded half away
// from zero, trailing zeros of the digits dropped.
std::string ExponentovyTvar(const DesatinnyTvar& t, std::string_view oddelovac) {
    std::array<char, CisliceExponentovehoTvaru> c;
    for (int k = 0; k < CisliceExponentovehoTvaru; ++k)
        c[static_cast<std::size_t>(k)] = t.Cislice[static_cast<std::size_t>(k)];
    int rad = t.Rad;
    // Rounding up the few largest reals (from 1.797693134862315E308) would
    // give a text above the largest real, which reading refuses: the matrix
    // would be lost on its way through the grid. Those are cut instead.
    constexpr std::string_view NajvacsieCislice = "179769313486231";
    const bool naHornejHranici = rad == 308 && std::string_view(c.data(), c.size()) >= NajvacsieCislice;
    if (t.Cislice[CisliceExponentovehoTvaru] >= '5' && !naHornejHranici &&
        ZaokruhliNahor(c.data(), CisliceExponentovehoTvaru)) {
        c[0] = '1';
        ++rad;
    }
    int pocet = CisliceExponentovehoTvaru;
    while (pocet > 1 && c[static_cast<std::size_t>(pocet - 1)] == '0')
        --pocet;

    std::string s;
    s.reserve(static_cast<std::size_t>(pocet + 6) + oddelovac.size());
    if (t.Zaporne) s += '-';
    s += c[0];
    if (pocet > 1) {
        s += oddelovac;
        s.append(c.data() + 1, static_cast<std::size_t>(pocet - 1));
    }
    s += 'E';
    PridajCislo(s, rad);
    return s;
}

} // namespace

namespace {

// Kept out of line so that the short residue branch of ReToStr does not pay
// for this one's setup.
[[gnu::noinline]] std::string RealnyText(double x, int decimals, char32_t separator) {
    // A whole number below 10^15 has an exact decimal form with nothing to
    // round or trim, so its digits are the text; most matrices are such.
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        std::array<char, 24> buf;
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<std::int64_t>(x));
        return std::string(buf.data(), r.ptr);
    }
    const TUtf8Znak znak = Utf8(separator);
    const std::string_view oddelovac = znak.Text();
    const DesatinnyTvar t = Rozloz(x);
    // The count of decimals is an unsigned 8-bit value.
    if (std::fabs(x) < 1e18) return PevnyTvar(t, decimals < 0 ? 0 : (decimals > 255 ? 255 : decimals), oddelovac);
    return ExponentovyTvar(t, oddelovac);
}

} // namespace

std::string ReToStr(double x, int decimals, Rezim mod, char32_t separator) {
    if (!std::isfinite(x)) throw ArithmeticFault();
    if (mod.Zvysky) {
        std::array<char, 12> buf;
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), Zmoduluj(mod.Modul, x));
        return std::string(buf.data(), r.ptr);
    }
    return RealnyText(x, decimals, separator);
}

} // namespace zorvik
