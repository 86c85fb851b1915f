// The step report's own texts: the notes where rounding changed the
// procedure, and what the exact procedure concludes. Each sentence is written
// whole, with its placeholders, as the report shows it.
#pragma once

#include <string_view>

namespace zorvik::TextyPostupu {

inline constexpr std::string_view NadpisOkna = "Postup s maticami";
inline constexpr std::string_view Zlomky = "Zlomky";
inline constexpr std::string_view Kopirovat = "Kopírovať";
inline constexpr std::string_view KopirovatLatex = "Kopírovať ako LaTeX";
inline constexpr std::string_view UlozitHtml = "Uložiť ako HTML...";
inline constexpr std::string_view Tlacit = "Tlačiť...";
inline constexpr std::string_view UlozitPdf = "Uložiť ako PDF...";
inline constexpr std::string_view FiltHtml = "Stránka HTML (*.html *.htm)";
inline constexpr std::string_view FiltPdf = "Dokument PDF (*.pdf)";
inline constexpr std::string_view SuborHtml = "postup.html";
inline constexpr std::string_view SuborPdf = "postup.pdf";
inline constexpr std::string_view NeulozeneNadpis = "Postup s maticami";
inline constexpr std::string_view Neulozene = "Súbor sa nepodarilo uložiť.";
inline constexpr std::string_view BezZlomkov = "Odtiaľto sú čísla len zaokrúhlené: presný výpočet tu postupuje inak.";
inline constexpr std::string_view Prazdny = "Postup sa zobrazí po výpočte.";

// ---- where rounding changed a decision -------------------------------------------
// {0} row, {1} column, {2} the rounded value
inline constexpr std::string_view PivotPresneNula =
    "Prvok v {0}. riadku a {1}. stĺpci je presne 0; zaokrúhľovaním v ňom zostalo {2}, "
    "a preto sa stal pivotom.";
inline constexpr std::string_view PrvokPresneNula =
    "Prvok v {0}. riadku a {1}. stĺpci je presne 0; zaokrúhľovaním v ňom zostalo {2}, "
    "a preto sa riadok {0} ešte upravoval.";
// {0} row, {1} column, {2} the exact value
inline constexpr std::string_view PrvokZaokruhlenyNaNulu =
    "Prvok v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním sa stal nulou, "
    "a preto sa s ním ďalej nepočítalo.";
inline constexpr std::string_view PivotPresneJedna =
    "Pivot v {0}. riadku a {1}. stĺpci je presne 1; zaokrúhľovaním z neho zostalo {2}, "
    "a preto sa riadok {0} násobil.";
inline constexpr std::string_view PivotNieJedna =
    "Pivot v {0}. riadku a {1}. stĺpci je presne {2}, nie 1; zaokrúhľovaním sa stal 1, "
    "a preto sa riadok {0} nenásobil.";
// {0} row
inline constexpr std::string_view RiadokPresneNulovy =
    "Riadok {0} je presne nulový: čísla, ktoré v ňom zostali, vznikli len zaokrúhľovaním, a predelil sa ich "
    "spoločným deliteľom, ktorý je tiež len zaokrúhľovacou chybou.";
inline constexpr std::string_view DelitelNula =
    "Deliteľ riadku {0} je na 5 desatinných miest 0, a nulou deliť nemožno.";
// {0} the row or rows ("2", "3 a 4"), {1} the exact rank, {2} the rounded one
inline constexpr std::string_view RiadokSustavyPresneNulovy =
    "Po tomto kroku je riadok {0} v matici sústavy presne nulový; čísla, ktoré v ňom zostali, vznikli len "
    "zaokrúhľovaním. Presne má matica sústavy hodnosť {1}, nie {2}.";
inline constexpr std::string_view RiadkySustavyPresneNulove =
    "Po tomto kroku sú riadky {0} v matici sústavy presne nulové; čísla, ktoré v nich zostali, vznikli len "
    "zaokrúhľovaním. Presne má matica sústavy hodnosť {1}, nie {2}.";
inline constexpr std::string_view LavaPolovicaPresneNulova =
    "Po tomto kroku je ľavá polovica riadku {0} presne nulová; čísla, ktoré v nej zostali, vznikli len "
    "zaokrúhľovaním. Presne má zadaná matica hodnosť {1}, nie {2}, a je singulárna.";
inline constexpr std::string_view LavePolovicePresneNulove =
    "Po tomto kroku sú ľavé polovice riadkov {0} presne nulové; čísla, ktoré v nich zostali, vznikli len "
    "zaokrúhľovaním. Presne má zadaná matica hodnosť {1}, nie {2}, a je singulárna.";
// {0} the row, {1} the exact rank, {2} the rounded one, {3} an exact entry
inline constexpr std::string_view RiadokSustavyZaokruhlenimNulovy =
    "Po tomto kroku je riadok {0} v matici sústavy nulový len zaokrúhľovaním: presne je v ňom {3}. Presne má "
    "matica sústavy hodnosť {1}, nie {2}.";
inline constexpr std::string_view LavaPolovicaZaokruhlenimNulova =
    "Po tomto kroku je ľavá polovica riadku {0} nulová len zaokrúhľovaním: presne je v nej {3}. Presne má zadaná "
    "matica hodnosť {1}, nie {2}.";
inline constexpr std::string_view HodnostIna = "Presne je hodnosť {0}, nie {1}: rozdiel spôsobilo zaokrúhľovanie.";
inline constexpr std::string_view InyPivot =
    "Presný výpočet by tu vybral iný pivot: zaokrúhľovanie zmenilo, ktoré prvky sú nulové alebo ±1.";
inline constexpr std::string_view InyPostup = "Od tohto kroku postupuje presný výpočet inak ako zaokrúhlený.";

// ---- what the exact procedure concludes ------------------------------------------
inline constexpr std::string_view PresneSingularna =
    "Presným výpočtom je zadaná matica singulárna: inverzná matica k nej neexistuje.";
inline constexpr std::string_view PresneRegularna =
    "Presným výpočtom je zadaná matica regulárna; jej inverzná matica je v pravej polovici matice nižšie.";
inline constexpr std::string_view PresneDeterminant = "Presným výpočtom je determinant zadanej matice {0}.";
// {0} coefficient rank, {1} rank of the augmented matrix
inline constexpr std::string_view PresneJedineRiesenie =
    "Presným výpočtom má matica sústavy hodnosť {0} aj rozšírená matica hodnosť {1}: sústava má jediné riešenie.";
inline constexpr std::string_view PresneNekonecneVela =
    "Presným výpočtom má matica sústavy hodnosť {0} aj rozšírená matica hodnosť {1}: sústava má nekonečne veľa "
    "riešení.";
inline constexpr std::string_view PresneNemaRiesenie =
    "Presným výpočtom má matica sústavy hodnosť {0}, ale rozšírená matica hodnosť {1}: sústava nemá riešenie.";
inline constexpr std::string_view PresneTrojuholnik = "Presným výpočtom vyjde trojuholníkový tvar nižšie.";

} // namespace zorvik::TextyPostupu
