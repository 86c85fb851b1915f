// UTF-8 helpers: texts are UTF-8, but limits and keys count characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

// Number of code points of a UTF-8 text.
std::size_t PocetZnakov(std::string_view s);
// Appends one code point, UTF-8 encoded.
void PridajZnak(std::string& s, char32_t c);
// Removes the last code point, if any.
void OdoberPosledny(std::string& s);
// Decodes a UTF-8 text into code points; invalid bytes become U+FFFD.
std::u32string NaZnaky(std::string_view s);
// Whether the text contains the code point.
bool Obsahuje(std::string_view s, char32_t c);

} // namespace zorvik
