// The program's few settings: its name, who made it and where its pages live.
#pragma once

#include <string_view>

namespace zorvik::Nastavenia {

inline constexpr std::string_view Titul = "Zorvik";
inline constexpr std::string_view Vyrobca = "Tím Zorvik";
inline constexpr std::string_view WebZobrazeny = "www.zorvik.example";
inline constexpr std::string_view WebOtvoreny = "https://www.zorvik.example/";
inline constexpr std::string_view NavodNaWebe = "https://www.zorvik.example/zorvik-navod.html";
inline constexpr std::string_view Verzia = "1.1";
inline constexpr std::string_view DatumVerzie = "16.6.2010";

} // namespace zorvik::Nastavenia
