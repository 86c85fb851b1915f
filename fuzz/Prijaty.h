// What every accepted block of outside text must be, for the block and CSV
// targets: rows of one length, and values that the grid's own reading takes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "workspace/Blok.h"
#include "workspace/Form1.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* target, const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: %s\n  text [%.*s]\n", target, what, static_cast<int>(text.size()), text.data());
    std::abort();
}

inline void CheckAccepted(const char* target, const zorvik::TBlok& blok, char32_t sep, std::string_view text) {
    for (const auto& riadok : blok.Riadky) {
        if (riadok.size() != blok.Riadky.front().size()) Fail(target, "rows of different lengths accepted", text);
        for (const auto& hodnota : riadok)
            if (!zorvik::PrevodNaCislo(hodnota, sep)) Fail(target, "a value that the grid refuses", text);
    }
}

// The text, read again, must give the same block.
template <class Reader>
void CheckRereads(const char* target, const zorvik::TBlok& blok, Reader read, const std::string& again,
                  const char* what, std::string_view text) {
    const auto znova = read(again);
    if (!std::holds_alternative<zorvik::TBlok>(znova) || std::get<zorvik::TBlok>(znova) != blok)
        Fail(target, what, text);
}

} // namespace fuzz
