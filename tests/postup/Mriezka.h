// A block of texts straight into the main window's grid, the size set first:
// the report's tests start from matrices larger than typing is worth.
#pragma once

#include <string>
#include <vector>

#include "workspace/Form1.h"

namespace zorvik::testy {

inline void NastavMaticu(TForm1& f, const std::vector<std::vector<std::string>>& m) {
    const int R = static_cast<int>(m.size()), S = static_cast<int>(m[0].size());
    f.ZmenRozmer(R, S);
    f.PocetRiadkov = R;
    f.PocetStlpcov = S;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < S; ++c)
            f.StringGrid1.SetCell(c, r, m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

} // namespace zorvik::testy
