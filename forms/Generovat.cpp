#include "forms/Generovat.h"

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "forms/Texty.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

// A bound: an optional '-' and at least one decimal digit, nothing else, within
// the signed 16-bit range. So "-", "1-2", "+3", " 3" and "" are not bounds.
std::optional<int> Hranica(std::string_view text) {
    bool zaporna = false;
    if (!text.empty() && text.front() == '-') {
        zaporna = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long n = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
        if (n > 32768) return std::nullopt; // beyond either end; also stops an overflow
    }
    if (zaporna) n = -n;
    if (n < -32768 || n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

std::uint64_t ZHodin() {
    const auto t = std::chrono::system_clock::now().time_since_epoch().count();
    const auto s = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(t) ^ (static_cast<std::uint64_t>(s) << 1);
}

} // namespace

TgenerovatFrm::TgenerovatFrm(TForm1& form1) : Form1(form1) { FormCreate(); }

void TgenerovatFrm::FormCreate() {
    Edit1 = {std::string(TextyOkien::GenerovatEdit1), true, 4};
    Edit2 = {std::string(TextyOkien::GenerovatEdit2), true, 4};
}

void TgenerovatFrm::Edit1KeyPress(const TEdit* Sender, char32_t& Key) const {
    // The bounds are whole numbers: neither a separator nor a fraction's bar.
    if (Key == U',' || Key == U'.' || Key == U'/') {
        Key = 0;
        return;
    }
    Form1.StringGrid1KeyPress(Sender, Key);
}

void TgenerovatFrm::Button1Click() {
    const auto od = Hranica(Edit1.Text);
    if (!od) {
        Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::NespravneOd);
        Form1.DajFokus("generovatFrm.Edit1");
        return;
    }
    const auto po = Hranica(Edit2.Text);
    if (!po) {
        Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::NespravneDo);
        Form1.DajFokus("generovatFrm.Edit2");
        return;
    }

    std::uint64_t semienko;
    if (Seed) {
        semienko = *Seed;
        ++*Seed;
    } else {
        semienko = ZHodin();
    }
    std::mt19937_64 generator(semienko);

    if (*od > *po) {
        Form1.Sprava(Ikona::Warning, Texty::ChybaVstupu, TextyOkien::OdVacsieAkoDo);
        return;
    }

    // A grid that holds a complete valid matrix becomes the undo copy; any other
    // grid leaves the undo copy and the undo key as they were.
    if (Form1.NacitajMaticu(Form1.Zaloha, false)) {
        Form1.PotvrdZalohu();
    }

    std::uniform_int_distribution<int> hodnota(*od, *po);
    for (int r = 1; r <= Form1.PocetRiadkov; ++r)
        for (int c = 1; c <= Form1.PocetStlpcov; ++c)
            Form1.StringGrid1.SetCell(c - 1, r - 1, std::to_string(hodnota(generator)));
}

} // namespace zorvik
