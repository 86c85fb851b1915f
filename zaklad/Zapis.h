// Writing a block of grid texts for the outside: the tab-separated lines and
// the HTML table that spreadsheets paste as a block, LaTeX, and CSV.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

using TTextyBloku = std::vector<std::vector<std::string>>;

// The text with HTML's four special characters escaped, for element content
// and quoted attribute values alike.
std::string HtmlText(std::string_view s);
// One line per row, the values separated by tabs, every line ended by "\n".
std::string ZapisText(const TTextyBloku& texty);
// A whole HTML document holding one table, UTF-8.
std::string ZapisHtml(const TTextyBloku& texty);
// A grid value in LaTeX: the decimal comma written {,}, so that LaTeX sets no
// space after it.
std::string LatexHodnota(const std::string& s);
// A bmatrix; with a bar before column `ciara` (1-based, 0 for none) an array
// in brackets. Each value is written by `bunka`.
std::string ZapisLatex(const TTextyBloku& texty, int ciara, std::string (*bunka)(const std::string&) = LatexHodnota);
// CSV as a spreadsheet of the same locale writes it: ';' between values when
// the decimal separator is ',' and ',' otherwise, RFC 4180 quotes where a
// value needs them (in a single column also around a decimal comma, which
// would otherwise read as two values), CRLF after every record, UTF-8 without
// a byte order mark.
std::string ZapisCsv(const TTextyBloku& texty, char32_t separator);

} // namespace zorvik
