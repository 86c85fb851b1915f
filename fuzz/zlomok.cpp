// The grid's reading of fraction texts P/Q against independent readings:
// - it never crashes, and accepts exactly the texts of the fraction's grammar
//   whose value strtold's P / Q in long double gives, rounded to a double;
// - the exact value of the report (GMP) exists for every accepted non-zero
//   value, and lies within the roundings of the extended-precision quotient;
// - modulo p, the residue r of a whole P over a Q that p does not divide
//   satisfies r · Q = P (mod p), checked in GMP's integers; a P that is not
//   whole is refused, a Q that p divides has no inverse;
// - typed key by key through the key filter, the text that lands holds at
//   most 8 characters and at most one bar, after a digit and with no exponent.
//
// Input: byte 0 flags (bit 0 the separator '.', bits 1..7 the prime), byte 1
// where a bar is put into a text that has none, the rest is the text.
#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Oracle.h"
#include "Player.h"
#include "workspace/Form1.h"
#include "zaklad/Zlomok.h"

namespace {

// The key filter shows no box; the driver's recorder stands in for the desktop.
zorvik::TForm1& Form() {
    static driver::Recorder platform(stderr);
    static zorvik::TForm1 form(platform);
    return form;
}

constexpr int Primes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                          43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

[[noreturn]] void Fail(const char* what, const std::string& text, char sep, int p, double got, double want) {
    std::fprintf(stderr, "fraction: %s\n  separator '%c', p %d, text [%s]\n  program %.17g, oracle %.17g\n", what, sep,
                 p, text.c_str(), got, want);
    std::abort();
}

// |x - q| within the roundings of P, of the quotient and of the stored real:
// below 2^-52 of |q|, or the smallest subnormal near 0.
bool Blizko(double x, const mpq_class& q) {
    const mpq_class rozdiel = abs(mpq_class(x) - q);
    mpq_class hranica = abs(q);
    mpz_class dve52;
    mpz_ui_pow_ui(dve52.get_mpz_t(), 2, 52);
    hranica /= dve52;
    mpq_class najmensie(std::ldexp(1.0, -1074));
    if (hranica < najmensie) hranica = najmensie;
    return rozdiel <= hranica;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const char sep = (data[0] & 1) ? '.' : ',';
    const int p = Primes[(data[0] >> 1) % 25];
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    if (text.find('/') == std::string::npos) text.insert(data[1] % (text.size() + 1), 1, '/');

    const auto got = zorvik::PrevodNaCislo(text, static_cast<char32_t>(sep));
    const auto want = soak::ExpectedValue(text, sep);
    if (want.V == soak::Verdict::NotNumber && got) Fail("accepted a text outside the grammar", text, sep, p, *got, 0);
    if (want.V != soak::Verdict::NotNumber) {
        if (!got) Fail("refused a fraction", text, sep, p, 0, want.Value);
        if (!soak::SameNumber(*got, want.Value)) Fail("wrong value", text, sep, p, *got, want.Value);
    }

    const auto zapis = zorvik::RozoberZlomok(text, static_cast<char32_t>(sep));
    const auto presna = zorvik::PresnaHodnota(text, static_cast<char32_t>(sep));
    if (!zapis && (got || presna)) Fail("a value for a text outside the grammar", text, sep, p, got.value_or(0), 0);
    if (got && *got != 0) {
        if (!presna) Fail("no exact value for an accepted fraction", text, sep, p, *got, 0);
        if (!Blizko(*got, *presna)) Fail("the exact value is not the one read", text, sep, p, *got, presna->get_d());
    }

    if (got) {
        const std::size_t lomka = text.find('/');
        const auto citatel = zorvik::PresnaHodnota(std::string_view(text).substr(0, lomka), static_cast<char32_t>(sep));
        const zorvik::TZvysok z = zorvik::CitajZvysok(text, *got, static_cast<char32_t>(sep), p);
        if (citatel) {
            const mpz_class q(std::string(zapis->Menovatel), 10);
            const bool cely = citatel->get_den() == 1;
            const bool delitelny = q % p == 0;
            if (!cely) {
                if (z.Stav != zorvik::TStavZvysku::Nepatri)
                    Fail("a numerator not whole has a residue", text, sep, p, z.Hodnota, 0);
            } else if (delitelny) {
                if (z.Stav != zorvik::TStavZvysku::BezInverzie)
                    Fail("a denominator that p divides has an inverse", text, sep, p, z.Hodnota, 0);
            } else {
                if (z.Stav != zorvik::TStavZvysku::Zvysok)
                    Fail("no residue for a whole P over a Q prime to p", text, sep, p, z.Hodnota, 0);
                const double r = z.Hodnota;
                if (!(r >= 0 && r <= p - 1 && r == std::floor(r))) Fail("a residue outside 0..p-1", text, sep, p, r, 0);
                const mpz_class zvysok = (mpz_class(static_cast<long>(r)) * q - citatel->get_num()) % p;
                if (zvysok != 0) Fail("r · Q is not P modulo p", text, sep, p, r, 0);
            }
        }
    }

    // The key filter, typed into an empty cell.
    auto& f = Form();
    f.Oddelovac = static_cast<char32_t>(sep);
    zorvik::TEdit pole;
    for (const unsigned char c : text) {
        char32_t key = c;
        f.StringGrid1KeyPress(&pole, key);
        if (key == 8) {
            if (!pole.Text.empty()) pole.Text.pop_back();
        } else if (key != 0 && key != 9 && key != 13) {
            pole.Text += static_cast<char>(key);
        }
    }
    const std::string& t = pole.Text;
    const std::size_t lomka = t.find('/');
    if (t.size() > 8) Fail("more than 8 characters typed", t, sep, p, 0, 0);
    if (lomka != std::string::npos) {
        if (t.find('/', lomka + 1) != std::string::npos) Fail("a second bar typed", t, sep, p, 0, 0);
        if (t.substr(0, lomka).find_first_of("0123456789") == std::string::npos)
            Fail("a bar typed before any digit", t, sep, p, 0, 0);
    }
    if (t.find_first_of("Ee") != std::string::npos) Fail("an exponent typed", t, sep, p, 0, 0);
    return 0;
}
