// The engine tests' fixture: a routine over a matrix set from rows, with a sink
// that keeps the sentences of its steps; and the main window's model on the
// recorder, which watches its grid, for the handlers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Zapisovac.h"
#include "engine/Uprava.h"
#include "sentences/Vety.h"
#include "workspace/Form1.h"

namespace zorvik::testy_motora {

using Riadky = std::vector<std::vector<double>>;

// Keeps the log lines of every step and the steps' kinds.
struct ZapisVet : IKroky {
    std::vector<std::string> Riadky;
    std::vector<TDruhKroku> Druhy;
    void Krok(const TKrok& krok) override {
        Vety(krok, U',', Riadky);
        Druhy.push_back(krok.Druh);
    }
};

struct Motor : ::testing::Test {
    testy::Zapisovac Zaznam;
    TForm1 F{Zaznam};
    ZapisVet Zapis;
    TMatica M{};
    TUprava U{M, 1, 1, Rezim{}, Zapis};

    Motor() { Zaznam.SledovanaMriezka = &F.StringGrid1; }

    // The block of the routine's matrix and its counts, as if a grid had been read.
    void Nastav(const Riadky& riadky) {
        U.PocetRiadkov = static_cast<int>(riadky.size());
        U.PocetStlpcov = static_cast<int>(riadky.front().size());
        for (int r = 1; r <= U.PocetRiadkov; ++r)
            for (int c = 1; c <= U.PocetStlpcov; ++c)
                M(r, c) = riadky[r - 1][c - 1];
    }

    void Napis(const testy::Grid& riadky) { testy::NapisMaticu(F, riadky); }

    Riadky Blok() const {
        Riadky out(static_cast<std::size_t>(U.PocetRiadkov));
        for (int r = 1; r <= U.PocetRiadkov; ++r)
            for (int c = 1; c <= U.PocetStlpcov; ++c)
                out[r - 1].push_back(M(r, c));
        return out;
    }

    // The sentences of the routine's steps so far.
    const std::vector<std::string>& Log() const { return Zapis.Riadky; }
    // The main window's step log.
    const std::vector<std::string>& LogOkna() const { return F.ListBox1.Items(); }

    void ZapniZvysky(int p) {
        U.Mod = {true, p};
        F.CheckBox1.Checked = true;
        F.UpDown4.Position = p;
    }
};

} // namespace zorvik::testy_motora
