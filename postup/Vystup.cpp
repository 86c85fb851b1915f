#include "postup/Vystup.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "postup/Texty.h"
#include "zaklad/Text.h"
#include "zaklad/Zapis.h"

namespace zorvik {

namespace T = TextyPostupu;

namespace {

// "1234…789" for a run of digits longer than 9.
std::string SkratCislice(std::string_view s) {
    constexpr std::size_t Zaciatok = 4, Koniec = 3;
    if (s.size() <= Zaciatok + Koniec + 2) return std::string(s);
    std::string out(s.substr(0, Zaciatok));
    out += "…";
    out += s.substr(s.size() - Koniec);
    return out;
}

} // namespace

std::string SkratenyZlomok(std::string_view text, std::size_t najviac) {
    if (text.size() <= najviac) return std::string(text);
    std::string out;
    if (text.starts_with('-')) {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t lomka = text.find('/');
    out += SkratCislice(text.substr(0, lomka));
    if (lomka != std::string_view::npos) {
        out += '/';
        out += SkratCislice(text.substr(lomka + 1));
    }
    return out;
}

namespace {

bool Obsahuje(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// ---- plain text -----------------------------------------------------------------

void MaticaText(std::string& out, const TTextyMatice& m, int ciara, const std::vector<int>& zmenene) {
    if (m.empty()) return;
    const std::size_t S = m.front().size();
    std::vector<std::size_t> sirka(S, 1);
    for (const auto& riadok : m)
        for (std::size_t c = 0; c < S; ++c)
            sirka[c] = std::max(sirka[c], PocetZnakov(SkratenyZlomok(riadok[c])));
    for (std::size_t r = 0; r < m.size(); ++r) {
        out += "  [";
        for (std::size_t c = 0; c < S; ++c) {
            if (ciara > 0 && c == static_cast<std::size_t>(ciara)) out += " |";
            const std::string text = SkratenyZlomok(m[r][c]);
            out += ' ';
            out.append(sirka[c] - PocetZnakov(text), ' ');
            out += text;
        }
        out += " ]";
        if (Obsahuje(zmenene, static_cast<int>(r + 1))) out += " <";
        out += '\n';
    }
}

// ---- HTML -------------------------------------------------------------------------

// A narrow cell of the bracket on one side: its vertical stroke, and the
// ticks at the top and the bottom.
std::string Zatvorka(bool lava, std::size_t r, std::size_t riadkov) {
    std::string styl = lava ? "border-left:2px solid black" : "border-right:2px solid black";
    if (r == 0) styl += ";border-top:2px solid black";
    if (r + 1 == riadkov) styl += ";border-bottom:2px solid black";
    return "<td width=\"5\" style=\"" + styl + ";padding:0\">&nbsp;</td>";
}

void MaticaHtml(std::string& out, const TTextyMatice& m, const TPolozkaPostupu* e, int ciara) {
    if (m.empty()) return;
    out += "<table cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse;margin:4px 0 10px "
           "12px\">\n";
    for (std::size_t r = 0; r < m.size(); ++r) {
        const int R = static_cast<int>(r + 1);
        const bool zmeneny = e && Obsahuje(e->ZmeneneRiadky, R);
        out += "<tr>" + Zatvorka(true, r, m.size());
        for (std::size_t c = 0; c < m[r].size(); ++c) {
            const int C = static_cast<int>(c + 1);
            // A number is never wrapped inside its cell: a fraction broken over
            // two lines reads as another number.
            std::string styl = "padding:2px 8px;text-align:right;font-family:monospace;white-space:nowrap";
            if (ciara > 0 && C == ciara + 1) styl += ";border-left:1px solid black";
            if (zmeneny || (e && Obsahuje(e->ZmeneneStlpce, C))) styl += ";background-color:#fff3c4";
            const bool pivot = e && e->PivotRiadok == R && e->PivotStlpec == C;
            if (pivot) styl += ";font-weight:bold;color:#c00000";
            const std::string skrateny = SkratenyZlomok(m[r][c]);
            out += "<td align=\"right\" style=\"" + styl + "\">";
            if (skrateny != m[r][c])
                out += "<span title=\"" + HtmlText(m[r][c]) + "\">" + HtmlText(skrateny) + "</span>";
            else
                out += HtmlText(skrateny);
            out += "</td>";
        }
        out += Zatvorka(false, r, m.size()) + "</tr>\n";
    }
    out += "</table>\n";
}

// ---- LaTeX ------------------------------------------------------------------------

std::string Latex(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '%':
        case '$':
        case '&':
        case '#':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += c;
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        // Slovak babel makes the quote a shorthand.
        case '"':
            out += "\\textquotedbl{}";
            break;
        default:
            out += c;
        }
    }
    return out;
}

constexpr std::string_view Vypustka = "…";

bool Cislica(char c) { return c >= '0' && c <= '9'; }

// The end of the run of digits from i; a shortened number's ellipsis between
// digits belongs to the run.
std::size_t Cislice(std::string_view s, std::size_t i) {
    const std::size_t zaciatok = i;
    while (i < s.size()) {
        if (Cislica(s[i]))
            ++i;
        else if (i > zaciatok && s.substr(i).starts_with(Vypustka) && i + Vypustka.size() < s.size() &&
                 Cislica(s[i + Vypustka.size()]))
            i += Vypustka.size();
        else
            break;
    }
    return i;
}

// The length of the number that s begins with, as the grid and the report
// write one: a sign, digits, a decimal part after either separator, an
// exponent, a denominator. 0 when s begins with none.
std::size_t DlzkaCisla(std::string_view s) {
    std::size_t i = s.starts_with('-') ? 1 : 0;
    const std::size_t zaciatok = i;
    i = Cislice(s, i);
    if (i == zaciatok) return 0;
    if (i + 1 < s.size() && (s[i] == ',' || s[i] == '.') && Cislica(s[i + 1])) i = Cislice(s, i + 1);
    if (i < s.size() && s[i] == 'E') {
        const std::size_t e = i + 1 < s.size() && (s[i + 1] == '-' || s[i + 1] == '+') ? i + 2 : i + 1;
        if (e < s.size() && Cislica(s[e])) i = Cislice(s, e);
    }
    if (i + 1 < s.size() && s[i] == '/' && Cislica(s[i + 1])) i = Cislice(s, i + 1);
    return i;
}

// "-7/3" as -\frac{7}{3}, in math mode; a decimal comma as {,}, so that no
// space follows it; the exponent's E upright. A long fraction is shortened
// as the matrices show it.
std::string CisloLatex(std::string_view text) {
    const std::string s = SkratenyZlomok(text);
    std::string out;
    std::string_view v = s;
    if (v.starts_with('-')) {
        out += '-';
        v.remove_prefix(1);
    }
    const auto cast = [](std::string_view x) {
        std::string r;
        for (std::size_t i = 0; i < x.size();) {
            if (x.substr(i).starts_with(Vypustka)) {
                r += "\\ldots ";
                i += Vypustka.size();
            } else if (x[i] == ',') {
                r += "{,}";
                ++i;
            } else if (x[i] == 'E') {
                r += "\\mathrm{E}";
                ++i;
            } else {
                r += x[i++];
            }
        }
        return r;
    };
    const std::size_t lomka = v.find('/');
    if (lomka == std::string_view::npos) return out + cast(v);
    return out + "\\frac{" + cast(v.substr(0, lomka)) + "}{" + cast(v.substr(lomka + 1)) + "}";
}

std::string BunkaLatex(const std::string& text) { return CisloLatex(text); }

bool Pismeno(char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

// A sentence or a note: its signed numbers and fractions are set as
// mathematics, so that a minus is a minus and not a hyphen and a fraction
// stands as one; the other numbers read the same as text.
std::string VetaLatex(std::string_view s) {
    std::string out;
    std::size_t text = 0;
    for (std::size_t i = 0; i < s.size();) {
        // A number begins a word (the bytes of a letter beyond ASCII are >= 0x80).
        const std::size_t n = i == 0 || !Pismeno(s[i - 1]) ? DlzkaCisla(s.substr(i)) : 0;
        if (n == 0) {
            ++i;
            continue;
        }
        const std::string_view cislo = s.substr(i, n);
        if (cislo.starts_with('-') || cislo.find_first_of("/E") != std::string_view::npos) {
            out += Latex(s.substr(text, i - text));
            out += '$';
            out += CisloLatex(cislo);
            out += '$';
            text = i + n;
        }
        i += n;
    }
    return out + Latex(s.substr(text));
}

// A line of the conclusion. A formula ("x₁ = 1 - 2·t₁, x₃ = 1", "x = (1, 0) +
// t₁·(2, 1)") is set as mathematics whole: the subscript digits of the
// unknowns and parameters, the dot of a product, fractions, a power. In a
// sentence only those symbols are mathematics.
std::string ZaverLatex(std::string_view s) {
    static constexpr std::string_view Index = "\xE2\x82", Bodka = "\xC2\xB7";
    const auto symbol = [&](std::size_t i, std::string& out) -> std::size_t {
        if ((s[i] == 'x' || s[i] == 't') && s.substr(i + 1).starts_with(Index)) {
            std::string cislice;
            std::size_t j = i + 1;
            while (s.substr(j).starts_with(Index) && j + 2 < s.size()) {
                cislice += static_cast<char>('0' + (static_cast<unsigned char>(s[j + 2]) - 0x80));
                j += 3;
            }
            out += std::string(1, s[i]) + "_{" + cislice + "}";
            return j;
        }
        if (s.substr(i).starts_with(Bodka)) {
            out += "\\cdot ";
            return i + Bodka.size();
        }
        if (s[i] == '^') {
            std::size_t j = i + 1;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            out += "^{" + std::string(s.substr(i + 1, j - i - 1)) + "}";
            return j;
        }
        return i;
    };
    if (s.starts_with("x =") || (s.starts_with("x") && s.substr(1).starts_with(Index))) {
        std::string out = "$";
        int zatvorky = 0;
        for (std::size_t i = 0; i < s.size();) {
            if (const std::size_t j = symbol(i, out); j != i) {
                i = j;
            } else if (std::isdigit(static_cast<unsigned char>(s[i]))) {
                std::size_t j = i;
                while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '/'))
                    ++j;
                out += CisloLatex(s.substr(i, j - i));
                i = j;
            } else if (s[i] == ',' && zatvorky == 0) {
                // Between equations.
                out += ",\\quad ";
                i += s.substr(i + 1).starts_with(' ') ? 2 : 1;
            } else {
                zatvorky += s[i] == '(' ? 1 : s[i] == ')' ? -1 : 0;
                out += s[i++];
            }
        }
        return out + "$";
    }
    std::string out;
    std::size_t text = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::string matematika;
        if (const std::size_t j = symbol(i, matematika); j != i) {
            out += VetaLatex(s.substr(text, i - text)) + "$" + matematika + "$";
            text = i = j;
        } else {
            ++i;
        }
    }
    return out + VetaLatex(s.substr(text));
}

