// The one formatter of the step log: the Slovak lines that a step stands for,
// each sentence written whole in sentences/Vety.cpp as the log shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Krok.h"

namespace zorvik {

// Appends the log lines of one step; numbers are shown with the number text
// of the step's mode and the given decimal separator.
void Vety(const TKrok& krok, char32_t oddelovac, std::vector<std::string>& riadky);
// The same lines with the step's own number (its multiplier, divisor or
// determinant) written as the given text, such as an exact fraction.
void Vety(const TKrok& krok, char32_t oddelovac, std::vector<std::string>& riadky, std::string_view cislo);

// The line of 30 hyphens that frames the blocks of the log.
inline constexpr char Ciara[] = "------------------------------";

} // namespace zorvik
