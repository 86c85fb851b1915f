// The About window's model: its only behaviour is the web link.
#pragma once

#include "workspace/Platforma.h"

namespace zorvik {

enum class FarbaOdkazu { Navy, Blue };

class TForm_vlastnosti {
public:
    explicit TForm_vlastnosti(IPlatforma& platforma);

    IPlatforma& Platforma;
    bool Visible = false;
    FarbaOdkazu Label9Color = FarbaOdkazu::Navy;

    void Label9Click();
    void Label9MouseEnter();
    void Label9MouseLeave();
};

} // namespace zorvik
