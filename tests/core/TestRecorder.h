// The core tests' desktop: a recorder of every call that leaves the core, and
// the whole program built on it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Aplikacia.h"
#include "workspace/Form1.h"
#include "workspace/Ovladace.h"
#include "workspace/Platforma.h"

namespace zorvik::testy {

inline const char* NazovIkony(Ikona icon) {
    return icon == Ikona::Warning ? "warning" : icon == Ikona::Information ? "information" : "error";
}

// The lines the recorder writes, for the tests' expectations.
inline std::string Box(Ikona icon, std::string_view caption, std::string_view text) {
    return std::string("box ") + NazovIkony(icon) + " [" + std::string(caption) + "] [" + std::string(text) + "]";
}
inline std::string Box(std::string_view caption, std::string_view text) { return Box(Ikona::Warning, caption, text); }
inline std::string Fokus(std::string_view control) { return "focus " + std::string(control); }

// Every call that leaves the core, one line each, in the order of the calls.
// With a grid to watch, it notes at ProcessMessages what the grid showed then,
// so that a test can tell what was drawn before and what after.
class TestRecorder : public IPlatforma {
public:
    std::vector<std::string> Udalosti;
    const TStringGrid* SledovanaMriezka = nullptr;
    std::vector<std::string> TextyPriSpracovani; // row by row
    std::size_t CiaryPriSpracovani = 0;

    void MessageBox(Ikona icon, std::string_view caption, std::string_view text) override {
        Udalosti.push_back(Box(icon, caption, text));
    }
    void Beep() override { Udalosti.emplace_back("beep"); }
    void Focus(std::string_view control) override { Udalosti.push_back(Fokus(control)); }
    void OpenUrl(std::string_view url) override { Udalosti.push_back("open " + std::string(url)); }
    void ProcessMessages() override {
        Udalosti.emplace_back("process");
        if (!SledovanaMriezka) return;
        TextyPriSpracovani.clear();
        for (int r = 0; r < SledovanaMriezka->RowCount(); ++r)
            for (int c = 0; c < SledovanaMriezka->ColCount(); ++c)
                TextyPriSpracovani.push_back(SledovanaMriezka->Cell(c, r));
        CiaryPriSpracovani = SledovanaMriezka->Lines().size();
    }

    int Pipnutia() const { return static_cast<int>(std::count(Udalosti.begin(), Udalosti.end(), "beep")); }
    std::vector<std::string> Boxy() const {
        std::vector<std::string> boxy;
        for (const auto& u : Udalosti)
            if (u.rfind("box ", 0) == 0) boxy.push_back(u);
        return boxy;
    }
};

using Grid = std::vector<std::vector<std::string>>;

// Sets the matrix shape as the dimension spinners do.
inline void NastavTvar(TForm1& f, int r, int c) {
    f.PocetRiadkov = r;
    f.PocetStlpcov = c;
    f.ZmenRozmer(r, c);
}

// The grid texts and its shape, as the user leaves them before a key.
inline void NapisMaticu(TForm1& f, const Grid& riadky) {
    NastavTvar(f, static_cast<int>(riadky.size()), static_cast<int>(riadky.front().size()));
    for (int r = 0; r < f.PocetRiadkov; ++r)
        for (int c = 0; c < f.PocetStlpcov; ++c)
            f.StringGrid1.SetCell(c, r, riadky[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

struct Program {
    TestRecorder Zapis;
    TAplikacia App{Zapis};
    TForm1& F1 = App.Form1;

    void Matica(const Grid& riadky) { NapisMaticu(F1, riadky); }
    void Tvar(int r, int c) { NastavTvar(F1, r, c); }
    Grid Mriezka() const {
        Grid g;
        for (int r = 0; r < F1.PocetRiadkov; ++r) {
            g.emplace_back();
            for (int c = 0; c < F1.PocetStlpcov; ++c)
                g.back().push_back(F1.StringGrid1.Cell(c, r));
        }
        return g;
    }
};

} // namespace zorvik::testy
