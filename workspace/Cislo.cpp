// The number text of every number shown, and writing a matrix into the grid.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "workspace/Aritmetika.h"
#include "workspace/Cislo.h"
#include "workspace/Modulo.h"
#include "workspace/Text.h"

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

DesatinnyTvar Rozloz(double x) {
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

void PridajCislo(std::string& s, int n) {
    std::array<char, 12> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    s.append(buf.data(), r.ptr);
}

// Fixed-point text for |x| < 10^18, rounded half away from zero to the
// given number of decimals on the 18-digit decimal form.
std::string PevnyTvar(const DesatinnyTvar& t, int decimals, std::string_view oddelovac) {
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
    if (posledna + 1 < PlatneCislice && t.Cislice[static_cast<std::size_t>(posledna + 1)] >= '5') {
        int k = dlzka;
        while (k >= 1 && c[static_cast<std::size_t>(k)] == '9')
            c[static_cast<std::size_t>(k--)] = '0';
        if (k >= 1) {
            ++c[static_cast<std::size_t>(k)];
        } else {
            c[0] = '1';
            zaciatok = 0;
            ++rad;
        }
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
    if (t.Cislice[CisliceExponentovehoTvaru] >= '5' && !naHornejHranici) {
        int k = CisliceExponentovehoTvaru - 1;
        while (k >= 0 && c[static_cast<std::size_t>(k)] == '9')
            c[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) {
            ++c[static_cast<std::size_t>(k)];
        } else {
            c[0] = '1';
            ++rad;
        }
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
        std::string s;
        std::array<char, 24> buf;
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<std::int64_t>(x));
        s.assign(buf.data(), r.ptr);
        return s;
    }
    std::array<char, 4> znak{};
    std::size_t dlzka = 0;
    if (separator < 0x80) {
        znak[dlzka++] = static_cast<char>(separator);
    } else {
        std::string s;
        PridajZnak(s, separator);
        for (char z : s)
            znak[dlzka++] = z;
    }
    const std::string_view oddelovac(znak.data(), dlzka);
    const DesatinnyTvar t = Rozloz(x);
    // The count of decimals is an unsigned 8-bit value.
    if (std::fabs(x) < 1e18) return PevnyTvar(t, decimals < 0 ? 0 : (decimals > 255 ? 255 : decimals), oddelovac);
    return ExponentovyTvar(t, oddelovac);
}

} // namespace

std::string ReToStr(double x, int decimals, Rezim mod, char32_t separator) {
    if (!std::isfinite(x)) throw ArithmeticFault();
    if (mod.Zvysky) {
        std::string s;
        PridajCislo(s, Zmoduluj(mod.Modul, x));
        return s;
    }
    return RealnyText(x, decimals, separator);
}

} // namespace zorvik
