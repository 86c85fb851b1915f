// The texts of the four tool windows: captions, box texts, step-log sentences
// and the Help window's topics. The caption "Chyba vstupu" is the main window's
// (workspace/Texty.h); the maker's name, addresses and version live in
// workspace/Nastavenia.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/Nastavenia.h"

namespace zorvik::TextyOkien {

// ---- elementary operations (Form2) ------------------------------------------
inline constexpr std::string_view Form2Caption = " Elementárne operácie";
// A and B stand for two row or column numbers and X for a constant, as the texts of
// Form2RadioButton use them: "K riadku A pričítať X -násobok riadku B" adds X times row B to row
// A. A change of letter here has to be made in those sentences and in the messages below as well.
inline constexpr std::string_view Form2Label1 = "A :";
inline constexpr std::string_view Form2Label2 = "B :";
inline constexpr std::string_view Form2Label3 = "X :";
// The blanks around the word belong to the caption and differ between the two boxes. "Riadkové"
// matches the radio texts at indices 0..2, "Stĺpcové" those at 3..5.
inline constexpr std::string_view Form2GroupBox1 = "  Riadkové  ";
inline constexpr std::string_view Form2GroupBox2 = " Stĺpcové   ";
// RadioButton1..RadioButton6 at indices 0..5.
inline constexpr std::array<std::string_view, 6> Form2RadioButton = {
    "Vymeniť riadky A a B", "Vynásobiť riadok A konštantou X", "K riadku A pričítať X -násobok riadku B",
    "Vymeniť stĺpce A a B", "Vynásobiť stĺpec A konštantou X", "K stĺpcu A pričítať X -násobok stĺpca B",
};
inline constexpr std::string_view Vykonat = "Vykonať";
// Starting texts for A, B and X, kept as strings because an edit field holds text. A = 1 and B = 2
// differ, so the pair agrees with the rule that ABRovnake states.
inline constexpr std::string_view Form2Edit1 = "1";
inline constexpr std::string_view Form2Edit2 = "2";
inline constexpr std::string_view Form2Edit3 = "0";

// ERO stands for the elementary row operations and ESO for the column ones, as the Help topic
// "Možnosti" explains to the user.
inline constexpr std::string_view NadpisERO = "ERO";
inline constexpr std::string_view NadpisESO = "ESO";
inline constexpr std::string_view NadpisEROESO = "ERO / ESO";
// Differs from NadpisEROESO only in having no blanks around the slash, so the two are separate
// captions and merging them would change what a box shows.
inline constexpr std::string_view NadpisRovnost = "ERO/ESO";

// The Zadajte texts ask for a value that has not been given, while the Nespravne texts below
// report one that was given wrongly. A, B and X have one of each. The trailing blanks are part of
// the string.
inline constexpr std::string_view ZadajteA = "Zadajte premennú A !    ";
inline constexpr std::string_view ZadajteB = "Zadajte premennú B !    ";
inline constexpr std::string_view ZadajteX = "Zadajte premennú X !    ";
inline constexpr std::string_view NespravneA = "Nesprávne zadaná hodnota A.";
inline constexpr std::string_view NespravneB = "Nesprávne zadaná hodnota B.";
inline constexpr std::string_view NespravneX = "Nesprávne zadaná hodnota X.";
// Unlike NespravneX, this is about X in relation to the chosen set of residue classes, whose
// modulus the Help text puts between 2 and 97.
inline constexpr std::string_view XNepatriDoModulo =
    "  Konštanta nepatrí X do zadaného poľa zvyškových tried (modulo).  ";
inline constexpr std::string_view TakyRiadokNie = "Takýto riadok v matici nie je !    ";
inline constexpr std::string_view TakyStlpecNie = "Takýto stĺpec v matici nie je !    ";
// Adding X times a row to itself would multiply it by 1 + X, so X = -1 would turn the row into
// zeros and the step could not be undone. Swapping a row with itself would change nothing.
inline constexpr std::string_view ABRovnake = "Premenné A a B sa nesmú rovnať !    ";

// ---- generator (generovatFrm) ---------------------------------------------------
inline constexpr std::string_view GenerovatCaption = "Generovať maticu";
inline constexpr std::string_view GenerovatLabel1 = "Od:";
inline constexpr std::string_view GenerovatLabel2 = "Do:";
inline constexpr std::string_view GenerovatButton1 = "Generovať";
// The starting interval 0 to 20 already keeps the order that OdVacsieAkoDo asks for. The Help text
// promises whole numbers from the interval.
inline constexpr std::string_view GenerovatEdit1 = "0";
inline constexpr std::string_view GenerovatEdit2 = "20";

inline constexpr std::string_view NespravneOd = "Nesprávne zadaná hodnota \"od\".";
inline constexpr std::string_view NespravneDo = "Nesprávne zadaná hodnota \"do\".";
// Equal bounds are allowed by this wording: "od" 5 with "do" 5 leaves the single whole number 5,
// and only "od" 6 with "do" 5 breaks the rule.
inline constexpr std::string_view OdVacsieAkoDo = "Hodnota \"od\" by mala byť menšia, alebo rovná hodnote \"do\".";

// ---- About (Form_vlastnosti) ----------------------------------------------------
inline constexpr std::string_view VlastnostiCaption = "Zorvik - o programe";
// Taken from Nastavenia so that the name is written in one place. Titul has to stay a compile-time
// constant, or this constexpr definition stops compiling.
inline constexpr std::string_view VlastnostiLabel1 = Nastavenia::Titul; // the program's name
inline constexpr std::string_view VlastnostiLabel2 = "verzia:";
inline constexpr std::string_view VlastnostiLabel3 = "dátum verzie:";
inline constexpr std::string_view VlastnostiLabel4 = "vyrobil:";
inline constexpr std::string_view VlastnostiLabel5 = "web:";
// Label6, Label8, Label7 and Label9 show Nastavenia::Verzia, DatumVerzie,
// Vyrobca and WebZobrazeny.

// ---- Help (form_napoveda) -------------------------------------------------------
inline constexpr std::string_view NapovedaCaption = "Nápoveda k programu zorvik";

// One Help topic. ComboBox1Change looks Polozka up among the combo items by its text and takes the
// first match, so it must be unique: if topics 0 and 3 shared a text, both would resolve to 0 and
// choosing item 3 would leave the view empty. Each entry of Nadpisy is searched without regard to
// case in Riadky joined by "\n". The first hit is highlighted, and a heading that does not occur
// is silently skipped. The views own nothing, so they need text that outlives them, such as
// literals.
struct TemaNapovedy {
    std::string_view Polozka; // the item of ComboBox1
    std::vector<std::string_view> Riadky;
    std::vector<std::string_view> Nadpisy; // highlighted in this order
};

// The six topics in the order of ComboBox1's items.
inline const std::vector<TemaNapovedy>& TemyNapovedy() {
    // Built once, on the first call, and shared by every caller. FormCreate fills the combo box in
    // this order, so position is the item index: "Zadávanie matice" is 0 and shown first,
    // "Možnosti" is 5. Riadky are displayed as they stand, so leading blanks make the indentation
    // and "" an empty line. A heading line must come before body text with the same words: in
    // "Možnosti", the line "Generovať maticu" precedes "generovať maticu celých čísel", which
    // would otherwise be the first match and be highlighted instead.
    static const std::vector<TemaNapovedy> temy = {
        {"Zadávanie matice",
         {
             "Zadávanie matice",
             "",
             "  1. Nastavte rozmer matice - ak chcete zadať štvorcovú maticu ",
             "     tak nastavte jej stupeň ( pomocou šípok nad maticou ).",
             "     Ak chcete použiť inú ako štvorcovú maticu, nastavte jej",
             "     rozmery( počet riadkov a počet stĺpcov ).",
             "",
             "  2. Zadajte všetky prvky matice",
             "",
             " Pozn.: Pozrite aj Možnosti / Automaticky editovať hodnoty",
             "                 a Možnosti / Generovať maticu",
         },
         {"Zadávanie matice"}},
        {"Úpravy matice",
         {
             "Úpravy matice",
             "",
             "  Na zadanej matici je možné vykonávať nasledovné úpravy:",
             "",
             "   - Upraviť na trojuholníkový tvar",
             "   - Upraviť Gaussovou eliminačnou metódou",
             "   - Upraviť Jordanovou eliminačnou metódou",
             "   - Nájsť transponovanú maticu",
             "   - Nájsť inverznú maticu ( ak existuje )",
             "",
             "  Postup: Zadajte maticu a stlačte príslušné tlačidlo.",
             "          Ak výpočet prebehne bez problémov, zobrazí sa výsledná",
             "          matica. V pravej strane okna sa zobrazí postup výpočtu.",
             "          Ak výpočet nebolo možné vykonať, zobrazí sa príslušná",
             "          správa ( napr.: \"Nie je zadaná celá matica.\" )",
         },
         {"Úpravy matice"}},
        {"Výpočty s maticami",
         {
             "Výpočet determinantu:",
             "",
             "  Zadajte maticu a stlačte tlačidlo k = det A. Determinant sa",
             "  vypíše do poľa pre konštantu k.",
             "",
             "Pričítanie, odčítanie, násobenie a delenie matice konštantou:",
             "",
             "  Zadajte maticu a konštantu a stlačte príslušné tlačidlo.",
             "",
             "Sčítanie, odčítanie a násobenie matíc:",
             "",
             "  1.Zadajte prvú maticu",
             "",
             "  2.Stlačte tlačidlo +, - , alebo x",
             "",
             "  3.Zadajte druhú maticu. Rozmery druhej matice sa nedajú zmeniť,",
             "    iba pri násobení je možné zmeniť počet stĺpcov druhej matice.",
             "    Ak chcete výpočet zrušiť, stlačte tlačidlo C alebo Späť.",
             "",
             "  4.Stlačte tlačidlo =",
         },
         {"Výpočet determinantu:", "Pričítanie, odčítanie, násobenie a delenie matice konštantou:",
          "Sčítanie, odčítanie a násobenie matíc:"}},
        {"Výpočty na množine zvyškových tried",
         {
             "Výpočty na množine zvyškových tried:",
             "",
             "  Kliknite na zatrhávacie pole Modulo a šípkami nastavte požadovaný",
             "  základ množiny zvyškových tried. Je možné nastaviť hodnoty 2 až 97.",
         },
         {"Výpočty na množine zvyškových tried:"}},
        {"Pamäť",
         {
             "Pamäť",
             "",
             "  Zobrazovanú maticu je možné ( ako pri normálnej kalkulačke )",
             "  uložiť do pamäte. Matica sa uloží do pamäte stlačením tlačidla MS,",
             "  musí však byť zadaná celá a správne, inak sa vypíše chyba.",
             "",
             "  Maticu je možné z pamäte vybrať stlačením tlačidla MR. Ak v pamäti",
             "  nie je žiadna hodnota, tlačidlo MR je zakázané ( nie je možné naň",
             "  naň kliknúť ).",
         },
         {"Pamäť"}},
        {"Možnosti",
         {
             "Elementárne operácie",
             "",
             "  Zobrazí sa okno, ktoré umožňuje vykonávať elementárne riadkové",
             "  operácie ( ERO ) alebo elementárne stĺpcové operácie ( ESO )",
             "  na zadanej matici.",
             "",
             "Generovať maticu",
             "",
             "  Program umožňuje generovať maticu celých čísel v zadanom",
             "  intervale.Po kliknutí na voľbu v hlavnom menu sa zobrazí okno,",
             "  v ktorom možno nastaviť požadovaný interval hodnôt, a stlačením",
             "  tlačidla Generovať sa vygeneruje matica.",
             "",
             "Vždy navrchu",
             "",
             "  Ak je táto voľba zapnutá, okno programu sa vždy bude zobrazovať",
             "  nad oknami iných programov.",
             "",
             "Automaticky editovať hodnoty",
             "",
             "  Ak je voľba zapnutá, pri kliknutí na niektorú hodnotu prvku",
             "  v matici sa táto automaticky označí a zobrazí sa kurzor na ",
             "  priame editovanie hodnoty. V opačnom prípade je potrebné na",
             "  hodnotu kliknúť dva krát.",
         },
         {"Elementárne operácie", "Generovať maticu", "Vždy navrchu", "Automaticky editovať hodnoty"}},
    };
    // The reference stays valid until the program ends, so callers can loop over the topics
    // without copying them. ComboBox1Change turns the views into strings of its own in Lines,
    // which leaves this list unchanged whatever the window does with its text.
    return temy;
}

} // namespace zorvik::TextyOkien
