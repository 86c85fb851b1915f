// The step report out of the window: plain text with aligned columns (for the
// clipboard and the driver), HTML for word processors and files, LaTeX with
// amsmath for a student's homework.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "postup/Postup.h"

namespace zorvik {

// The report in the order every rendering shows it: the lines of each step,
// its matrix, its note; what the exact procedure concludes where it parted;
// under headings of their own the report's continuation, step by step, and
// the conclusion in its frame.
struct TCastPostupu {
    enum class TDruh {
        Veta,       // a step-log line, as the log shows it (indented)
        BezZlomkov, // from here on the values are only rounded
        Matica,
        Poznamka, // where rounding changed the procedure
        Zaver,    // what the exact procedure concludes instead
        Nadpis,   // the heading of the report's own part: its continuation, its conclusion
        Riesenie, // the conclusion, in a frame of its own (Riesenie, not Text)
    };
    TDruh Druh;
    std::string_view Text;                 // not for a matrix or the conclusion
    const TTextyMatice* Matica = nullptr;  // for a matrix
    const TPolozkaPostupu* Krok = nullptr; // the step of a matrix; none for the exact result
    int Ciara = 0;
    bool KoniecKroku = false;             // the last part of a step
    const TZaverPostupu* Zaver = nullptr; // for the conclusion
};

// With zlomky, the fractions while they last; the parts point into p.
std::vector<TCastPostupu> CastiPostupu(const TPostup& p, bool zlomky);

// A fraction text too long to read in a matrix is cut: each long numerator or
// denominator keeps its first and last digits around an ellipsis. Shorter
// texts come back unchanged.
std::string SkratenyZlomok(std::string_view text, std::size_t najviac = 24);

// A log line without the blanks that indent a step in the list.
std::string_view BezOdsadenia(std::string_view s);

std::string PostupAkoText(const TPostup& p, bool zlomky);
std::string PostupAkoHtml(const TPostup& p, bool zlomky);
// A whole document that pdflatex compiles.
std::string PostupAkoLatex(const TPostup& p, bool zlomky);

} // namespace zorvik
