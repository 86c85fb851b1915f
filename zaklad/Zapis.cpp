/*
 * Turns a block of cell texts into tab-separated text, HTML, LaTeX or CSV, building each result
 * row by row in one string. HTML cells are escaped and CSV cells quoted where needed, while the
 * tab-separated form copies them as they are and so relies on cells without tabs or line breaks.
 * LaTeX leaves the form of a cell to the function passed in. The LaTeX and CSV writers judge the
 * column count by the first row.
 */
#include "zaklad/Zapis.h"

#include <string_view>

namespace zorvik {

namespace {

std::string HtmlBunka(const std::string& s) { return "<td>" + HtmlText(s) + "</td>"; }

} // namespace

// Only the comma is rewritten; other characters special to LaTeX pass through, so this suits
// number texts.
std::string LatexHodnota(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ',')
            out += "{,}";
        else
            out += c;
    }
    return out;
}

std::string HtmlText(std::string_view s) {
    std::string out;
    // One pass over the input means that the ampersand of an entity just written is not escaped
    // again.
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string ZapisText(const TTextyBloku& texty) {
    std::string out;
    for (const auto& riadok : texty) {
        for (std::size_t c = 0; c < riadok.size(); ++c) {
            if (c > 0) out += '\t';
            out += riadok[c];
        }
        out += '\n';
    }
    return out;
}

std::string ZapisHtml(const TTextyBloku& texty) {
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const auto& riadok : texty) {
        out += "<tr>";
        for (const auto& s : riadok)
            out += HtmlBunka(s);
        out += "</tr>\n";
    }
    return out + "</table></body></html>\n";
}

std::string ZapisLatex(const TTextyBloku& texty, int ciara, std::string (*bunka)(const std::string&)) {
    const std::size_t stlpcov = texty.empty() ? 0 : texty.front().size();
    std::string out;
    // The bar stands before its column: three columns with ciara 3 give rr|r.
    if (ciara > 0 && static_cast<std::size_t>(ciara) <= stlpcov) {
        out = "\\left[\\begin{array}{";
        for (std::size_t c = 1; c <= stlpcov; ++c) {
            if (c == static_cast<std::size_t>(ciara)) out += '|';
            out += 'r';
        }
        out += "}\n";
    } else {
        out = "\\begin{bmatrix}\n";
        // Clearing an out-of-range bar, such as 5 with four columns, makes the closing line below
        // match this opening.
        ciara = 0;
    }
    for (std::size_t r = 0; r < texty.size(); ++r) {
        out += "  ";
        for (std::size_t c = 0; c < texty[r].size(); ++c) {
            if (c > 0) out += " & ";
            out += bunka(texty[r][c]);
        }
        out += r + 1 < texty.size() ? " \\\\\n" : "\n";
    }
    out += ciara > 0 ? "\\end{array}\\right]\n" : "\\end{bmatrix}\n";
    return out;
}

std::string ZapisCsv(const TTextyBloku& texty, char32_t separator) {
    const char oddelovac = separator == U',' ? ';' : ',';
    // A file of one column has no ';' to tell a reader that ',' is the
    // decimal separator and not the one between values: there it is quoted.
    const bool jedenStlpec = !texty.empty() && texty.front().size() == 1;
    std::string specialne = std::string("\"\r\n") + oddelovac;
    // With a decimal comma, 1,5 stays bare among several columns but is quoted when it is the only
    // column.
    if (jedenStlpec && oddelovac == ';') specialne += ',';
    std::string out;
    for (const auto& riadok : texty) {
        for (std::size_t c = 0; c < riadok.size(); ++c) {
            if (c > 0) out += oddelovac;
            const std::string& s = riadok[c];
            if (s.find_first_of(specialne) == std::string::npos) {
                out += s;
                continue;
            }
            out += '"';
            for (char ch : s) {
                // A quote inside a quoted value is doubled, so a"b becomes "a""b".
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace zorvik
