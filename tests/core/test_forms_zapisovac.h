// A recorder in place of the desktop for the tool windows' tests, and the whole
// program built on it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Aplikacia.h"
#include "workspace/Platforma.h"

namespace zorvik::testy {

// Every call that leaves the core, as one line each, in the order of the calls.
class Zapisovac : public IPlatforma {
public:
    std::vector<std::string> Udalosti;

    void MessageBox(Ikona icon, std::string_view caption, std::string_view text) override {
        const char* ikona = icon == Ikona::Warning ? "warning" : icon == Ikona::Information ? "information" : "error";
        Udalosti.push_back(std::string("box ") + ikona + " [" + std::string(caption) + "] [" + std::string(text) + "]");
    }
    void Beep() override { Udalosti.emplace_back("beep"); }
    void Focus(std::string_view control) override { Udalosti.push_back("focus " + std::string(control)); }
    void OpenUrl(std::string_view url) override { Udalosti.push_back("open " + std::string(url)); }
    void ProcessMessages() override {}
};

inline std::string Box(std::string_view caption, std::string_view text) {
    return "box warning [" + std::string(caption) + "] [" + std::string(text) + "]";
}
inline std::string Fokus(std::string_view control) { return "focus " + std::string(control); }

struct Program {
    Zapisovac Zapis;
    TAplikacia App{Zapis};
    TForm1& F1 = App.Form1;

    // Sets the matrix shape as the dimension spinners do, and types the rows'
    // texts into the grid.
    void Matica(std::initializer_list<std::initializer_list<const char*>> riadky) {
        const int r = static_cast<int>(riadky.size());
        const int c = static_cast<int>(riadky.begin()->size());
        Tvar(r, c);
        int i = 0;
        for (const auto& riadok : riadky) {
            int j = 0;
            for (const char* text : riadok)
                F1.StringGrid1.SetCell(j++, i, text);
            ++i;
        }
    }
    void Tvar(int r, int c) {
        F1.PocetRiadkov = r;
        F1.PocetStlpcov = c;
        F1.ZmenRozmer(r, c);
    }
    std::vector<std::vector<std::string>> Mriezka() const {
        std::vector<std::vector<std::string>> g;
        for (int r = 0; r < F1.PocetRiadkov; ++r) {
            g.emplace_back();
            for (int c = 0; c < F1.PocetStlpcov; ++c)
                g.back().push_back(F1.StringGrid1.Cell(c, r));
        }
        return g;
    }
};

} // namespace zorvik::testy
