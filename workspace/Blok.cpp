#include "workspace/Blok.h"

#include <algorithm>

#include "workspace/Form1.h"
#include "zaklad/Text.h"

namespace zorvik {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Nbsp = "\xC2\xA0";         // U+00A0, between a number and its unit in word processors
constexpr std::string_view UzkaNbsp = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view Minus = "\xE2\x88\x92";    // U+2212, the minus sign of typesetting

bool JePrazdnyZnak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Drops blanks, tabs and line breaks, and the no-break spaces of word
// processors, at both ends.
std::string_view Orez(std::string_view s) {
    for (bool zmena = true; zmena;) {
        zmena = false;
        while (!s.empty() && JePrazdnyZnak(s.front())) {
            s.remove_prefix(1);
            zmena = true;
        }
        while (!s.empty() && JePrazdnyZnak(s.back())) {
            s.remove_suffix(1);
            zmena = true;
        }
        for (std::string_view m : {Nbsp, UzkaNbsp}) {
            if (s.starts_with(m)) {
                s.remove_prefix(m.size());
                zmena = true;
            }
            if (s.ends_with(m)) {
                s.remove_suffix(m.size());
                zmena = true;
            }
        }
    }
    return s;
}

// Every occurrence of `co` replaced, in one pass.
std::string Nahrad(std::string_view s, std::string_view co, std::string_view cim) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0;;) {
        const std::size_t j = s.find(co, i);
        out.append(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
        if (j == std::string_view::npos) return out;
        out.append(cim);
        i = j + co.size();
    }
}

// The text without its byte order mark, with every line ending as "\n".
std::string Normalizuj(std::string_view text) {
    if (text.starts_with(Bom)) text.remove_prefix(Bom.size());
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            s += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

std::vector<std::string_view> Rozdel(std::string_view s, char oddelovac) {
    std::vector<std::string_view> casti;
    std::size_t zaciatok = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == oddelovac) {
            casti.push_back(s.substr(zaciatok, i - zaciatok));
            zaciatok = i + 1;
        }
    return casti;
}

std::vector<std::string_view> RozdelText(std::string_view s, std::string_view oddelovac) {
    std::vector<std::string_view> casti;
    std::size_t zaciatok = 0;
    for (std::size_t i = s.find(oddelovac); i != std::string_view::npos; i = s.find(oddelovac, zaciatok)) {
        casti.push_back(s.substr(zaciatok, i - zaciatok));
        zaciatok = i + oddelovac.size();
    }
    casti.push_back(s.substr(zaciatok));
    return casti;
}

// Lines of a text without the empty ones before the first and after the last
// line that holds anything.
std::vector<std::string_view> Riadky(std::string_view s, char oddelovac = '\n') {
    auto riadky = Rozdel(s, oddelovac);
    while (!riadky.empty() && Orez(riadky.back()).empty())
        riadky.pop_back();
    auto prvy = std::find_if(riadky.begin(), riadky.end(), [](std::string_view r) { return !Orez(r).empty(); });
    riadky.erase(riadky.begin(), prvy);
    return riadky;
}

// The values of a block in reading order, row by row. The first value that
// lies outside the room ends the reading: a pasted page of numbers is not
// taken apart to its end only to be refused.
class Zberac {
public:
    explicit Zberac(TMiesto miesto) : Miesto(miesto) {}

    void Riadok() { Surove.emplace_back(); }
    // False once the block does not fit; nothing more is taken then.
    bool Hodnota(std::string_view hodnota) {
        if (Mimo) return false;
        const int r = static_cast<int>(Surove.size());
        const int c = static_cast<int>(Surove.back().size()) + 1;
        if (r > Miesto.Riadkov || c > Miesto.Stlpcov) {
            Mimo = TChybaBloku{DruhChybyBloku::Nezmesti, std::string(Orez(hodnota)), r, c};
            return false;
        }
        Surove.back().emplace_back(hodnota);
        return true;
    }
    // Values separated by runs of the given characters; none at the ends.
    bool Behy(std::string_view s, std::string_view znaky) {
        std::size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && znaky.find(s[i]) != std::string_view::npos)
                ++i;
            if (i == s.size()) break;
            const std::size_t zaciatok = i;
            while (i < s.size() && znaky.find(s[i]) == std::string_view::npos)
                ++i;
            if (!Hodnota(s.substr(zaciatok, i - zaciatok))) return false;
        }
        return true;
    }
    // Values between single separators, empty ones included.
    bool Casti(std::string_view s, char oddelovac) {
        std::size_t zaciatok = 0;
        for (std::size_t i = 0; i <= s.size(); ++i)
            if (i == s.size() || s[i] == oddelovac) {
                if (!Hodnota(s.substr(zaciatok, i - zaciatok))) return false;
                zaciatok = i + 1;
            }
        return true;
    }

    TMiesto Miesto;
    std::vector<std::vector<std::string>> Surove;
    std::optional<TChybaBloku> Mimo;
};

