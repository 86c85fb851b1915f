// The calculator's own texts: the operations with the constant k, the
// operations between two matrices, the memory and its boxes.
#pragma once

#include <array>
#include <string_view>

namespace zorvik::TextyKalkulacky {

// ---- the constant k -----------------------------------------------------------

// Title lines of "A + k", "A - k", "A x k", "A / k", indexed by the key's Tag - 1.
inline constexpr std::array<std::string_view, 4> NadpisKonstanta = {
    "Pričítanie konštanty k matici:",
    "Odčítanie konštanty od matice:",
    "Násobene matice konštantou:",
    "Delenie matice konštantou:",
};

inline constexpr std::string_view NezadanaKonstanta = "  Nie je zadaná konštanta.  ";
inline constexpr std::string_view NespravnaKonstanta = "Nesprávne zadaná hodnota konštany k.";
inline constexpr std::string_view KonstantaNepatriDoModulo =
    "  Konštanta nepatrí do zadaného poľa zvyškových tried (modulo).  ";
inline constexpr std::string_view DelenieNulouNadpis = "Chyba";
inline constexpr std::string_view DelenieNulou = "  Nepovolená operácia: delenie nulou.  ";

// Both residue explanations open with these two lines and an empty one.
inline constexpr std::string_view OdcitanieNedefinovane = "Operácia odčítanie nie je definovaná";
inline constexpr std::string_view DelenieNedefinovane = "Operácia delenie nie je definovaná";
inline constexpr std::string_view NadPolomZvyskov = "nad poľom zvyškových tried (modulo).";

inline constexpr std::string_view DoplnokKonstanty1 = "K matici som preto pričítal doplnok";
inline constexpr std::string_view DoplnokKonstanty2 = "konštanty nad zadaným poľom";
// "( teda číslo " + the complement + " )"
inline constexpr std::string_view DoplnokZaciatok = "( teda číslo ";
inline constexpr std::string_view InverznyPrvok1 = "Maticu som preto vynásobil inverzným";
inline constexpr std::string_view InverznyPrvok2 = "prvkom ku konštante nad zadaným poľom.";
// "( teda číslom " + the inverse element + " )"
inline constexpr std::string_view InverznyZaciatok = "( teda číslom ";
inline constexpr std::string_view ZatvorkaKoniec = " )";

// ---- two matrices -------------------------------------------------------------

// Title lines of "+", "-", "x", indexed by the key's Tag - 1.
inline constexpr std::array<std::string_view, 3> NadpisDveMatice = {
    "Sčítanie matíc:",
    "Odčítanie matíc:",
    "Násobenie matíc:",
};
inline constexpr std::string_view VyzvaSucet = "Zadajte maticu, ktorú chcete príčítať k tejto matici...";
inline constexpr std::string_view VyzvaRozdiel = "Zadajte maticu, ktorú chcete odčítať od tejto matice...";
inline constexpr std::string_view VyzvaSucin1 = "Zadajte maticu, ktorou chcete vynásobiť túto";
inline constexpr std::string_view VyzvaSucin2 = "maticu sprava...";
inline constexpr std::string_view VyzvaZrusenie = "Alebo zrušte výpočet stlačením tlačidla C...";
inline constexpr std::string_view Hotovo = "Hotovo";

inline constexpr std::string_view DoplnokPrvkov1 = "Ku každému prvku prvej matice som preto";
inline constexpr std::string_view DoplnokPrvkov2 = "pričítal doplnok príslušného prvku druhej";
inline constexpr std::string_view DoplnokPrvkov3 = "matice nad zadaným poľom.";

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
