/*
 * Runs the check of a student's steps: it starts from the main window's matrix, takes each next
 * matrix from its own grid or from pasted text, and keeps the answer for display.
 * SkontrolovatClick and SkontrolujBlok both lead to Skontroluj, which compares the shape, parses
 * the texts and passes the matrix to Postup. Postup holds the accepted state, including the shape
 * and Mod that later steps are read with. Answers, refusals among them, go through Ukaz, which
 * stores them, raises Revizia and refills the grid after an accepted one. A refusal made in this
 * class does not touch Postup, so a running check goes on from where it was.
 */
#include "forms/Kontrola.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "forms/TextyPrenosu.h"
#include "kontrola/Texty.h"
#include "postup/Vystup.h"
#include "workspace/Blok.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace T = TextyKontroly;

namespace {

// The sentence of a block that is no matrix of the shape riadkov x stlpcov,
// in the words of a paste; the block's first value lands in row r0 + 1 and
// column c0 + 1.
std::string ChybaBloku(const TChybaBloku& ch, int riadkov, int stlpcov, int r0 = 0, int c0 = 0) {
    namespace P = TextyPrenosu;
    // Positions in the block count from 1 and the offsets from 0: with r0 = 2 and c0 = 3, a bad
    // value in row 2, column 1 of the block is reported at row 4, column 4.
    switch (ch.Druh) {
    case DruhChybyBloku::Prazdny:
        return std::string(P::ZiadnaHodnota);
    case DruhChybyBloku::NieJeCislo:
        return fmt::format(fmt::runtime(ch.Hodnota.empty() ? P::ChybaHodnota : P::NieJeCislo), ch.Hodnota,
                           r0 + ch.Riadok, c0 + ch.Stlpec);
    case DruhChybyBloku::InyPocet:
        return fmt::format(P::InyPocet, r0 + ch.Riadok, ch.Stlpec, ch.Sirka, r0 + 1);
    case DruhChybyBloku::Nezmesti:
        return fmt::format(T::BlokSaNezmesti, riadkov, stlpcov);
    }
    return {};
}

} // namespace

// The returned reference is to the member Odpoved, so the next call overwrites what it shows.
// After a refusal Mriezka keeps the student's texts, ready to be corrected.
const TOdpovedKontroly& TKontrola::Ukaz(TOdpovedKontroly o) {
    Odpoved = std::move(o);
    ++Revizia;
    if (Odpoved.Prijaty) NaplnMriezku();
    return Odpoved;
}

