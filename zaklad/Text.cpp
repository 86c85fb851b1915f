/*
 * Counts, trims and decodes UTF-8 text by telling lead bytes from continuation bytes, whose top
 * two bits are 10. Counting and trimming look at that bit pattern alone and do not validate, while
 * decoding also checks that each sequence has its full length. No state is kept between calls.
 */
#include "zaklad/Text.h"

namespace zorvik {

namespace {
bool JePokracovanie(unsigned char b) { return (b & 0xC0) == 0x80; }
} // namespace

std::size_t PocetZnakov(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char b : s)
        if (!JePokracovanie(b)) ++n;
    return n;
}

void OdoberPosledny(std::string& s) {
    while (!s.empty()) {
        const auto b = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!JePokracovanie(b)) break;
    }
}

std::u32string NaZnaky(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) { // truncated sequence
            out += U'\uFFFD';
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if (!JePokracovanie(n)) {
                ok = false;
                break;
            }
            // Each continuation byte adds its low six bits: E2 82 AC gives 2, then 0x82, then
            // 0x20AC.
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible lead.
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool Obsahuje(std::string_view s, char32_t c) { return s.find(Utf8(c).Text()) != std::string_view::npos; }

} // namespace zorvik
