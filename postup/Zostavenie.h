// The step report built from what the sink kept: for every operation the
// entries of its steps, and in real mode the same operation run again over
// exact rationals beside the program's reals (TSledovana): the fractions of
// every step while the two runs agree, and a note at the first decision that
// comes out otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "postup/Postup.h"
#include "postup/Zber.h"

namespace zorvik {

// The report of the steps kept.
TPostup ZostavPostup(const TZberPostupu& zber, char32_t separator);

// The report, kept between calls: a step that only adds an operation to the
// log (the tool window's operations one by one) builds that operation alone.
class TZostavovac {
public:
    const TPostup& Postup(const TZberPostupu& zber, char32_t separator);
    // The first entry that the last call added; the entries before it are
    // those of before, in place. 0 when the report was built anew.
    std::size_t PridaneOd() const { return Od; }

private:
    TPostup P;
    std::size_t Od = 0;
    std::uint64_t Zaciatky = ~std::uint64_t{0};
    std::size_t Zaznamov = 0;
    char32_t Oddelovac = 0;
};

} // namespace zorvik
