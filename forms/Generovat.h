// The generator window's model: fills the main window's grid with random integers.
#pragma once

#include <cstdint>
#include <optional>

#include "workspace/Form1.h"

namespace zorvik {

class TgenerovatFrm {
public:
    explicit TgenerovatFrm(TForm1& form1);

    TForm1& Form1;
    bool Visible = false;

    TEdit Edit1; // lower bound
    TEdit Edit2; // upper bound

    // When set, each generation seeds from this value and then increments it,
    // instead of seeding from the clock; the driver's "seed" uses it.
    std::optional<std::uint64_t> Seed;

    void FormCreate();
    void Button1Click();
    void Edit1KeyPress(const TEdit* Sender, char32_t& Key) const;
};

} // namespace zorvik
