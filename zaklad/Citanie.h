// The number grammar of the grid's reading and the text-to-real conversion.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {

// A number's text taken apart by the grammar of the grid's reading: blanks, a
// sign, digits, the separator, digits, an exponent (saturated far beyond any
// real's), blanks. Empty when the text is not of the grammar.
struct TZapisCisla {
    bool Zaporne = false;
    std::string_view Cela, Desatinna;
    std::int64_t Exponent = 0;
};
std::optional<TZapisCisla> RozoberCislo(std::string_view text, char32_t separator);

// A text with a bar is meant as a fraction P/Q, and is read by the fraction's
// grammar alone.
// A plain loop: the cells are a few characters long, shorter than a call of
// memchr is worth.
inline bool JeZlomok(std::string_view text) { return std::ranges::find(text, '/') != text.end(); }

// A fraction's text taken apart: the numerator P by the number grammar, with
// blanks only before it; the bar; the denominator Q, digits without a sign and
// not 0; blanks. Empty when the text is not of this grammar.
struct TZapisZlomku {
    TZapisCisla Citatel;
    std::string_view Menovatel; // its digits from the first non-zero one
};
std::optional<TZapisZlomku> RozoberZlomok(std::string_view text, char32_t separator);

// The text-to-real conversion: the one rule by which a number is read from
// text (grid cells, the constant k, X of the elementary operations). A
// fraction is P / Q formed in extended precision and rounded once; its terms
// must lie within the extended range and the quotient within the real range.
std::optional<double> PrevodNaCislo(std::string_view text, char32_t separator);

// How a text that the conversion accepted reads modulo the prime p. A plain
// number is the value read, which must be one of the residues itself; a
// fraction stands for P · Q⁻¹ mod p, which needs a whole P and a Q that is no
// multiple of p.
enum class TStavZvysku : std::uint8_t { Zvysok, Nepatri, BezInverzie };
struct TZvysok {
    TStavZvysku Stav = TStavZvysku::Zvysok;
    double Hodnota = 0;
};
TZvysok CitajZvysok(std::string_view text, double precitane, char32_t separator, int p);

} // namespace zorvik