// Needs a running check: without one TextyPredchadzajucej gives an empty block, which has no rows
// to index. SetCell takes the column first, while the block is indexed by row first.
void TKontrola::NaplnMriezku() {
    Mriezka.SetRowCount(Postup.Riadkov());
    Mriezka.SetColCount(Postup.Stlpcov());
    const auto texty = TextyPredchadzajucej();
    for (int r = 0; r < Postup.Riadkov(); ++r)
        for (int c = 0; c < Postup.Stlpcov(); ++c)
            Mriezka.SetCell(c, r, texty[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// Showing the window again during a check keeps the progress and the typed texts.
void TKontrola::Skontrolovatmojpostup1Click() {
    Visible = true;
    if (!Postup.Bezi()) ZacatZnovaClick();
}

const TOdpovedKontroly& TKontrola::ZacatZnovaClick() {
    const int R = Form1.PocetRiadkov, S = Form1.PocetStlpcov;
    // The goal's own shape comes first, as the inverse's key refuses a
    // matrix that is not square before it reads the grid.
    if (Ciel == TCiel::Inverzna && R != S) {
        Form1.Sprava(Ikona::Warning, Texty::InverznaNadpisOkna, Texty::InverznaLenStvorcova);
        return Ukaz(TKontrolaPostupu::Odmietni(std::string(Texty::InverznaLenStvorcova)));
    }
    // The last column is the right-hand side, so a system needs at least two columns; two of them
    // mean a single unknown.
    if (Ciel == TCiel::Sustava && S < 2) {
        Form1.Sprava(Ikona::Warning, T::NadpisOkna, T::SustavaBezPravejStrany);
        return Ukaz(TKontrolaPostupu::Odmietni(std::string(T::SustavaBezPravejStrany)));
    }
    TMatica precitana{};
    // The local matrix serves only to learn whether the grid can be read, so Form1.Matica stays as
    // it is. The check itself works with the fractions that CitajMaticu reads from the texts next.
    if (!Form1.NacitajMaticu(precitana, true))
        return Ukaz(TKontrolaPostupu::Odmietni(std::string(T::NecitatelnaMatica)));
    const auto A = CitajMaticu(Form1.TextyBloku(), R, S, Form1.Mod(), Form1.Oddelovac);
    if (const auto* veta = std::get_if<std::string>(&A)) return Ukaz(TKontrolaPostupu::Odmietni(*veta));
    return Ukaz(Postup.Zacni(Ciel, std::get<TMaticaZlomkov>(A), R, S, Form1.Mod()));
}

const TOdpovedKontroly& TKontrola::Skontroluj(const TTextyBloku& texty) {
    if (!Postup.Bezi()) return Ukaz(TKontrolaPostupu::Odmietni(std::string(T::Nezacata)));
    const int R = Postup.Riadkov(), S = Postup.Stlpcov();
    // The width is taken from the first row, and a block without rows counts as 0 by 0. Two rows
    // of four against a previous matrix of 3 by 4 are refused with both shapes named.
    const int r = static_cast<int>(texty.size()), s = texty.empty() ? 0 : static_cast<int>(texty.front().size());
    if (r != R || s != S) return Ukaz(TKontrolaPostupu::Odmietni(fmt::format(T::InyTvar, R, S, r, s)));
    // Mod comes from the check and not from Form1, so a change in the main window does not alter
    // how a check already begun reads its steps. The separator is the current one.
    const auto M = CitajMaticu(texty, R, S, Postup.Mod(), Form1.Oddelovac);
    if (const auto* veta = std::get_if<std::string>(&M)) return Ukaz(TKontrolaPostupu::Odmietni(*veta));
    return Ukaz(Postup.Skontroluj(std::get<TMaticaZlomkov>(M)));
}

const TOdpovedKontroly& TKontrola::SkontrolovatClick() {
    TTextyBloku texty(static_cast<std::size_t>(Mriezka.RowCount()));
    for (int r = 0; r < Mriezka.RowCount(); ++r)
        for (int c = 0; c < Mriezka.ColCount(); ++c)
            texty[static_cast<std::size_t>(r)].push_back(Mriezka.Cell(c, r));
    return Skontroluj(texty);
}

const TOdpovedKontroly& TKontrola::SkontrolujBlok(std::string_view text) {
    if (!Postup.Bezi()) return Ukaz(TKontrolaPostupu::Odmietni(std::string(T::Nezacata)));
    const int R = Postup.Riadkov(), S = Postup.Stlpcov();
    // The pair is the room available, not the shape required; a smaller block is left for
    // Skontroluj to refuse.
    const auto blok = CitajBlok(text, Form1.Oddelovac, {R, S});
    if (const auto* ch = std::get_if<TChybaBloku>(&blok))
        return Ukaz(TKontrolaPostupu::Odmietni(ChybaBloku(*ch, R, S)));
    return Skontroluj(std::get<TBlok>(blok).Riadky);
}

const TOdpovedKontroly& TKontrola::SpatClick() { return Ukaz(Postup.Spat()); }

bool TKontrola::VlozDoMriezky(std::string_view text, int riadok, int stlpec) {
    const int R = Mriezka.RowCount(), S = Mriezka.ColCount();
    // Only the cells from the target to the grid's lower right corner are free to take the block:
    // in a grid of 3 by 4, a paste at (1, 2) has room for 2 by 2. The whole block is parsed before
    // the first cell changes, so a refused paste leaves the grid untouched.
    const auto blok = CitajBlok(text, Form1.Oddelovac, {R - riadok, S - stlpec});
    if (const auto* ch = std::get_if<TChybaBloku>(&blok)) {
        Ukaz(TKontrolaPostupu::Odmietni(ChybaBloku(*ch, R, S, riadok, stlpec)));
        return false;
    }
    const auto& b = std::get<TBlok>(blok);
    for (int r = 0; r < b.PocetRiadkov(); ++r)
        for (int c = 0; c < b.PocetStlpcov(); ++c)
            Mriezka.ZmenText(stlpec + c, riadok + r,
                             b.Riadky[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // A successful paste does not pass through Ukaz, so the revision is raised here; Odpoved still
    // holds the previous answer.
    ++Revizia;
    return true;
}

std::string TKontrola::TextOdpovede() const {
    std::string text;
    for (const auto& v : Odpoved.Vety)
        text += (text.empty() ? "" : "\n") + v;
    return text;
}

TTextyBloku TKontrola::TextyPredchadzajucej() const {
    if (!Postup.Bezi()) return {};
    return Postup.TextyMatice(Postup.Predchadzajuca());
}

std::vector<std::string> TKontrola::PolozkyPriebehu() const {
    std::vector<std::string> out;
    for (const auto& e : Postup.AkoPostup().Kroky) {
        // The heading with the verdict and what it names first.
        std::string veta;
        for (std::size_t i = 1; i < e.Log.size() && i <= 2; ++i) {
            if (!veta.empty()) veta += ' ';
            veta += BezOdsadenia(e.Log[i]);
        }
        out.push_back(fmt::format(T::PolozkaPriebehu, e.Log.front(), veta));
    }
    return out;
}

bool TKontrola::Oznacena(int riadok, int stlpec) const {
    // Marked cells are stored as 1-based pairs, row first, so the cell at row 0, column 2 of
    // Mriezka is asked about as (1, 3).
    return std::find(Odpoved.Oznacene.begin(), Odpoved.Oznacene.end(), std::pair{riadok, stlpec}) !=
           Odpoved.Oznacene.end();
}

// The three renderings use the same AkoPostup that PolozkyPriebehu lists, so they follow the steps
// held by Postup and not unchecked texts in Mriezka.
std::string TKontrola::AkoText() const { return PostupAkoText(Postup.AkoPostup(), false); }
std::string TKontrola::AkoHtml() const { return PostupAkoHtml(Postup.AkoPostup(), false); }
std::string TKontrola::AkoLatex() const { return PostupAkoLatex(Postup.AkoPostup(), false); }

} // namespace zorvik
