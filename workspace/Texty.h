// The main window's own texts of reading the grid and of arithmetic faults.
#pragma once

#include <string_view>

namespace zorvik::Texty {

inline constexpr std::string_view ChybaVstupu = "Chyba vstupu";
inline constexpr std::string_view NevyplnenaMatica = "   Nie je vyplnená celá matica.    ";
inline constexpr std::string_view NespravnaHodnota = " Nesprávne zadaná hodnota. ";
inline constexpr std::string_view NepatriDoModulo = "  Hodnota nepatrí do zadaného poľa zvyškových tried (modulo).  ";

inline constexpr std::string_view Ciara = "------------------------------"; // 30 hyphens

inline constexpr std::string_view ChybaVypoctuNadpis = "Chyba výpočtu";
inline constexpr std::string_view ChybaVypoctuText =
    "Výpočet nemožno dokončiť: nastalo pretečenie, delenie nulou alebo neplatná operácia.\n"
    "Matica v mriežke zostala nezmenená.";

} // namespace zorvik::Texty
