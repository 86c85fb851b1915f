// The number grammar of the grid's reading and the text-to-real conversion.
#pragma once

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

// The text-to-real conversion: the one rule by which a number is read from
// text (grid cells, the constant k, X of the elementary operations).
std::optional<double> PrevodNaCislo(std::string_view text, char32_t separator);

} // namespace zorvik
