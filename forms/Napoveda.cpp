#include "forms/Napoveda.h"

#include <algorithm>
#include <string_view>

#include "forms/Texty.h"
#include "zaklad/Text.h"

namespace zorvik {

namespace {

// Lower case of the letters the help texts can hold: ASCII, Latin-1 and the
// Latin Extended-A block (č, ď, ľ, ĺ, ň, ŕ, š, ť, ž ...).
char32_t MalePismeno(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x137 && c != 0x130) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    return c;
}

std::u32string MalymiPismenami(std::string_view s) {
    std::u32string z = NaZnaky(s);
    std::transform(z.begin(), z.end(), z.begin(), MalePismeno);
    return z;
}

} // namespace

Tform_napoveda::Tform_napoveda() { FormCreate(); }

void Tform_napoveda::FormCreate() {
    ComboBox1Items.clear();
    for (const auto& tema : TextyOkien::TemyNapovedy())
        ComboBox1Items.emplace_back(tema.Polozka);
    ItemIndex = 0;
    ComboBox1Change();
}

void Tform_napoveda::ComboBox1Change() {
    Lines.clear();
    Bold.clear();
    for (const auto& tema : TextyOkien::TemyNapovedy()) {
        const auto polozka = std::find(ComboBox1Items.begin(), ComboBox1Items.end(), tema.Polozka);
        if (polozka == ComboBox1Items.end() || polozka - ComboBox1Items.begin() != ItemIndex) continue;
        for (auto riadok : tema.Riadky)
            Lines.emplace_back(riadok);
        for (auto nadpis : tema.Nadpisy)
            ZvyrazniNadpis(std::string(nadpis));
        break;
    }
}

void Tform_napoveda::ZvyrazniNadpis(const std::string& heading) {
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += Lines[i];
    }
    const std::u32string cely = NaZnaky(text);
    const std::u32string hladany = MalymiPismenami(heading);
    if (hladany.empty()) return;
    const std::u32string maly = MalymiPismenami(text);
    const auto pozicia = maly.find(hladany);
    if (pozicia == std::u32string::npos) return;
    // What turns blue and bold is the text found in the view, in its own case.
    std::string najdeny;
    for (char32_t c : cely.substr(pozicia, hladany.size()))
        PridajZnak(najdeny, c);
    Bold.push_back(std::move(najdeny));
}

} // namespace zorvik
