// The main window's own texts: labels, hints and the menu, which only the
// window shows.
#pragma once

namespace zorvik::qt::Texty {

// Main window: labels and hints of the controls.
inline constexpr const char* Label3 = "Stupeň:";
// The window places labels and fields at fixed positions, so a longer text would run into its
// field: Label1 starts at x 290 and Edit2 at 334, which leaves it 44 pixels.
inline constexpr const char* Label1 = "Riadky:";
inline constexpr const char* Label2 = "Stĺpce:";
inline constexpr const char* Label5 = "A =";
inline constexpr const char* Label4 = "k = ";
// Also the accessible name of EditMod, which has no label of its own. The check box is fixed at 65
// pixels wide, so a longer caption has no room.
inline constexpr const char* CheckBox1 = "Modulo";

inline constexpr const char* HintEdit1 = "Stupeň matice ( štvorcovej )";
inline constexpr const char* HintEdit2 = "Počet riadkov matice";
inline constexpr const char* HintEdit3 = "Počet stĺpcov matice";
inline constexpr const char* HintUpDown3 = HintEdit3;
// Set once when the window is built, while the key's caption follows the model, so the hint names
// both directions.
inline constexpr const char* HintBtnVelkost = "Zmenšiť / zvečšiť okno programu";
inline constexpr const char* HintStringGrid1 = "Sem zadajte maticu";
inline constexpr const char* HintEditKonst = "Sem zadajte konštantu";
inline constexpr const char* HintCheckBox1 = "Počítať nad poľom zvyškových tried";
inline constexpr const char* HintBtnSpat = "Vrátiť poslednú operáciu";
inline constexpr const char* HintButton1 = "Upraviť na trojuholníkový tvar";
inline constexpr const char* HintBtnTransponovana = "Nájsť transponovanú maticu";
inline constexpr const char* HintBtnInverzna = "Nájsť inverznú maticu";
inline constexpr const char* HintBtnGEM = "Upraviť Gaussovou eliminačnou metódou";
inline constexpr const char* HintBtnJEM = "Upraviť Jordanovou eliminačnou metódou";
inline constexpr const char* HintBtnC = "Zrušiť výpočet a vymazať maticu";
inline constexpr const char* HintBtnMS = "Uložiť maticu do pamäte";
// Button6 to Button9 all call Button6Click with their own model key; only the key passed tells the
// four operations apart.
inline constexpr const char* HintButton6 = "Pričítať konštantu k matici";
inline constexpr const char* HintButton7 = "Odčítať konštantu od matice";
inline constexpr const char* HintButton8 = "Vynásobiť maticu konštantou";
inline constexpr const char* HintButton9 = "Predeliť maticu konštantou";
inline constexpr const char* HintBtnCE = "Vymazať maticu";
inline constexpr const char* HintBtnMR = "Vybrať maticu z pamäte";
inline constexpr const char* HintBtnPlus = "Sčítanie matíc";
inline constexpr const char* HintBtnMinus = "Odčítanie matíc";
inline constexpr const char* HintBtnKrat = "Násobenie matíc";
inline constexpr const char* HintBtnDeterminant = "Určiť determinant matice";
inline constexpr const char* HintBtnRovnaSa = "Zobraziť výsledok";
// Serves the log as tooltip, accessible description and accessible name, so it has to read well as
// a name too.
inline constexpr const char* HintListBox1 = "Postup pri výpočte";

// What a screen reader says for the two keys whose captions are pictures,
// and for the arrows of a spinner after the count's name.
inline constexpr const char* BtnTransponovanaObrazok = "Transponovaná matica";
// The key shows an icon with -1, and Refresh does not copy its model caption, so this is the name
// a screen reader gets.
inline constexpr const char* BtnInverznaObrazok = "Inverzná matica";
// Joined with a space to the accessible name of the spinner's field, so it is a lower-case word
// that ends a phrase.
inline constexpr const char* SpinnerUp = "zväčšiť";
inline constexpr const char* SpinnerDown = "zmenšiť";

// Main menu.
inline constexpr const char* MEnu1 = "Možnosti";
inline constexpr const char* Elementrneriadkovopercie1 = "Elementárne operácie...";
inline constexpr const char* generovatMaticu = "Generovať maticu...";
inline constexpr const char* Vdynavrchu2 = "Vždy navrchu";
inline constexpr const char* Automatickyeditovahodnoty1 = "Automaticky editovať hodnoty";
inline constexpr const char* Koniec1 = "Koniec";
// Ctrl+P and a double click on the step log run the same handler as this item.
inline constexpr const char* Postupsmaticami1 = "Postup s maticami...";
// The window puts & in front, so Alt and the first letter, N, open the menu; that letter has to
// differ from the M of MEnu1.
inline constexpr const char* Npoveda1 = "Nápoveda";
inline constexpr const char* Nvod1 = "Návod...";
inline constexpr const char* Podrobnnvodnawebe1 = "Podrobný návod na webe...";
inline constexpr const char* Oprograme1 = "O programe...";

// What zorvik --help prints.
inline constexpr const char* Pomoc = "Použitie: zorvik [voľba] [súbor]\n"
                                     "\n"
                                     "Maticová kalkulačka, ktorá vypíše postup pri výpočte.\n"
                                     "Súbor s maticou (CSV alebo text) sa otvorí pri štarte.\n"
                                     "\n"
                                     "Voľby:\n"
                                     "  -h, --help     vypíše tento text a skončí\n"
                                     "  -v, --version  vypíše verziu programu a skončí\n";

// The tool windows' texts are the core's (forms/Texty.h).

} // namespace zorvik::qt::Texty