bool MaZlomok(const TTextyMatice& m) {
    return std::any_of(m.begin(), m.end(), [](const auto& riadok) {
        return std::any_of(riadok.begin(), riadok.end(), [](const std::string& t) { return t.find('/') != t.npos; });
    });
}

// ---- the width of a matrix in the document

// The line of the document: A4 less the margins of 25 mm, in points.
constexpr double SirkaRiadku = 455.0;
// A matrix that would be set smaller than this to fit the line is broken in
// two parts instead, one below the other.
constexpr double NajmensiaMierka = 0.75;

// The width in points of a number as CisloLatex sets it at 11 points; a
// fraction's numerator and denominator are set at 8.
double SirkaCisla(std::string_view s) {
    double minus = 0;
    if (s.starts_with('-')) {
        minus = 8.6;
        s.remove_prefix(1);
    }
    const auto sirka = [](std::string_view x) {
        double w = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x.substr(i).starts_with(Vypustka)) {
                w += 13.0;
                i += Vypustka.size() - 1;
            } else {
                w += x[i] == ',' || x[i] == '.' ? 3.1 : x[i] == 'E' ? 7.5 : 5.5;
            }
        }
        return w;
    };
    const std::size_t lomka = s.find('/');
    if (lomka == std::string_view::npos) return minus + sirka(s);
    return minus + 2.4 + std::max(sirka(s.substr(0, lomka)), sirka(s.substr(lomka + 1))) * 8.0 / 11.0;
}