// Every value a number, every row as long as the first: the first fault in
// reading order is reported, the value outside the room included.
TCitanieBloku Over(const Zberac& zber, char32_t separator) {
    const auto& surove = zber.Surove;
    if (surove.empty()) return zber.Mimo ? *zber.Mimo : TChybaBloku{};
    TBlok blok;
    const std::size_t sirka = surove.front().size();
    for (std::size_t r = 0; r < surove.size(); ++r) {
        std::vector<std::string> riadok;
        for (std::size_t c = 0; c < surove[r].size(); ++c) {
            auto hodnota = UpravHodnotu(surove[r][c], separator);
            if (!hodnota)
                return TChybaBloku{DruhChybyBloku::NieJeCislo, std::string(Orez(surove[r][c])), static_cast<int>(r) + 1,
                                   static_cast<int>(c) + 1};
            riadok.push_back(std::move(*hodnota));
        }
        // The reading stopped in this row.
        if (zber.Mimo && r + 1 == surove.size()) return *zber.Mimo;
        if (riadok.size() != sirka)
            return TChybaBloku{DruhChybyBloku::InyPocet,
                               {},
                               static_cast<int>(r) + 1,
                               static_cast<int>(riadok.size()),
                               static_cast<int>(sirka)};
        blok.Riadky.push_back(std::move(riadok));
    }
    if (sirka == 0) return TChybaBloku{};
    return blok;
}

// [1 2; 3 4]: rows end at ';' or a line break, values are separated by blanks
// or by a comma with a blank after it; a comma between digits is a decimal
// separator. Also [[1, 2], [3, 4]].
TCitanieBloku Zatvorky(std::string_view telo, char32_t separator, TMiesto miesto) {
    Zberac zber(miesto);
    std::string s;
    s.reserve(telo.size());
    // Rows in brackets of their own, [[1, 2], [3, 4]], as Python, NumPy and
    // JSON write them: there a comma is never a decimal separator.
    if (telo.find('[') != std::string_view::npos) {
        for (char c : telo)
            if (c != '[') s += c == ']' ? '\n' : c == ',' ? ' ' : c;
        for (std::string_view r : Rozdel(s, '\n')) {
            if (Orez(r).empty()) continue;
            zber.Riadok();
            if (!zber.Behy(r, " \t")) break;
        }
        return Over(zber, separator);
    }
    for (std::size_t i = 0; i < telo.size(); ++i) {
        const char c = telo[i];
        if (c == '\n') {
            s += ';';
        } else if (c == ',' && (i + 1 == telo.size() || telo[i + 1] == ' ' || telo[i + 1] == '\t')) {
            // The comma between values, and one left after the last value.
            s += ' ';
            if (i + 1 < telo.size()) ++i;
        } else {
            s += c;
        }
    }
    for (std::string_view r : Riadky(s, ';')) {
        zber.Riadok();
        if (!zber.Behy(r, " \t")) break;
    }
    return Over(zber, separator);
}

