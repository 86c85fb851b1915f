// The platform of the core's runs without windows or output (benchmarks, fuzz
// targets, tests that only look at the model): it shows nothing and counts
// the boxes it was asked to show.
#pragma once

#include "workspace/Platforma.h"

namespace zorvik {

class TTichaPlatforma final : public IPlatforma {
public:
    int Spravy = 0;
    void MessageBox(Ikona, std::string_view, std::string_view) override { ++Spravy; }
    void Beep() override {}
    void Focus(std::string_view) override {}
    void OpenUrl(std::string_view) override {}
    void ProcessMessages() override {}
};

} // namespace zorvik
