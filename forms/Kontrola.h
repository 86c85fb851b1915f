// The model of the window "Kontrola postupu": the goal chosen, the check of
// the student's steps (kontrola/Kontrola.h), the grid the student writes the
// next matrix into, the last answer with its marked cells, and the handlers.
// The driver's check actions and the Qt window both drive it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kontrola/Kontrola.h"
#include "workspace/Form1.h"
#include "zaklad/Zapis.h"

namespace zorvik {

class TKontrola {
public:
    explicit TKontrola(TForm1& form1) : Form1(form1) {}

    TForm1& Form1;
    bool Visible = false;
    // The goal the window's radio buttons choose; a check starts toward it.
    TCiel Ciel = TCiel::Sustava;
    TKontrolaPostupu Postup;
    // The student's next matrix, as typed; of the previous matrix's shape.
    TStringGrid Mriezka;
    // What the window shows of the last action.
    TOdpovedKontroly Odpoved;
    // Bumped by every action, so that the window knows when to show it.
    std::uint64_t Revizia = 0;

    // Možnosti -> "Skontrolovať môj postup...": shows the window; a check not
    // begun yet begins from the main window's grid.
    void Skontrolovatmojpostup1Click();
    // "Začať znova": the grid's matrix, read as an operation reads it (its
    // boxes when it cannot be), toward the chosen goal.
    const TOdpovedKontroly& ZacatZnovaClick();
    // "Skontrolovať" (and Enter): the texts of Mriezka.
    const TOdpovedKontroly& SkontrolovatClick();
    // The student's next matrix as the texts of a block.
    const TOdpovedKontroly& Skontroluj(const TTextyBloku& texty);
    // The driver's check "BLOCK": a pasted block of the previous shape.
    const TOdpovedKontroly& SkontrolujBlok(std::string_view text);
    // "Späť": the last accepted step taken back.
    const TOdpovedKontroly& SpatClick();

    // The main grid's key filter, judging the key on the text it would be typed into.
    void MriezkaKeyPress(const TEdit* Sender, char32_t& Key) const { Form1.StringGrid1KeyPress(Sender, Key); }
    // A pasted block from the cell (riadok, stlpec), 0-based; false with a
    // refusal when it does not fit.
    bool VlozDoMriezky(std::string_view text, int riadok, int stlpec);

    // The matrix the next step starts from, as exact texts.
    TTextyBloku TextyPredchadzajucej() const;
    // The list of steps: one line per entry of the worked solution.
    std::vector<std::string> PolozkyPriebehu() const;
    // The last answer's sentences, a line each.
    std::string TextOdpovede() const;
    // Whether the cell (riadok, stlpec), 1-based, is marked wrong.
    bool Oznacena(int riadok, int stlpec) const;

    // The whole worked solution, as the step report's renderings write it.
    std::string AkoText() const;
    std::string AkoHtml() const;
    std::string AkoLatex() const;

private:
    const TOdpovedKontroly& Ukaz(TOdpovedKontroly o);
    // The grid filled with the previous matrix, for the next step.
    void NaplnMriezku();
};

} // namespace zorvik