// A LaTeX matrix without what is not a value: the environment around it (with
// the column pattern of an array, {cc|c}), the brackets \left[ ... \right] and
// \hline; {,}, the decimal comma of Slovak typesetting, read as ','. One pass.
std::string BezZnaciek(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The next '}' at or after a position, found once for every stretch of
    // the text, so that many an environment left open costs no more than one.
    std::size_t najdena = 0;
    bool ziadna = false, hladana = false;
    auto zatvorka = [&](std::size_t od) {
        if (ziadna) return std::string_view::npos;
        if (!hladana || najdena < od) {
            najdena = s.find('}', od);
            hladana = true;
            ziadna = najdena == std::string_view::npos;
        }
        return najdena;
    };
    constexpr std::string_view Zatvorky[] = {"\\left[", "\\right]", "\\left(", "\\right)",
                                             "\\left|", "\\right|", "\\hline"};
    std::size_t i = 0;
    while (i < s.size()) {
        const std::string_view zvysok = s.substr(i);
        if (zvysok.starts_with("\\begin{") || zvysok.starts_with("\\end{")) {
            std::size_t koniec = zatvorka(i);
            if (koniec == std::string_view::npos) {
                out += s[i++];
                continue;
            }
            const bool stlpce = zvysok.starts_with("\\begin{array}") || zvysok.starts_with("\\begin{tabular}");
            if (stlpce && koniec + 1 < s.size() && s[koniec + 1] == '{') {
                const std::size_t vzor = zatvorka(koniec + 1);
                if (vzor != std::string_view::npos) koniec = vzor;
            }
            i = koniec + 1;
            continue;
        }
        if (zvysok.starts_with("{,}")) {
            out += ',';
            i += 3;
            continue;
        }
        const auto znacka = std::find_if(std::begin(Zatvorky), std::end(Zatvorky),
                                         [&](std::string_view z) { return zvysok.starts_with(z); });
        if (znacka != std::end(Zatvorky)) {
            i += znacka->size();
            continue;
        }
        out += s[i++];
    }
    return out;
}

// A LaTeX matrix: rows end at \\, values are separated by &.
TCitanieBloku Latex(std::string_view text, char32_t separator, TMiesto miesto) {
    const std::string s = BezZnaciek(text);
    Zberac zber(miesto);
    auto riadky = RozdelText(s, "\\\\");
    while (!riadky.empty() && Orez(riadky.back()).empty())
        riadky.pop_back();
    for (std::string_view r : riadky) {
        zber.Riadok();
        if (!zber.Casti(r, '&')) break;
    }
    return Over(zber, separator);
}

// Lines of tab-separated values (a spreadsheet), of values separated by
// semicolons, or of values separated by runs of blanks.
TCitanieBloku Riadkovy(std::string_view text, char32_t separator, TMiesto miesto) {
    const auto riadky = Riadky(text);
    const bool tabulatory = std::any_of(riadky.begin(), riadky.end(),
                                        [](std::string_view r) { return r.find('\t') != std::string_view::npos; });
    const bool bodkociarky = std::any_of(riadky.begin(), riadky.end(),
                                         [](std::string_view r) { return r.find(';') != std::string_view::npos; });
    Zberac zber(miesto);
    for (std::string_view r : riadky) {
        zber.Riadok();
        const bool dalej = tabulatory ? zber.Casti(r, '\t') : bodkociarky ? zber.Casti(r, ';') : zber.Behy(r, " \t\f");
        if (!dalej) break;
    }
    return Over(zber, separator);
}

bool JeLatex(std::string_view s) {
    return s.find("\\begin{") != std::string_view::npos || s.find('&') != std::string_view::npos ||
           s.find("\\\\") != std::string_view::npos;
}

bool JeZatvorka(std::string_view s) { return s.size() >= 2 && s.front() == '[' && s.back() == ']'; }

} // namespace

std::string UpravText(std::string_view text, char32_t separator) {
    const std::string_view t = Orez(text);
    // Whether a fraction is a number is the grid's reading's to say, on the
    // text as it was given.
    if (std::count(t.begin(), t.end(), '/') == 1) return std::string(t);
    std::string s = Nahrad(t, Minus, "-");
    const bool bodka = s.find('.') != std::string::npos;
    const bool ciarka = s.find(',') != std::string::npos;
    if (bodka == ciarka) return s;
    std::string sep;
    PridajZnak(sep, separator);
    return Nahrad(s, bodka ? "." : ",", sep);
}

std::optional<std::string> UpravHodnotu(std::string_view text, char32_t separator) {
    std::string s = UpravText(text, separator);
    if (!PrevodNaCislo(s, separator)) return std::nullopt;
    return s;
}

