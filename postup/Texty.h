// The step report's own texts: the notes where rounding changed the
// procedure, and what the exact procedure concludes. Each sentence is written
// whole, with its placeholders, as the report shows it.
#pragma once

#include <string_view>

namespace zorvik::TextyPostupu {

// PostupAkoHtml puts this into the page title as it stands, without HtmlText, so it must hold no
// character that HTML reads as markup.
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
// The same words as NadpisOkna in a constant of their own: changing one leaves the other as it
// was.
inline constexpr std::string_view NeulozeneNadpis = "Postup s maticami";
inline constexpr std::string_view Neulozene = "Súbor sa nepodarilo uložiť.";
// CastiPostupu adds this at most once, before the first step without fractions, when fractions
// were asked for and Zvysky is not set. When the parts start from a later step, it first looks
// through the earlier ones, so that the sentence is not said again.
inline constexpr std::string_view BezZlomkov = "Odtiaľto sú čísla len zaokrúhlené: presný výpočet tu postupuje inak.";
inline constexpr std::string_view Prazdny = "Postup sa zobrazí po výpočte.";

// ---- where rounding changed a decision -------------------------------------------
// Each names the decision that came out otherwise and both values it was made
// on. {0} row, {1} column, {2} the exact value, {3} the rounded one.
inline constexpr std::string_view PivotJednotkaZaokruhlenim =
    "Prvok v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním sa stal {3}, a preto sa vybral za pivot.";
// The mirror case: an exact 1 left as, say, 0,999999 is passed over, although the exact procedure
// would take it.
inline constexpr std::string_view PivotJednotkaPresne =
    "Prvok v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním z neho zostalo {3}, a preto sa nevybral za "
    "pivot.";
// The exact zero is written into the sentence, so {2} stays unused; the rounded value keeps number
// {3}, and one list of arguments fits the whole group.
inline constexpr std::string_view PivotPresneNula =
    "Prvok v {0}. riadku a {1}. stĺpci je presne 0; zaokrúhľovaním v ňom zostalo {3}, a preto sa stal pivotom.";
// Here {3} is the one left out, because the rounded value is zero by the wording itself.
inline constexpr std::string_view PivotZaokruhlenimNula =
    "Prvok v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním sa stal nulou, a preto sa nestal pivotom.";
// This is about an entry to be cleared, not a pivot: the rounded run still changed the row, where
// an exact zero needs no change. {0} stands twice, so both places must be filled.
inline constexpr std::string_view PrvokPresneNula =
    "Prvok v {0}. riadku a {1}. stĺpci je presne 0; zaokrúhľovaním v ňom zostalo {3}, a preto sa riadok {0} ešte "
    "upravoval.";
// The opposite outcome: the row was left alone although a nonzero entry remains in it exactly.
inline constexpr std::string_view PrvokZaokruhlenyNaNulu =
    "Prvok v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním sa stal nulou, a preto sa riadok {0} "
    "neupravil.";
// Unlike PivotPresneNula, the consequence here is for the whole run: a zero pivot ends it, and the
// leftover from rounding let it go on.
inline constexpr std::string_view PivotPresneNulaJEM =
    "Pivot v {0}. riadku a {1}. stĺpci je presne 0; zaokrúhľovaním v ňom zostalo {3}, a preto sa úprava "
    "nezastavila.";
inline constexpr std::string_view PivotZaokruhlenimNulaJEM =
    "Pivot v {0}. riadku a {1}. stĺpci je presne {2}; zaokrúhľovaním sa stal nulou, a preto sa úprava zastavila.";
// An exact pivot of 1 needs no multiplication of its row; a rounded 0,999999 does.
inline constexpr std::string_view PivotPresneJedna =
    "Pivot v {0}. riadku a {1}. stĺpci je presne 1; zaokrúhľovaním z neho zostalo {3}, a preto sa riadok {0} "
    "násobil.";
// The space after the comma that follows {2} matters: DlzkaCisla takes a comma with a digit right
// after it as a decimal one, so "-7/3, nie 1" still ends the number at 3.
inline constexpr std::string_view PivotNieJedna =
    "Pivot v {0}. riadku a {1}. stĺpci je presne {2}, nie 1; zaokrúhľovaním sa stal 1, a preto sa riadok {0} "
    "nenásobil.";
// {0} row, {2} the exact divisor, {3} the rounded one
inline constexpr std::string_view DelitelIny =
    "Spoločný deliteľ riadku {0} je presne {2}; zaokrúhľovaním vyšiel {3}, a preto sa riadok {0} delil inak.";
// DelitelIny is for two different divisors; here the exact row needed no division at all.
inline constexpr std::string_view DelitelPresneJedna =
    "Spoločný deliteľ riadku {0} je presne 1; zaokrúhľovaním vyšiel {3}, a preto sa riadok {0} delil.";
inline constexpr std::string_view DelitelNieJedna =
    "Spoločný deliteľ riadku {0} je presne {2}, nie 1; zaokrúhľovaním vyšiel 1, a preto sa riadok {0} nedelil.";
// A row of exact zeros has no nonzero common divisor to show, so only the rounded one, {3}, is
// given.
inline constexpr std::string_view RiadokPresneNulovy =
    "Riadok {0} je presne nulový: čísla, ktoré v ňom zostali, vznikli len zaokrúhľovaním, a predelil sa ich "
    "spoločným deliteľom {3}, ktorý je tiež len zaokrúhľovacou chybou.";
// A rounded divisor of 0 cannot divide the row, so the row stays as it was.
inline constexpr std::string_view DelitelZaokruhlenimNula =
    "Spoločný deliteľ riadku {0} je presne {2}; zaokrúhľovaním vyšiel 0, a preto sa riadok {0} nedelil.";
// {0} row, {1} its first column that differs, {2} the exact value there, {3} the rounded one
inline constexpr std::string_view RiadokPresneNula =
    "Riadok {0} má v matici sústavy presne samé nuly; zaokrúhľovaním v ňom zostalo {3} v {1}. stĺpci, a preto sa "
    "počítal medzi nenulové riadky.";
// The row is missing from the rounded rank, and {1} points to an entry that proves it nonzero.
inline constexpr std::string_view RiadokZaokruhlenimNula =
    "Riadok {0} má v {1}. stĺpci matice sústavy presne {2}; zaokrúhľovaním sa stal nulovým, a preto sa nepočítal "
    "medzi nenulové riadky.";
// Only the left half decides here: a row such as 0 0 | 1 -2 does not count as nonzero, whatever
// stands right of the bar.
inline constexpr std::string_view LavaPolovicaPresneNula =
    "Ľavá polovica riadku {0} je presne nulová; zaokrúhľovaním v nej zostalo {3} v {1}. stĺpci, a preto sa riadok "
    "počítal medzi nenulové riadky.";
inline constexpr std::string_view LavaPolovicaZaokruhlenimNula =
    "Ľavá polovica riadku {0} má v {1}. stĺpci presne {2}; zaokrúhľovaním sa stala nulovou, a preto sa riadok "
    "nepočítal medzi nenulové riadky.";
// "This step" is the one just above, since CastiPostupu puts a note after the matrix of its step.
inline constexpr std::string_view ChybaZaokruhleneho =
    "Po tomto kroku skončil zaokrúhlený výpočet chybou výpočtu: číslo v ňom prekročilo rozsah reálnych čísel.";

// ---- what the exact procedure concludes ------------------------------------------
inline constexpr std::string_view PresneSingularna =
    "Presným výpočtom je zadaná matica singulárna: inverzná matica k nej neexistuje.";
// The sentence points to a matrix below it, which CastiPostupu adds right after it only if
// PresnaMatica is set.
inline constexpr std::string_view PresneRegularna =
    "Presným výpočtom je zadaná matica regulárna; jej inverzná matica je v pravej polovici matice nižšie.";
// A long value of {0} is shortened in LaTeX by CisloLatex; the plain text and HTML show it in
// full.
inline constexpr std::string_view PresneDeterminant = "Presným výpočtom je determinant zadanej matice {0}.";
// {0} coefficient rank, {1} rank of the augmented matrix
inline constexpr std::string_view PresneJedineRiesenie =
    "Presným výpočtom má matica sústavy hodnosť {0} aj rozšírená matica hodnosť {1}: sústava má jediné riešenie.";
// Equal ranks below the number of unknowns, such as 2 and 2 with three unknowns.
inline constexpr std::string_view PresneNekonecneVela =
    "Presným výpočtom má matica sústavy hodnosť {0} aj rozšírená matica hodnosť {1}: sústava má nekonečne veľa "
    "riešení.";
// Different ranks, such as 1 and 2: some row then reads 0 = c with c nonzero.
inline constexpr std::string_view PresneNemaRiesenie =
    "Presným výpočtom má matica sústavy hodnosť {0}, ale rozšírená matica hodnosť {1}: sústava nemá riešenie.";
// Like PresneRegularna, this needs PresnaMatica to follow it.
inline constexpr std::string_view PresneTrojuholnik = "Presným výpočtom vyjde trojuholníkový tvar nižšie.";

// ---- the conclusion, exact ---------------------------------------------------------
inline constexpr std::string_view NadpisPokracovania = "Dokončenie na redukovaný stupňovitý tvar (presne):";
// Stands before the framed conclusion, whether or not a continuation came before it.
inline constexpr std::string_view NadpisZaveru = "Záver";
// {0} the unknowns ("2 neznáme"), {1} the rank of the coefficient matrix, {2} of the augmented one
inline constexpr std::string_view HodnostiSustavy =
    "Sústava má {0}; hodnosť matice sústavy je {1}, hodnosť rozšírenej matice je {2}.";
// {0} row, {1} the right-hand side c
inline constexpr std::string_view ZiadneRiesenie =
    "Hodnosti sa líšia, preto sústava podľa Frobeniovej vety nemá riešenie: {0}. riadok upravenej matice znamená "
    "0 = {1}.";
// Both ranks equal the number of unknowns; the closing colon leads on to the solution.
inline constexpr std::string_view JedineRiesenie =
    "Hodnosti sa rovnajú počtu neznámych, preto má sústava podľa Frobeniovej vety jediné riešenie:";
// {0} the parameters ("jedným parametrom", "2 parametrami")
inline constexpr std::string_view NekonecneRieseni =
    "Hodnosti sa rovnajú, ale sú menšie ako počet neznámych, preto má sústava podľa Frobeniovej vety nekonečne "
    "veľa riešení s {0}:";
// {0} the parameters, {1} p, {2} their number, {3} p to that power
inline constexpr std::string_view RieseniModulo =
    "Hodnosti sa rovnajú, ale sú menšie ako počet neznámych, preto má sústava podľa Frobeniovej vety riešenia s "
    "{0}; nad poľom zvyškových tried modulo {1} ich je {1}^{2} = {3}:";
// {0} the parameters listed, {1} p
inline constexpr std::string_view ParametreModulo = "{0} sú ľubovoľné zvyšky modulo {1}.";
inline constexpr std::string_view ParametreRealne = "{0} sú ľubovoľné reálne čísla.";
// The singular form, for one parameter. ZaverLatex takes a line that begins with x and a subscript
// for a formula; one that begins with t₁ stays a sentence with only the symbol set as mathematics.
inline constexpr std::string_view ParameterModulo = "{0} je ľubovoľný zvyšok modulo {1}.";
inline constexpr std::string_view ParameterRealny = "{0} je ľubovoľné reálne číslo.";
// The rounded run's end, where it concludes otherwise: {0} its rank, {1} that of the augmented matrix
inline constexpr std::string_view ZaokruhleneZiadne =
    "Zaokrúhlený výpočet programu končí s hodnosťami {0} a {1}: podľa neho by sústava nemala riešenie.";
// The ranks are those of the rounded run: a leftover can turn exact ranks 1 and 1 into 2 and 2,
// which for two unknowns reads as a single solution.
inline constexpr std::string_view ZaokruhleneJedine =
    "Zaokrúhlený výpočet programu končí s hodnosťami {0} a {1}: podľa neho by mala sústava jediné riešenie.";
inline constexpr std::string_view ZaokruhleneNekonecne =
    "Zaokrúhlený výpočet programu končí s hodnosťami {0} a {1}: podľa neho by mala sústava nekonečne veľa riešení.";
// {0} n, {1} the rank
inline constexpr std::string_view InverznaExistuje =
    "Zadaná matica má hodnosť {0}, rovnakú ako jej stupeň, je regulárna: inverzná matica existuje.";
// The rank {1} comes before the degree {0} in the text, so the arguments must be filled by number:
// degree 3 and rank 2 give "2, menšiu ako jej stupeň 3".
inline constexpr std::string_view InverznaNeexistuje =
    "Zadaná matica má hodnosť {1}, menšiu ako jej stupeň {0}, je singulárna: inverzná matica neexistuje.";
// For a matrix that is exactly singular, where leftovers took the place of zeros.
inline constexpr std::string_view ZaokruhleneInverznaNasiel =
    "Zaokrúhlený výpočet programu inverznú maticu našiel: zaokrúhľovaním v nej zostali nenulové čísla.";
// For a matrix that is exactly regular, where the rounded run lost nonzero numbers.
inline constexpr std::string_view ZaokruhleneInverznaNenasiel =
    "Zaokrúhlený výpočet programu inverznú maticu nenašiel: zaokrúhľovaním sa v nej čísla stali nulovými.";
// {0} the determinant
inline constexpr std::string_view DeterminantPresne = "Determinant zadanej matice je presne {0}.";
// Makes sense only beside a nonzero exact determinant, which DeterminantPresne states.
inline constexpr std::string_view DeterminantZaokruhleneNula =
    "Zaokrúhleným výpočtom vyšiel 0, akoby bola matica singulárna.";
// {0} the rounded determinant
inline constexpr std::string_view DeterminantZaokruhleneNenulovy =
    "Zaokrúhleným výpočtom vyšiel {0}, akoby bola matica regulárna; presne je singulárna.";

} // namespace zorvik::TextyPostupu