// Columns od..po-1, each with the space on either side, and the brackets.
double SirkaStlpcov(const TTextyMatice& m, std::size_t od, std::size_t po) {
    double w = 2 * 8.0;
    for (std::size_t c = od; c < po; ++c) {
        double stlpec = 0;
        for (const auto& riadok : m)
            stlpec = std::max(stlpec, SirkaCisla(SkratenyZlomok(riadok[c])));
        w += stlpec + 2 * 5.0;
    }
    return w;
}

// Columns od..po-1 as an array between the delimiters lava and prava.
std::string CastMaticeLatex(const TTextyMatice& m, std::size_t od, std::size_t po, std::string_view lava,
                            std::string_view prava) {
    std::string out = "\\left" + std::string(lava) + "\\begin{array}{" + std::string(po - od, 'r') + "}\n";
    for (std::size_t r = 0; r < m.size(); ++r) {
        out += "  ";
        for (std::size_t c = od; c < po; ++c) {
            if (c > od) out += " & ";
            out += CisloLatex(m[r][c]);
        }
        out += r + 1 < m.size() ? " \\\\\n" : "\n";
    }
    return out + "\\end{array}\\right" + std::string(prava);
}

// The grid's LaTeX matrix, whose bar stands before a column where the
// report's stands after one, with the report's numbers; rows of fractions
// wider apart, so that a denominator never touches the numerator below it.
// A matrix too wide for the line even when set smaller is broken at its bar
// (or in the middle): the first part open on the right, the second below it,
// open on the left and flush right, as a long formula is broken.
void MaticaLatex(std::string& out, const TTextyMatice& m, int ciara) {
    if (m.empty()) return;
    out += "\\[\\matica{";
    if (MaZlomok(m)) out += "\\renewcommand{\\arraystretch}{1.6}";
    out += '\n';
    const std::size_t S = m.front().size();
    if (S < 2 || SirkaStlpcov(m, 0, S) * NajmensiaMierka <= SirkaRiadku) {
        out += ZapisLatex(m, ciara > 0 ? ciara + 1 : 0, BunkaLatex) + "}\\]\n";
        return;
    }
    // The bar splits a widened matrix into its halves; one near an edge
    // would leave a part of a column or two.
    const bool priCiare =
        ciara > 0 && 3 * static_cast<std::size_t>(ciara) >= S && 3 * static_cast<std::size_t>(ciara) <= 2 * S;
    const std::size_t zlom = priCiare ? static_cast<std::size_t>(ciara) : (S + 1) / 2;
    out += "\\begin{array}{@{}l@{}}\n" + CastMaticeLatex(m, 0, zlom, "[", ".") +
           "\\\\[1ex]\n\\multicolumn{1}{@{}r@{}}{" + CastMaticeLatex(m, zlom, S, priCiare ? "|" : ".", "]") +
           "}\n\\end{array}}\\]\n";
}

} // namespace

