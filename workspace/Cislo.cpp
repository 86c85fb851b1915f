// The number text of every number shown, and writing a matrix into the grid.
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "workspace/Form1.h"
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
    // Digit positions from 10^19 (room for a carry above 10^17) down to 10^-decimals.
    constexpr int Najvyssi = 19;
    std::array<char, Najvyssi + 1 + 256> cislice;
    const int pocet = Najvyssi + 1 + decimals;
    for (int k = 0; k < pocet; ++k)
        cislice[static_cast<std::size_t>(k)] = 0;
    auto miesto = [&](int poloha) -> char& { return cislice[static_cast<std::size_t>(Najvyssi - poloha)]; };

    // Index of the last digit kept: the one at position 10^-decimals.
    const int posledna = t.Rad + decimals;
    for (int k = 0; k < PlatneCislice && k <= posledna; ++k)
        miesto(t.Rad - k) = static_cast<char>(t.Cislice[static_cast<std::size_t>(k)] - '0');
    const int rozhodujuca = posledna + 1;
    if (rozhodujuca >= 0 && rozhodujuca < PlatneCislice && t.Cislice[static_cast<std::size_t>(rozhodujuca)] >= '5') {
        int poloha = -decimals;
        while (++miesto(poloha) == 10) {
            miesto(poloha) = 0;
            ++poloha;
        }
    }

    int najvyssia = 0;
    for (int poloha = Najvyssi; poloha > 0; --poloha)
        if (miesto(poloha) != 0) {
            najvyssia = poloha;
            break;
        }
    int najnizsia = 0; // lowest decimal position that is not a trailing zero
    for (int poloha = -decimals; poloha < 0; ++poloha)
        if (miesto(poloha) != 0) {
            najnizsia = poloha;
            break;
        }

    bool nula = true;
    for (int poloha = najvyssia; poloha >= najnizsia; --poloha)
        if (miesto(poloha) != 0) {
            nula = false;
            break;
        }

    std::string s;
    s.reserve(static_cast<std::size_t>(najvyssia - najnizsia + 3) + oddelovac.size());
    if (t.Zaporne && !nula) s += '-';
    for (int poloha = najvyssia; poloha >= 0; --poloha)
        s += static_cast<char>('0' + miesto(poloha));
    if (najnizsia < 0) {
        s += oddelovac;
        for (int poloha = -1; poloha >= najnizsia; --poloha)
            s += static_cast<char>('0' + miesto(poloha));
    }
    return s;
}

// Exponent form for |x| >= 10^18: 15 significant digits rounded half away
// from zero, trailing zeros of the digits dropped.
std::string ExponentovyTvar(const DesatinnyTvar& t, std::string_view oddelovac) {
    std::array<char, CisliceExponentovehoTvaru> c;
    for (int k = 0; k < CisliceExponentovehoTvaru; ++k)
        c[static_cast<std::size_t>(k)] = t.Cislice[static_cast<std::size_t>(k)];
    int rad = t.Rad;
    if (t.Cislice[CisliceExponentovehoTvaru] >= '5') {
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

std::string TForm1::ReToStr(double x, int decimals) const {
    if (Zvysky()) {
        std::string s;
        PridajCislo(s, Zmoduluj(Modul(), x));
        return s;
    }
    std::string oddelovac;
    PridajZnak(oddelovac, Oddelovac);
    const DesatinnyTvar t = Rozloz(x);
    // The count of decimals is an unsigned 8-bit value.
    if (std::fabs(x) < 1e18) return PevnyTvar(t, decimals < 0 ? 0 : (decimals > 255 ? 255 : decimals), oddelovac);
    return ExponentovyTvar(t, oddelovac);
}

void TForm1::VypisMaticu(const TMatica& M) {
    for (int r = 1; r <= PocetRiadkov; ++r)
        for (int c = 1; c <= PocetStlpcov; ++c)
            StringGrid1.SetCell(c - 1, r - 1, ReToStr(M(r, c), 3));
}

} // namespace zorvik
