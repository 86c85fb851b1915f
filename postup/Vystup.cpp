#include "postup/Vystup.h"

#include <algorithm>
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
            std::string styl = "padding:2px 8px;text-align:right;font-family:monospace";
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
        default:
            out += c;
        }
    }
    return out;
}

// "-7/3" as -\frac{7}{3}; a grid text as it stands, its separator kept.
std::string CisloLatex(const std::string& text) {
    std::string s = SkratenyZlomok(text);
    std::string out;
    std::string_view v = s;
    if (v.starts_with('-')) {
        out += '-';
        v.remove_prefix(1);
    }
    const auto bodky = [](std::string_view x) {
        std::string r;
        for (std::size_t i = 0; i < x.size();) {
            if (x.substr(i).starts_with("…")) {
                r += "\\ldots ";
                i += std::string_view("…").size();
            } else if (x[i] == ',') {
                r += "{,}";
                ++i;
            } else {
                r += x[i++];
            }
        }
        return r;
    };
    const std::size_t lomka = v.find('/');
    if (lomka == std::string_view::npos) return out + bodky(v);
    return out + "\\frac{" + bodky(v.substr(0, lomka)) + "}{" + bodky(v.substr(lomka + 1)) + "}";
}

// The grid's LaTeX matrix, whose bar stands before a column where the
// report's stands after one, with the report's numbers.
void MaticaLatex(std::string& out, const TTextyMatice& m, int ciara) {
    if (m.empty()) return;
    out += "\\[\n" + ZapisLatex(m, ciara > 0 ? ciara + 1 : 0, CisloLatex) + "\\]\n";
}

} // namespace

std::string_view BezOdsadenia(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::vector<TCastPostupu> CastiPostupu(const TPostup& p, bool zlomky) {
    using D = TCastPostupu::TDruh;
    std::vector<TCastPostupu> out;
    out.reserve(p.Kroky.size() * 3 + 2);
    bool zlomkyKoncia = false;
    for (const auto& e : p.Kroky) {
        const bool sZlomkami = zlomky && e.Zlomky;
        if (zlomky && !p.Zvysky && !e.Zlomky && !zlomkyKoncia) {
            out.push_back({D::BezZlomkov, T::BezZlomkov});
            zlomkyKoncia = true;
        }
        for (const auto& riadok : sZlomkami ? e.LogZlomky : e.Log)
            if (!riadok.empty()) out.push_back({D::Veta, riadok});
        out.push_back({D::Matica, {}, sZlomkami ? &*e.Zlomky : &e.Matica, &e, e.Ciara});
        if (e.Poznamka) out.push_back({D::Poznamka, *e.Poznamka});
        out.back().KoniecKroku = true;
    }
    if (p.Presne) {
        out.push_back({D::Zaver, *p.Presne});
        if (p.PresnaMatica) out.push_back({D::Matica, {}, &*p.PresnaMatica, nullptr, p.PresnaCiara});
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
        }
    }
    out += "</body></html>\n";
    return out;
}

std::string PostupAkoLatex(const TPostup& p, bool zlomky) {
    using D = TCastPostupu::TDruh;
    std::string out = "\\documentclass[11pt]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{amsmath}\n"
                      "\\usepackage{array}\n"
                      "\\setcounter{MaxMatrixCols}{16}\n"
                      "\\setlength{\\parindent}{0pt}\n"
                      "\\begin{document}\n";
    // A step's lines are one paragraph, broken line by line.
    bool vety = false;
    for (const auto& c : CastiPostupu(p, zlomky)) {
        switch (c.Druh) {
        case D::BezZlomkov:
            out += "\\emph{" + Latex(c.Text) + "}\n\n";
            break;
        case D::Veta:
            if (vety) out += "\\\\\n";
            out += Latex(BezOdsadenia(c.Text));
            vety = true;
            break;
        case D::Matica:
            if (c.Krok) out += "\n";
            vety = false;
            MaticaLatex(out, *c.Matica, c.Ciara);
            break;
        case D::Poznamka:
            out += "\\emph{" + Latex(c.Text) + "}\n\n";
            break;
        case D::Zaver:
            out += "\\textbf{" + Latex(c.Text) + "}\n";
            break;
        }
    }
    out += "\\end{document}\n";
    return out;
}

} // namespace zorvik
