// The elimination engine's texts: every sentence of the step log and every box
// of the exchanges, the triangular form, the determinant, GEM, JEM, the inverse
// and the transpose. Sentences with numbers in them are put together here too,
// so that each fixed part is typed once.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "workspace/Texty.h"

namespace zorvik::TextyMotora {

// ---- shared by the triangular form, GEM and JEM --------------------------------
inline constexpr std::string_view PrehodilRiadky = "  Prehodil som riadky ";
// The opening carries its own two-space indent and the space before the first number, because
// VetaVymena adds no spacing between the pieces it joins.
inline constexpr std::string_view PrehodilStlpce = "  Prehodil som stĺpce ";
inline constexpr std::string_view A = " a ";
inline constexpr std::string_view Bodka = ".";
inline constexpr std::string_view NiePotrebne = "  Maticu nie je potrebné ďalej upravovať !";
inline constexpr std::string_view KRiadku = "  K riadku ";
inline constexpr std::string_view SomPripocital = " som pripočítal ";
// The hyphen belongs to the word after the number and is no minus sign: a multiplier of 3 reads "3
// -násobok", one of -3 reads "-3 -násobok".
inline constexpr std::string_view Nasobok = " -násobok ";
inline constexpr std::string_view RiadkuBodka = ".riadku.";

// ---- triangular form ---------------------------------------------------------
inline constexpr std::string_view NadpisTrojuholnik = "Úprava matice na trjuholníkový tvar:";
// One sentence in two pieces, continued by NaOpacne. Neither piece has a space at the joint, so
// they need a line break or a space between them.
inline constexpr std::string_view ZnamienkoZmenilo = "Úpravami sa znamienko determinantu zmenilo";
inline constexpr std::string_view NaOpacne = "na opačné.";

// ---- determinant -------------------------------------------------------------
inline constexpr std::string_view DeterminantNadpisOkna = "Výpočet determinantu";
inline constexpr std::string_view DeterminantLenStvorcova = "Determinant možno určiť len zo štvorcovej matice !";
inline constexpr std::string_view NadpisDeterminant = "Výpočet determinantu matice:";
inline constexpr std::string_view DeterminantJe = "Determinant zadanej matice je ";

// ---- GEM ---------------------------------------------------------------------
inline constexpr std::string_view NadpisGEM = "Úprava matice Gaussovou eliminačnou metódou:";
// VetaRiadok puts this before SomPredelil and SomVynasobil alike, so a change here shows in the
// division and the multiplication sentence.
inline constexpr std::string_view Riadok = "  Riadok ";
inline constexpr std::string_view SomPredelil = " som predelil číslom ";

// ---- JEM ---------------------------------------------------------------------
inline constexpr std::string_view NadpisJEM = "Úprava matice Jordanovou eliminačnou metódou:";
inline constexpr std::string_view NaTrojuholnikovu = "Úprava na trojuhlníkovú maticu:";
inline constexpr std::string_view NaJednotkovu = "Úprava na jednotkovú maticu:";
inline constexpr std::string_view NeviemUpravit = "Túto maticu neviem ďalej upraviť.";
inline constexpr std::string_view SomVynasobil = " som vynásobil číslom ";

// ---- inverse -----------------------------------------------------------------
inline constexpr std::string_view InverznaNadpisOkna = "Inverzná matica";
inline constexpr std::string_view InverznaLenStvorcova = "Inverznú maticu možno určiť len ku štvorcovej matici !";
inline constexpr std::string_view NadpisInverzna = "Výpočet inverznej matice:";
// From here on the longer messages are cut into numbered pieces that make sense only in the order
// of their digits.
inline constexpr std::string_view Rozsiril1 = "Zadanú štvorcovú maticu som rozšíril";
inline constexpr std::string_view Rozsiril2 = "o jednotkovú maticu rovnakého stupňa.";
inline constexpr std::string_view Trojuholnikovy1 = "Pôvodnú ( nerozšírenú ) maticu som pomocou";
inline constexpr std::string_view Trojuholnikovy2 = "ERO upravil na trojuholníkový tvar:";
inline constexpr std::string_view Singularna1 = "Inverzná matica k zadanej matici neexistuje,";
inline constexpr std::string_view Singularna2 = "pretože zadaná matica je singulárna.";
inline constexpr std::string_view VysledokNadpisOkna = "Výsledok";
inline constexpr std::string_view NeexistujeInverzna = "K zadanej matici neexistuje inverzná matica.   ";
inline constexpr std::string_view Jednotkova1 = "Nerozšírenú maticu som ďalej pomocou ERO";
inline constexpr std::string_view Jednotkova2 = "upravil na jednotkovú maticu:";
inline constexpr std::string_view Inverzna1 = "Z jednotkovej matice, ktorá pôvodne";
inline constexpr std::string_view Inverzna2 = "rozširovala zadanú maticu, je teraz inverzná ";
inline constexpr std::string_view Inverzna3 = "matica k zadanej matici.";

// ---- transpose ---------------------------------------------------------------
inline constexpr std::string_view TransponovanaNadpisOkna = "Nájsť transponovanú maticu";
// The 7 is typed into the text, while the transpose tests the column count against MaxRiadkov; a
// change of that constant has to be carried over here by hand.
inline constexpr std::string_view NajviacSedemStlpcov = "Matica môže mať najviac 7 stĺpcov";
inline constexpr std::string_view NadpisTransponovana = "Transponovaná matica:";

// ---- putting sentences together ------------------------------------------------

inline void PridajCele(std::string& s, int n) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room and its error code needs no test. A wider type would need a larger buffer.
    char buf[12];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    // to_chars writes no terminating zero; the end of the number is known only from r.ptr, so the
    // text is appended as a range.
    s.append(buf, r.ptr);
}

