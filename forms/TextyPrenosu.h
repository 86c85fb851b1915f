// The texts of matrices in and out: the clipboard, files and the step log as
// text. The boxes' sentences are written whole with their placeholders.
#pragma once

#include <string_view>

namespace zorvik::TextyPrenosu {

// ---- menus ------------------------------------------------------------------
inline constexpr const char* OtvoritMaticu = "Otvoriť maticu...";
inline constexpr const char* UlozitMaticu = "Uložiť maticu...";
inline constexpr const char* UlozitPostup = "Uložiť postup...";
// The grid's context menu, and the cell editor's below its own items.
inline constexpr const char* KopirovatMaticu = "Kopírovať maticu";
inline constexpr const char* KopirovatLatex = "Kopírovať maticu ako LaTeX";
inline constexpr const char* Vlozit = "Vložiť";
// The step log's context menu.
inline constexpr const char* Kopirovat = "Kopírovať";
inline constexpr const char* KopirovatCelyPostup = "Kopírovať celý postup";

// ---- file dialogs -----------------------------------------------------------
inline constexpr const char* FilterMatice = "Matica (*.csv *.txt);;CSV (*.csv);;Text (*.txt);;Všetky súbory (*)";
inline constexpr const char* FilterPostupu = "Text (*.txt);;Všetky súbory (*)";
inline constexpr const char* MenoMatice = "matica.csv";
inline constexpr const char* MenoPostupu = "postup.txt";

// ---- box captions -----------------------------------------------------------
inline constexpr std::string_view NadpisVlozenia = "Chyba vstupu";
inline constexpr std::string_view NadpisOtvorenia = "Otvoriť maticu";
inline constexpr std::string_view NadpisUlozenia = "Uložiť maticu";
inline constexpr std::string_view NadpisPostupu = "Uložiť postup";

// ---- a single pasted value ----------------------------------------------------
// {0} the text the field would hold
inline constexpr std::string_view HodnotaNieJeCislo = "Vložený text „{0}“ nie je číslo.";
// {0} the text, {1} the field's length, {2} "znak", "znaky" or "znakov"
inline constexpr std::string_view HodnotaPrilisDlha = "Vložený text „{0}“ je dlhší ako {1} {2}.";
inline constexpr std::string_view Znak1 = "znak";
inline constexpr std::string_view Znaky2az4 = "znaky";
inline constexpr std::string_view Znakov = "znakov";

// ---- a block or a file that is not a matrix --------------------------------------
// {0} the value, {1} its row, {2} its column, both in the grid (where it would land)
inline constexpr std::string_view NieJeCislo = "Hodnota „{0}“ v {1}. riadku a {2}. stĺpci nie je číslo.";
inline constexpr std::string_view ChybaHodnota = "V {1}. riadku a {2}. stĺpci chýba hodnota.";
// {0} the row, {1} its number of values, {2} that of the first row, {3} the
// first row; rows in the grid
inline constexpr std::string_view InyPocet = "Riadky nemajú rovnaký počet hodnôt: {0}. riadok má {1}, {3}. riadok {2}.";
inline constexpr std::string_view ZiadnaHodnota = "V texte nie je žiadna hodnota.";
inline constexpr std::string_view VlozenyPrilisVelky = "Vložený text nie je matica: je väčší ako 64 kB.";

// ---- a block that does not fit -----------------------------------------------------
// {0} the value, {1} {2} its row and column in the block, {3} {4} where it would land
inline constexpr std::string_view MimoMriezky =
    "Blok sa nezmestí do mriežky: hodnota „{0}“ ({1}. riadok a {2}. stĺpec bloku) by bola v {3}. riadku a {4}. "
    "stĺpci, matica má najviac 7 riadkov a 8 stĺpcov.";
inline constexpr std::string_view MimoOperacie =
    "Blok sa nezmestí do mriežky: hodnota „{0}“ ({1}. riadok a {2}. stĺpec bloku) by bola v {3}. riadku a {4}. "
    "stĺpci, ale rozmery matice, ktoré určuje čakajúca operácia, sa nemenia.";

// ---- files ---------------------------------------------------------------------------
// {0} the file's name, {1} the system's reason
inline constexpr std::string_view NedaSaCitat = "Súbor „{0}“ sa nedá prečítať: {1}.";
inline constexpr std::string_view PrilisVelky = "Súbor „{0}“ nie je matica: je väčší ako 64 kB.";
inline constexpr std::string_view NieJeText = "Súbor „{0}“ nie je matica: nie je to text v kódovaní UTF-8.";
// {0} the name, then the sentence about the value
inline constexpr std::string_view ObsahNieJeMatica = "Súbor „{0}“ nie je matica. {1}";
// {0} the name, {1} {2} the file's rows and columns
inline constexpr std::string_view VelkaMatica =
    "Súbor „{0}“ obsahuje maticu s rozmermi {1} × {2}, matica môže mať najviac 7 riadkov a 8 stĺpcov.";
// {0} the name, {1} {2} the file's shape, {3} {4} the grid's
inline constexpr std::string_view InyRozmerOperacie =
    "Súbor „{0}“ obsahuje maticu s rozmermi {1} × {2}, ale počas čakajúcej operácie sa rozmery, ktoré táto "
    "operácia určuje, nemenia (mriežka má {3} × {4}).";
// {0} the name, {1} the system's reason
inline constexpr std::string_view NedaSaUlozit =
    "Súbor „{0}“ sa nepodarilo uložiť: {1}. Ak existoval, zostal, aký bol.";
// {0} the name
inline constexpr std::string_view LenNaCitanie = "Súbor „{0}“ je len na čítanie, a tak zostal, aký bol.";
// {0} the name, {1} what it is (below)
inline constexpr std::string_view NieJeSuborOtvorit = "„{0}“ sa nedá otvoriť: nie je to súbor, ale {1}.";
inline constexpr std::string_view NieJeSuborUlozit =
    "Do „{0}“ sa nedá uložiť: nie je to súbor, ale {1}. Nič sa nezmenilo.";
inline constexpr std::string_view DruhPriecinok = "priečinok";
inline constexpr std::string_view DruhZariadenie = "zariadenie";
inline constexpr std::string_view DruhRura = "pomenovaná rúra";
inline constexpr std::string_view DruhSoket = "soket";
inline constexpr std::string_view DruhIny = "niečo iné";

} // namespace zorvik::TextyPrenosu
