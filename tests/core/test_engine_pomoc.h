// The engine tests' fixture: the main window's model on the recorder, which
// watches its grid, and a matrix set from rows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Zapisovac.h"
#include "workspace/Form1.h"

namespace zorvik::testy_motora {

using Riadky = std::vector<std::vector<double>>;

struct Motor : ::testing::Test {
    testy::Zapisovac Zaznam;
    TForm1 F{Zaznam};

    Motor() { Zaznam.SledovanaMriezka = &F.StringGrid1; }

    // The block of Matica and the counts, as if the grid had been read.
    void Nastav(const Riadky& riadky) {
        F.PocetRiadkov = static_cast<int>(riadky.size());
        F.PocetStlpcov = static_cast<int>(riadky.front().size());
        for (int r = 1; r <= F.PocetRiadkov; ++r)
            for (int c = 1; c <= F.PocetStlpcov; ++c)
                F.Matica(r, c) = riadky[r - 1][c - 1];
    }

    void Napis(const testy::Grid& riadky) { testy::NapisMaticu(F, riadky); }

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
