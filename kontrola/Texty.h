// The texts of "Kontrola postupu": what it tells the student about each step
// they wrote, addressed to them as the step log speaks of its own work. Each
// sentence is written whole, with its placeholders, as the window shows it.
#pragma once

#include <string_view>

namespace zorvik::TextyKontroly {

inline constexpr std::string_view NadpisOkna = "Kontrola postupu";

// ---- the start -------------------------------------------------------------------
// {0} rows, {1} columns
inline constexpr std::string_view ZaciatokSustava =
    "Sústava lineárnych rovníc: rozšírená matica {0} × {1}, posledný stĺpec je pravá strana.";
// {0} the degree
inline constexpr std::string_view ZaciatokInverzna =
    "Inverzná matica: matica {0} × {0} rozšírená o jednotkovú maticu; cieľ je jednotková matica vľavo.";
inline constexpr std::string_view ZaciatokStupnovity = "Úprava matice {0} × {1} na stupňovitý tvar.";
// {0} p
inline constexpr std::string_view ZaciatokModulo = "Počíta sa nad poľom zvyškových tried modulo {0}.";
inline constexpr std::string_view ZaciatokPokyn =
    "Do mriežky vpravo zapíš maticu po ďalšom kroku a stlač Skontrolovať.";

// ---- verdicts ----------------------------------------------------------------------
inline constexpr std::string_view Spravne = "Správne.";
inline constexpr std::string_view SpravneEkvivalentne =
    "Správne: matica je riadkovo ekvivalentná s predchádzajúcou, ale zmena nie je jedna elementárna riadková "
    "úprava ani jeden krok eliminácie.";
inline constexpr std::string_view Nezmenena = "Matica sa nezmenila: zapíš do mriežky maticu po ďalšom kroku.";
inline constexpr std::string_view Nespravne = "Nesprávne: tento krok treba opraviť.";
inline constexpr std::string_view NespravneEkvivalencia =
    "Nesprávne: matica nie je riadkovo ekvivalentná s predchádzajúcou.";

// ---- what the student did ----------------------------------------------------------------
// {0} {1} the rows
inline constexpr std::string_view Vymena = "Vymenil si riadky {0} a {1}.";
// {0} the row, {1} the factor
inline constexpr std::string_view Nasobenie = "Riadok {0} si vynásobil číslom {1}.";
// {0} the row changed, {1} the multiple, {2} the row added
inline constexpr std::string_view Pripocitanie = "K riadku {0} si pripočítal {1} -násobok {2}.riadku.";

// ---- what the student most likely meant, where a row came out wrong ---------------------
inline constexpr std::string_view ZamerNezmeneny = "Riadok {0} mal zostať, ako bol.";
inline constexpr std::string_view ZamerVymena = "Zrejme si chcel vymeniť riadky {0} a {1}.";
inline constexpr std::string_view ZamerNasobenie = "Zrejme si chcel riadok {0} vynásobiť číslom {1}.";
inline constexpr std::string_view ZamerPripocitanie =
    "Zrejme si chcel k riadku {0} pripočítať {1} -násobok {2}.riadku.";
// {0} the row, {1} the multiple, {2} the other row
inline constexpr std::string_view ZamerNasobokIneho = "Zrejme si chcel do riadku {0} zapísať {1} -násobok {2}.riadku.";
// {0} the row, {1} its multiple, {2} the other multiple, {3} the other row
inline constexpr std::string_view ZamerKombinacia =
    "Zrejme si chcel riadok {0} nahradiť súčtom {1} -násobku {0}.riadku a {2} -násobku {3}.riadku.";
// {0} row, {1} column, {2} the right value, {3} the student's
inline constexpr std::string_view Prvok = "V {0}. riadku a {1}. stĺpci má byť {2}, máš {3}.";

// ---- a row changed in a way that is no equivalent step ------------------------------------
inline constexpr std::string_view Nula =
    "Riadok {0} si vynásobil nulou: riadok možno vynásobiť len nenulovým číslom, inak sa stratí.";
// {0} the row, {1} the row it now holds
inline constexpr std::string_view NahradenyRiadkom =
    "Riadok {0} si nahradil {1}. riadkom: pôvodný {0}. riadok sa tým stratil.";
// {0} the row, {1} the multiple, {2} the other row
inline constexpr std::string_view NahradenyNasobkom =
    "Riadok {0} si nahradil {1} -násobkom {2}.riadku: pôvodný {0}. riadok sa tým stratil.";
// {0} the row, {1} the row it was changed with
inline constexpr std::string_view ZmenenyZdroj =
    "Riadok {0} si upravil pomocou {1}. riadku, ktorý si v tom istom kroku zmenil; urob to v dvoch krokoch.";
inline constexpr std::string_view Nevysvetleny = "Riadok {0} nevznikol z riadkov predchádzajúcej matice jedným krokom.";

// ---- the goal ---------------------------------------------------------------------------
inline constexpr std::string_view TvarStupnovity = "Matica je v stupňovitom tvare.";
inline constexpr std::string_view TvarRedukovany = "Matica je v redukovanom stupňovitom tvare.";
inline constexpr std::string_view TvarLavaStupnovita = "Ľavá polovica matice je v stupňovitom tvare.";
inline constexpr std::string_view TvarInverzna =
    "Vľavo je jednotková matica: vpravo je inverzná matica k zadanej matici.";

// ---- taking back, refusals ------------------------------------------------------------------
// {0} the step's number
inline constexpr std::string_view Vrateny = "Krok {0} je vrátený: pokračuj od matice vľavo.";
inline constexpr std::string_view NieJeCoVratit = "Nie je krok, ktorý by sa dal vrátiť.";
inline constexpr std::string_view Nezacata = "Kontrola sa ešte nezačala: zvoľ cieľ a stlač Začať znova.";
// {0} row, {1} column
inline constexpr std::string_view ChybaHodnota = "V {0}. riadku a {1}. stĺpci chýba hodnota.";
// {0} row, {1} column, {2} the text
inline constexpr std::string_view NieJeCislo = "V {0}. riadku a {1}. stĺpci nie je číslo: „{2}“.";
// {0} row, {1} column, {2} the text, {3} p
inline constexpr std::string_view NepatriDoModulo =
    "V {0}. riadku a {1}. stĺpci je „{2}“: hodnota nepatrí do poľa zvyškových tried modulo {3}.";
// {0} row, {1} column, {2} the text, {3} p
inline constexpr std::string_view MenovatelBezInverzie =
    "V {0}. riadku a {1}. stĺpci je „{2}“: menovateľ zlomku je násobkom čísla {3}, nemá preto inverzný prvok modulo "
    "{3}.";
// {0} {1} the shape of the matrix, {2} {3} that of the block
inline constexpr std::string_view InyTvar =
    "Matica má mať tvar {0} × {1} ako predchádzajúca; vložený blok má tvar {2} × {3}.";
inline constexpr std::string_view SustavaBezPravejStrany =
    "Sústava potrebuje aspoň dva stĺpce: posledný stĺpec je pravá strana.";

// ---- the worked solution as a document ------------------------------------------------------
inline constexpr std::string_view NadpisZaciatku = "Zadaná matica:";
// {0} the step's number
inline constexpr std::string_view NadpisKroku = "{0}. krok:";
inline constexpr std::string_view NadpisPokusu = "Pokus, ktorý nebol prijatý:";

// ---- the window ------------------------------------------------------------------------------
inline constexpr std::string_view PolozkaMenu = "Skontrolovať môj postup...";
inline constexpr std::string_view Skontrolovat = "Skontrolovať";
inline constexpr std::string_view Spat = "Späť";
inline constexpr std::string_view ZacatZnova = "Začať znova";
inline constexpr std::string_view NadpisCiela = "Cieľ:";
// In the order of TCiel.
inline constexpr std::string_view Ciele[] = {"Sústava rovníc", "Inverzná matica", "Stupňovitý tvar"};
inline constexpr std::string_view Predchadzajuca = "Predchádzajúca matica:";
inline constexpr std::string_view Dalsia = "Tvoja ďalšia matica:";
inline constexpr std::string_view Priebeh = "Priebeh:";
inline constexpr std::string_view Verdikt = "Posudok";
// An item of the list of steps: {0} its heading, {1} its first sentence.
inline constexpr std::string_view PolozkaPriebehu = "{0} {1}";
inline constexpr std::string_view NecitatelnaMatica =
    "Maticu v hlavnom okne nemožno prečítať: oprav ju a stlač Začať znova.";
// {0} {1} the shape of the matrix
inline constexpr std::string_view BlokSaNezmesti = "Vložený blok sa nezmestí do matice {0} × {1}.";
// A marked cell, as a screen reader names it: {0} row, {1} column.
inline constexpr std::string_view OznacenaBunka = "{0}. riadok, {1}. stĺpec, chybne";
inline constexpr std::string_view Bunka = "{0}. riadok, {1}. stĺpec";

} // namespace zorvik::TextyKontroly
