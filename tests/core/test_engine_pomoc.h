// The engine tests' fixtures: a routine over a matrix set from rows, with a
// sink that keeps the sentences of its steps; and the main window's model on
// the recorder, which watches its grid, for the handlers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "TestRecorder.h"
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

// A routine over a matrix of its own: no window in sight.
struct Motor : ::testing::Test {
    ZapisVet Zapis;
    TMatica M{};
    std::optional<TUprava<TRealna>> Realna;
    std::optional<TUprava<TZvyskova>> Zvyskova;

    // The block of the routine's matrix, as if a grid had been read, and a
    // new routine over it (of the residues modulo p, when p is given).
    void Nastav(const Riadky& riadky, int p = 0) {
        const int R = static_cast<int>(riadky.size()), S = static_cast<int>(riadky.front().size());
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S; ++c)
                M(r, c) = riadky[r - 1][c - 1];
        Realna.emplace(M, R, S, TRealna{}, Zapis);
        if (p) Zvyskova.emplace(M, R, S, TZvyskova{p}, Zapis);
    }
    TUprava<TRealna>& U() { return *Realna; }
    TUprava<TZvyskova>& Uz() { return *Zvyskova; }

    Riadky Blok() const {
        Riadky out(static_cast<std::size_t>(Realna->Riadkov()));
        for (int r = 1; r <= Realna->Riadkov(); ++r)
            for (int c = 1; c <= Realna->Stlpcov(); ++c)
                out[r - 1].push_back(M(r, c));
        return out;
    }

    // The sentences of the routine's steps so far.
    const std::vector<std::string>& Log() const { return Zapis.Riadky; }
};

// The main window's model on the recorder, which watches its grid: the
// handlers around the routines.
struct Okno : ::testing::Test {
    testy::TestRecorder Zaznam;
    TForm1 F{Zaznam};

    Okno() { Zaznam.SledovanaMriezka = &F.StringGrid1; }
    void Napis(const testy::Grid& riadky) { testy::NapisMaticu(F, riadky); }
    // The main window's step log.
    const std::vector<std::string>& LogOkna() const { return F.ListBox1.Items(); }
};

} // namespace zorvik::testy_motora
