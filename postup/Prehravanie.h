// The exact replay: the steps of an operation done again in rational
// arithmetic, from the exact values of what it read. The multipliers come
// from the exact matrix at the same pivots; the divisors of the row
// simplification are the decimals the log prints. Each decision the rounded
// procedure took (an entry zero or not, a pivot +-1 or not, a rank) is taken
// again on the exact values; at the first one that comes out otherwise the
// replay says why, stops giving fractions, and goes on by the exact values
// alone to tell what the exact procedure concludes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "postup/Postup.h"
#include "postup/Zber.h"
#include "postup/Zostavenie.h"
#include "zaklad/Zlomok.h"

namespace zorvik {

// An exact matrix in the layout of TMatica: 7 x 16, indexed from 1.
class TPresnaMatica {
public:
    TPresnaMatica() : Prvky(static_cast<std::size_t>(MaxRiadkov * MaxStlpcov)) {}
    TZlomok& operator()(int r, int c) { return Prvky[Index(r, c)]; }
    const TZlomok& operator()(int r, int c) const { return Prvky[Index(r, c)]; }

private:
    static std::size_t Index(int r, int c) { return static_cast<std::size_t>((r - 1) * MaxStlpcov + (c - 1)); }
    std::vector<TZlomok> Prvky;
};

struct TPrehravanie {
    // Per step kept: the exact matrix after it as fraction texts (an index
    // into Snimky, -1 for none), while the replay agrees. The steps that change
    // nothing share the picture of the step before.
    std::vector<int> Zlomky;
    std::vector<TTextyMatice> Snimky;
    // Per step kept: its multiplier, divisor or determinant, exactly.
    std::vector<std::optional<TZlomok>> Cisla;
    // Per step kept: where rounding changed the procedure.
    std::vector<std::optional<std::string>> Poznamky;
    // What the exact procedure concludes instead, once they have parted.
    std::optional<std::string> Presne;
    std::optional<TPresnaMatica> PresnaMatica;
    int PresneRiadkov = 0, PresneStlpcov = 0, PresnaCiara = 0;
};

// udaje: the exact values of what each kept step read (PresneUdaje).
TPrehravanie Prehraj(const std::vector<TZaznamKroku>& kroky, const std::vector<TPresneUdaje>& udaje,
                     char32_t separator);

} // namespace zorvik