bool JeBlok(std::string_view text) {
    const std::string s = Normalizuj(text);
    const std::string_view t = Orez(s);
    if (t.empty()) return false;
    if (JeZatvorka(t) || JeLatex(t)) return true;
    return t.find_first_of("\n\t; \f") != std::string_view::npos;
}

TCitanieBloku CitajBlok(std::string_view text, char32_t separator, TMiesto miesto) {
    const std::string s = Normalizuj(text);
    const std::string_view t = Orez(s);
    if (JeZatvorka(t)) return Zatvorky(t.substr(1, t.size() - 2), separator, miesto);
    if (JeLatex(t)) return Latex(t, separator, miesto);
    return Riadkovy(s, separator, miesto);
}

TCitanieBloku CitajCsv(std::string_view text, char32_t separator) {
    const std::string s = Normalizuj(text);

    // The delimiter is the one found outside quotes: ';' from a spreadsheet
    // whose decimal separator is ',', a tab from a tab-separated export, else ','.
    char oddelovac = ',';
    {
        bool vUvodzovkach = false, tab = false, bodkociarka = false;
        for (char c : s) {
            if (c == '"') vUvodzovkach = !vUvodzovkach;
            if (vUvodzovkach) continue;
            bodkociarka = bodkociarka || c == ';';
            tab = tab || c == '\t';
        }
        oddelovac = bodkociarka ? ';' : tab ? '\t' : ',';
    }
    // A spreadsheet whose decimal separator is ',' writes a single column as
    // 2,5 with nothing between values. Where every line reads so, the
    // locale's separator decides that it is one number, not two.
    if (oddelovac == ',' && separator == U',' && s.find('"') == std::string::npos) {
        const auto riadky = Riadky(s);
        const bool stlpec = !riadky.empty() && std::all_of(riadky.begin(), riadky.end(), [&](std::string_view r) {
            return UpravHodnotu(r, separator).has_value();
        });
        // No line holds a NUL then, so no value is split.
        if (stlpec) oddelovac = '\0';
    }

    // A file is read whole, so that a matrix too big is told by its shape.
    Zberac zber({});
    auto& surove = zber.Surove;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        std::vector<std::string> zaznam;
        for (;;) {
            const std::size_t zaciatok = i;
            auto koniecPola = [&](std::size_t od) {
                while (od < n && s[od] != oddelovac && s[od] != '\n')
                    ++od;
                return od;
            };
            if (i < n && s[i] == '"') {
                std::string pole;
                std::size_t j = i + 1;
                bool uzavrete = false;
                while (j < n) {
                    if (s[j] != '"') {
                        pole += s[j++];
                    } else if (j + 1 < n && s[j + 1] == '"') {
                        pole += '"';
                        j += 2;
                    } else {
                        uzavrete = true;
                        ++j;
                        break;
                    }
                }
                while (j < n && s[j] == ' ')
                    ++j;
                if (uzavrete && (j == n || s[j] == oddelovac || s[j] == '\n')) {
                    zaznam.push_back(std::move(pole));
                    i = j;
                } else {
                    // A quote left open, or text after the closing one: the
                    // field is refused as it stands in the file.
                    i = uzavrete ? koniecPola(j) : n;
                    zaznam.emplace_back(s.substr(zaciatok, i - zaciatok));
                }
            } else {
                i = koniecPola(i);
                zaznam.emplace_back(s.substr(zaciatok, i - zaciatok));
            }
            if (i < n && s[i] == oddelovac) {
                ++i;
                continue;
            }
            break;
        }
        surove.push_back(std::move(zaznam));
        if (i < n) ++i; // the line break
    }
    // Empty lines at the end are not records.
    while (!surove.empty() && surove.back().size() == 1 && Orez(surove.back().front()).empty())
        surove.pop_back();
    return Over(zber, separator);
}

bool JeText(std::string_view bytes) {
    const std::u32string znaky = NaZnaky(bytes);
    return std::none_of(znaky.begin(), znaky.end(), [](char32_t c) {
        return c == U'\uFFFD' || (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r' && c != U'\f') || c == 0x7F;
    });
}

} // namespace zorvik
