// The main window's own texts: reading the grid (and k and X, read as a cell
// is), the boxes of the engine's operations, arithmetic faults. The step log's
// lines are in sentences/Vety.cpp.
#pragma once

#include <string_view>

namespace zorvik::Texty {

inline constexpr std::string_view ChybaVstupu = "Chyba vstupu";
inline constexpr std::string_view NevyplnenaMatica = "   Nie je vyplnená celá matica.    ";
inline constexpr std::string_view NespravnaHodnota = " Nesprávne zadaná hodnota. ";
inline constexpr std::string_view NepatriDoModulo = "  Hodnota nepatrí do zadaného poľa zvyškových tried (modulo).  ";

// A fraction P/Q in residue mode whose denominator is a multiple of p: the
// cell's {0} row and {1} column and {2} p; for k and for X (caption "ERO / ESO")
// {0} p.
inline constexpr std::string_view MenovatelBezInverzie =
    "  Menovateľ zlomku v {0}. riadku a {1}. stĺpci je násobkom čísla {2}, nemá preto inverzný prvok v zadanom "
    "poli zvyškových tried (modulo).  ";
inline constexpr std::string_view MenovatelKBezInverzie =
    "  Menovateľ konštanty k je násobkom čísla {0}, nemá preto inverzný prvok v zadanom poli zvyškových tried "
    "(modulo).  ";
inline constexpr std::string_view MenovatelXBezInverzie =
    "  Menovateľ konštanty X je násobkom čísla {0}, nemá preto inverzný prvok v zadanom poli zvyškových tried "
    "(modulo).  ";

// The two captions of the window-size key.
inline constexpr std::string_view Zmensit = "Zmenšiť";
inline constexpr std::string_view Zvacsit = "Zväčšiť";

// The boxes of the engine's operations.
inline constexpr std::string_view DeterminantNadpisOkna = "Výpočet determinantu";
inline constexpr std::string_view DeterminantLenStvorcova = "Determinant možno určiť len zo štvorcovej matice !";
inline constexpr std::string_view InverznaNadpisOkna = "Inverzná matica";
inline constexpr std::string_view InverznaLenStvorcova = "Inverznú maticu možno určiť len ku štvorcovej matici !";
inline constexpr std::string_view VysledokNadpisOkna = "Výsledok";
inline constexpr std::string_view NeexistujeInverzna = "K zadanej matici neexistuje inverzná matica.   ";
inline constexpr std::string_view TransponovanaNadpisOkna = "Nájsť transponovanú maticu";
inline constexpr std::string_view NajviacSedemStlpcov = "Matica môže mať najviac 7 stĺpcov";

inline constexpr std::string_view ChybaVypoctuNadpis = "Chyba výpočtu";
inline constexpr std::string_view ChybaVypoctuText =
    "Výpočet nemožno dokončiť: nastalo pretečenie, delenie nulou alebo neplatná operácia.\n"
    "Matica v mriežke zostala nezmenená.";

} // namespace zorvik::Texty
