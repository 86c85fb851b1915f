// The calculator's own texts: the operations with the constant k, the
// operations between two matrices, the memory and its boxes.
#pragma once

#include <string_view>

namespace zorvik::TextyKalkulacky {

// ---- the constant k -----------------------------------------------------------

inline constexpr std::string_view NezadanaKonstanta = "  Nie je zadaná konštanta.  ";
inline constexpr std::string_view NespravnaKonstanta = "Nesprávne zadaná hodnota konštany k.";
inline constexpr std::string_view KonstantaNepatriDoModulo =
    "  Konštanta nepatrí do zadaného poľa zvyškových tried (modulo).  ";
inline constexpr std::string_view DelenieNulouNadpis = "Chyba";
inline constexpr std::string_view DelenieNulou = "  Nepovolená operácia: delenie nulou.  ";

// ---- two matrices -------------------------------------------------------------

// The second factor of a product must have as many rows as the first has
// columns, and no matrix has more than 7 rows.
inline constexpr std::string_view SucinNadpis = "Násobenie matíc";
inline constexpr std::string_view SucinPrilisStlpcov =
    "Maticu s 8 stĺpcami nemožno násobiť sprava: druhá matica by musela mať 8 riadkov.";

// ---- memory -------------------------------------------------------------------

inline constexpr std::string_view PamatNadpis = "Pamäť";
inline constexpr std::string_view PamatZlyRozmer =
    "Nemožno vložiť maticu z pamäte, pretože matica v pamäti nemá rozmery požadované pre túto operáciu.";

} // namespace zorvik::TextyKalkulacky
