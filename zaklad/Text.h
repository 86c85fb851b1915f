// UTF-8 helpers: texts are UTF-8, but limits and keys count characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// Number of code points of a UTF-8 text.
std::size_t PocetZnakov(std::string_view s);
// One code point UTF-8 encoded, held in place: the number text and the
// conversion need the decimal separator's bytes for every number.
struct TUtf8Znak {
    std::array<char, 4> Bajty;
    std::uint8_t Dlzka;
    std::string_view Text() const { return {Bajty.data(), Dlzka}; }
};
inline TUtf8Znak Utf8(char32_t c) {
    const auto b = [](char32_t x) { return static_cast<char>(x); };
    if (c < 0x80) return {{b(c)}, 1};
    if (c < 0x800) return {{b(0xC0 | (c >> 6)), b(0x80 | (c & 0x3F))}, 2};
    if (c < 0x10000) return {{b(0xE0 | (c >> 12)), b(0x80 | ((c >> 6) & 0x3F)), b(0x80 | (c & 0x3F))}, 3};
    return {{b(0xF0 | (c >> 18)), b(0x80 | ((c >> 12) & 0x3F)), b(0x80 | ((c >> 6) & 0x3F)), b(0x80 | (c & 0x3F))}, 4};
}
// Appends one code point, UTF-8 encoded.
inline void PridajZnak(std::string& s, char32_t c) { s += Utf8(c).Text(); }
// Removes the last code point, if any.
void OdoberPosledny(std::string& s);
// Decodes a UTF-8 text into code points; invalid bytes become U+FFFD.
std::u32string NaZnaky(std::string_view s);
// Whether the text contains the code point.
bool Obsahuje(std::string_view s, char32_t c);

} // namespace zorvik
