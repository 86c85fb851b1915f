// The engine tests' fixture: the main window's model on a recorder, and a
// matrix set from rows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/Form1.h"
#include "workspace/Platforma.h"

namespace zorvik::testy_motora {

// Every call that leaves the core, one line each, in order. At ProcessMessages
// it notes what the grid showed then, so that a test can tell what was drawn
// before and what after.
class Zaznamnik : public IPlatforma {
public:
    std::vector<std::string> Udalosti;
    const TStringGrid* Mriezka = nullptr;
    std::vector<std::string> TextyPriSpracovani;
    std::size_t CiaryPriSpracovani = 0;

    void MessageBox(Ikona icon, std::string_view caption, std::string_view text) override {
        const char* ikona = icon == Ikona::Warning ? "warning" : icon == Ikona::Information ? "information" : "error";
        Udalosti.push_back(std::string("box ") + ikona + " [" + std::string(caption) + "] [" + std::string(text) + "]");
    }
    void Beep() override { Udalosti.emplace_back("beep"); }
    void Focus(std::string_view control) override { Udalosti.push_back("focus " + std::string(control)); }
    void OpenUrl(std::string_view url) override { Udalosti.push_back("open " + std::string(url)); }
    void ProcessMessages() override {
        Udalosti.emplace_back("process");
        if (!Mriezka) return;
        TextyPriSpracovani.clear();
        for (int r = 0; r < Mriezka->RowCount(); ++r)
            for (int c = 0; c < Mriezka->ColCount(); ++c)
                TextyPriSpracovani.push_back(Mriezka->Cell(c, r));
        CiaryPriSpracovani = Mriezka->Lines().size();
    }
};

using Riadky = std::vector<std::vector<double>>;

struct Motor : ::testing::Test {
    Zaznamnik Zaznam;
    TForm1 F{Zaznam};

    Motor() { Zaznam.Mriezka = &F.StringGrid1; }

    // The block of Matica and the counts, as if the grid had been read.
    void Nastav(const Riadky& riadky) {
        F.PocetRiadkov = static_cast<int>(riadky.size());
        F.PocetStlpcov = static_cast<int>(riadky.front().size());
        for (int r = 1; r <= F.PocetRiadkov; ++r)
            for (int c = 1; c <= F.PocetStlpcov; ++c)
                F.Matica(r, c) = riadky[r - 1][c - 1];
    }

    // The grid texts and its shape, as the user leaves them before a key.
    void Napis(const std::vector<std::vector<std::string>>& riadky) {
        F.PocetRiadkov = static_cast<int>(riadky.size());
        F.PocetStlpcov = static_cast<int>(riadky.front().size());
        F.ZmenRozmer(F.PocetRiadkov, F.PocetStlpcov);
        for (int r = 0; r < F.PocetRiadkov; ++r)
            for (int c = 0; c < F.PocetStlpcov; ++c)
                F.StringGrid1.SetCell(c, r, riadky[r][c]);
    }

    Riadky Blok() const {
        Riadky out(static_cast<std::size_t>(F.PocetRiadkov));
        for (int r = 1; r <= F.PocetRiadkov; ++r)
            for (int c = 1; c <= F.PocetStlpcov; ++c)
                out[r - 1].push_back(F.Matica(r, c));
        return out;
    }

    const std::vector<std::string>& Log() const { return F.ListBox1.Items(); }

    void ZapniZvysky(int p) {
        F.CheckBox1.Checked = true;
        F.UpDown4.Position = p;
    }
};

} // namespace zorvik::testy_motora