// One allocation per sentence: the longest fixed part plus room for numbers.
inline std::string NovaVeta() {
    std::string s;
    // The capacity counts bytes, and in UTF-8 an accented letter takes two. A sentence that
    // outgrows it still comes out whole, at the price of another allocation.
    s.reserve(96);
    return s;
}

// "  Prehodil som riadky 3 a 1." and its column twin.
inline std::string VetaVymena(std::string_view zaciatok, int prvy, int druhy) {
    // The numbers appear in the order of the arguments and are not sorted: with PrehodilRiadky, 3
    // and 1 the pieces are the opening, "3", " a ", "1" and the full stop.
    std::string s = NovaVeta();
    s += zaciatok;
    PridajCele(s, prvy);
    s += A;
    PridajCele(s, druhy);
    s += Bodka;
    return s;
}

// "  K riadku 2 som pripočítal -3 -násobok 1.riadku."
inline std::string VetaPripocital(int ciel, std::string_view nasobok, int zdroj) {
    // The multiplier comes as finished text and is copied as it is, sign included, so its number
    // format is the caller's choice. Mind the two names that differ only in case: nasobok is that
    // text, Nasobok the fixed word after it. The target row is named before the source row.
    std::string s = NovaVeta();
    s += KRiadku;
    PridajCele(s, ciel);
    s += SomPripocital;
    s += nasobok;
    s += Nasobok;
    PridajCele(s, zdroj);
    s += RiadkuBodka;
    return s;
}

// "  Riadok 1 som predelil číslom 2." and "  Riadok 2 som vynásobil číslom 4."
inline std::string VetaRiadok(int riadok, std::string_view sloveso, std::string_view cislo) {
    // sloveso must bring a space at both ends, as SomPredelil and SomVynasobil do; otherwise the
    // row number, the verb and the value run together.
    std::string s = NovaVeta();
    s += Riadok;
    PridajCele(s, riadok);
    s += sloveso;
    s += cislo;
    s += Bodka;
    return s;
}

// "Determinant zadanej matice je 2."
inline std::string VetaDeterminant(std::string_view cislo) {
    // The value is inserted as given, so a sign or a fraction must already be part of cislo.
    std::string s = NovaVeta();
    s += DeterminantJe;
    s += cislo;
    s += Bodka;
    return s;
}

} // namespace zorvik::TextyMotora