std::string_view BezOdsadenia(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::vector<TCastPostupu> CastiPostupu(const TPostup& p, bool zlomky, std::size_t odKroku) {
    using D = TCastPostupu::TDruh;
    std::vector<TCastPostupu> out;
    out.reserve((p.Kroky.size() - std::min(odKroku, p.Kroky.size())) * 3 + 2);
    // Whether the entries before have said already that the fractions end.
    bool zlomkyKoncia =
        std::any_of(p.Kroky.begin(), p.Kroky.begin() + static_cast<std::ptrdiff_t>(std::min(odKroku, p.Kroky.size())),
                    [](const TPolozkaPostupu& e) { return !e.Zlomky; });
    const auto krok = [&](const TPolozkaPostupu& e) {
        const bool sZlomkami = zlomky && e.Zlomky;
        for (const auto& riadok : sZlomkami ? e.LogZlomky : e.Log)
            if (!riadok.empty()) out.push_back({D::Veta, riadok});
        out.push_back({D::Matica, {}, sZlomkami ? &*e.Zlomky : &e.Matica, &e, e.Ciara});
        if (e.Poznamka) out.push_back({D::Poznamka, *e.Poznamka});
        out.back().KoniecKroku = true;
    };
    for (std::size_t i = odKroku; i < p.Kroky.size(); ++i) {
        const auto& e = p.Kroky[i];
        if (zlomky && !p.Zvysky && !e.Zlomky && !zlomkyKoncia) {
            out.push_back({D::BezZlomkov, T::BezZlomkov});
            zlomkyKoncia = true;
        }
        krok(e);
    }
    if (p.Presne) {
        out.push_back({D::Zaver, *p.Presne});
        if (p.PresnaMatica) out.push_back({D::Matica, {}, &*p.PresnaMatica, nullptr, p.PresnaCiara});
        out.back().KoniecKroku = true;
    }
    // The heading goes with the first step it stands over.
    if (!p.Pokracovanie.empty()) out.push_back({D::Nadpis, T::NadpisPokracovania});
    for (const auto& e : p.Pokracovanie)
        krok(e);
    if (p.Zaver) {
        out.push_back({D::Nadpis, T::NadpisZaveru});
        out.push_back({D::Riesenie, {}, nullptr, nullptr, 0, true, &*p.Zaver});
    }
    return out;
}

std::string PostupAkoText(const TPostup& p, bool zlomky) {
    using D = TCastPostupu::TDruh;
    std::string out;
    for (const auto& c : CastiPostupu(p, zlomky)) {
        switch (c.Druh) {
        case D::BezZlomkov:
            out += std::string(c.Text) + "\n\n";
            break;
        case D::Veta:
        case D::Zaver:
            out += std::string(c.Text) + '\n';
            break;
        case D::Matica:
            MaticaText(out, *c.Matica, c.Ciara, c.Krok ? c.Krok->ZmeneneRiadky : std::vector<int>{});
            break;
        case D::Poznamka:
            out += "  ! " + std::string(c.Text) + '\n';
            break;
        case D::Nadpis:
            out += std::string(c.Text) + "\n\n";
            break;
        case D::Riesenie:
            for (const auto& riadok : c.Zaver->Riadky)
                out += "  | " + riadok + '\n';
            break;
        }
        if (c.KoniecKroku) out += '\n';
    }
    return out;
}

std::string PostupAkoHtml(const TPostup& p, bool zlomky) {
    using D = TCastPostupu::TDruh;
    std::string out = "<!DOCTYPE html>\n<html lang=\"sk\"><head><meta charset=\"utf-8\"><title>";
    out += T::NadpisOkna;
    out += "</title></head>\n<body style=\"font-family:sans-serif\">\n";
    for (const auto& c : CastiPostupu(p, zlomky)) {
        switch (c.Druh) {
        case D::BezZlomkov:
            out += "<p style=\"color:#707070;font-style:italic\">" + HtmlText(c.Text) + "</p>\n";
            break;
        case D::Veta:
            out += "<div>" + HtmlText(BezOdsadenia(c.Text)) + "</div>\n";
            break;
        case D::Matica:
            MaticaHtml(out, *c.Matica, c.Krok, c.Ciara);
            break;
        case D::Poznamka:
            out += "<p style=\"color:#a00000\">" + HtmlText(c.Text) + "</p>\n";
            break;
        case D::Zaver:
            out += "<p style=\"color:#a00000;font-weight:bold\">" + HtmlText(c.Text) + "</p>\n";
            break;
        case D::Nadpis:
            out += "<p style=\"font-weight:bold\">" + HtmlText(c.Text) + "</p>\n";
            break;
        case D::Riesenie: {
            // A frame of one cell: the printed document knows the conclusion by it.
            out +=
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" style=\"border-collapse:collapse\"><tr><td>";
            bool prvy = true;
            for (const auto& riadok : c.Zaver->Riadky) {
                out += (prvy ? "" : "<br>") + HtmlText(riadok);
                prvy = false;
            }
            out += "</td></tr></table>\n";
            break;
        }
        }
    }
    out += "</body></html>\n";
    return out;
}

std::string PostupAkoLatex(const TPostup& p, bool zlomky) {
    using D = TCastPostupu::TDruh;
    // T1 fonts hold the Slovak letters whole (ľ, ť, í), so that their accents
    // sit in place and the PDF's text can be searched; Latin Modern or
    // CM-Super give them in outlines. Slovak babel hyphenates Slovak words.
    // A matrix wider than the line is scaled down to the line.
    std::string out = "\\documentclass[11pt,a4paper]{article}\n"
                      "\\usepackage[T1]{fontenc}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
                      "\\IfFileExists{slovak.ldf}{\\usepackage[slovak]{babel}}{}\n"
                      "\\usepackage[margin=25mm]{geometry}\n"
                      "\\usepackage{amsmath}\n"
                      "\\usepackage{array}\n"
                      "\\usepackage{graphicx}\n"
                      "\\setcounter{MaxMatrixCols}{16}\n"
                      "\\setlength{\\parindent}{0pt}\n"
                      "\\newsavebox{\\maticabox}\n"
                      "\\newcommand{\\matica}[1]{\\sbox{\\maticabox}{$\\displaystyle #1$}%\n"
                      "  \\ifdim\\wd\\maticabox>\\linewidth\\resizebox{\\linewidth}{!}{\\usebox{\\maticabox}}%\n"
                      "  \\else\\usebox{\\maticabox}\\fi}\n"
                      "\\begin{document}\n";
    // A step's lines are one paragraph, broken line by line.
    bool vety = false;
    for (const auto& c : CastiPostupu(p, zlomky)) {
        switch (c.Druh) {
        case D::BezZlomkov:
            out += "\\emph{" + VetaLatex(c.Text) + "}\n\n";
            break;
        case D::Veta:
            if (vety) out += "\\\\\n";
            out += VetaLatex(BezOdsadenia(c.Text));
            vety = true;
            break;
        case D::Matica:
            if (c.Krok) out += "\n";
            vety = false;
            MaticaLatex(out, *c.Matica, c.Ciara);
            break;
        case D::Poznamka:
            out += "\\emph{" + VetaLatex(c.Text) + "}\n\n";
            break;
        case D::Zaver:
            out += "\\textbf{" + VetaLatex(c.Text) + "}\n";
            break;
        case D::Nadpis:
            if (vety) out += "\n\n";
            vety = false;
            out += "\\medskip\\textbf{" + VetaLatex(c.Text) + "}\n\n";
            break;
        case D::Riesenie: {
            out += "\\noindent\\fbox{\\parbox{\\dimexpr\\linewidth-2\\fboxsep-2\\fboxrule\\relax}{%\n";
            bool prvy = true;
            for (const auto& riadok : c.Zaver->Riadky) {
                if (!prvy) out += "\\\\\n";
                out += ZaverLatex(riadok);
                prvy = false;
            }
            out += "}}\n";
            break;
        }
        }
    }
    out += "\\end{document}\n";
    return out;
}

} // namespace zorvik
