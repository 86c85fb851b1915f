// The step report out of the window: plain text with aligned columns (for the
// clipboard and the driver), HTML for word processors and files, LaTeX with
// amsmath for a student's homework.
#pragma once

#include <string>

#include "postup/Postup.h"

namespace zorvik {

std::string PostupAkoText(const TPostup& p, bool zlomky);
std::string PostupAkoHtml(const TPostup& p, bool zlomky);
// A whole document that pdflatex compiles.
std::string PostupAkoLatex(const TPostup& p, bool zlomky);

} // namespace zorvik
