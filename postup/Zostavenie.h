// The step report built from what the sink kept: the exact values of the texts
// the operations read, the exact replay of their steps, and the report's
// entries. It is the only part of the report that needs exact arithmetic.
#pragma once

#include <vector>

#include "postup/Postup.h"
#include "postup/Zber.h"
#include "zaklad/Zlomok.h"

namespace zorvik {

// The exact values of what one kept step read (nothing for residues).
struct TPresneUdaje {
    std::vector<TZlomok> Start; // the block the operation read, row by row
    std::vector<TZlomok> A, B;  // a two-matrix operation's operands
    TZlomok Cislo;              // the user's k or X
};

// Per step kept, in the sink's order.
std::vector<TPresneUdaje> PresneUdaje(const TZberPostupu& zber);

// The report of what the step log shows now.
TPostup ZostavPostup(const TZberPostupu& zber);

} // namespace zorvik
