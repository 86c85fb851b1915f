#include "forms/Prenos.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <variant>

#include <fmt/core.h>

#include "forms/TextyPrenosu.h"
#include "workspace/Blok.h"
#include "zaklad/Text.h"
#include "zaklad/Zapis.h"

namespace zorvik {

namespace {

namespace T = TextyPrenosu;

// No field or cell takes more characters than the key filter lets through.
constexpr int DlzkaPola = 8;

// A value in a box is cut, so that a pasted page of text cannot fill the screen.
std::string Skrat(std::string_view s) {
    constexpr std::size_t Najviac = 30;
    if (PocetZnakov(s) <= Najviac) return std::string(s);
    std::string out;
    std::size_t znakov = 0;
    for (std::size_t i = 0; i < s.size() && znakov <= Najviac; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++znakov > Najviac) break;
        out += s[i];
    }
    return out + "…";
}

// The sentence of a block that is not a matrix; the block's first value lands
// in the grid's row r0 + 1 and column c0 + 1.
std::string Veta(const TChybaBloku& chyba, int r0 = 0, int c0 = 0) {
    switch (chyba.Druh) {
    case DruhChybyBloku::Prazdny:
        return std::string(T::ZiadnaHodnota);
    case DruhChybyBloku::NieJeCislo:
        return fmt::format(fmt::runtime(chyba.Hodnota.empty() ? T::ChybaHodnota : T::NieJeCislo), Skrat(chyba.Hodnota),
                           r0 + chyba.Riadok, c0 + chyba.Stlpec);
    case DruhChybyBloku::InyPocet:
        return fmt::format(fmt::runtime(T::InyPocet), r0 + chyba.Riadok, chyba.Stlpec, chyba.Sirka, r0 + 1);
    case DruhChybyBloku::Nezmesti: {
        // Inside the grid, the value lands beyond a dimension that a pending
        // operation fixes.
        const int r = r0 + chyba.Riadok, c = c0 + chyba.Stlpec;
        return fmt::format(fmt::runtime(r <= MaxRiadkov && c <= MaxStlpcovUI ? T::MimoOperacie : T::MimoMriezky),
                           Skrat(chyba.Hodnota), chyba.Riadok, chyba.Stlpec, r, c);
    }
    }
    return {};
}

std::string_view Druh(DruhSuboru druh) {
    switch (druh) {
    case DruhSuboru::Priecinok:
        return T::DruhPriecinok;
    case DruhSuboru::Zariadenie:
        return T::DruhZariadenie;
    case DruhSuboru::Rura:
        return T::DruhRura;
    case DruhSuboru::Soket:
        return T::DruhSoket;
    case DruhSuboru::Subor:
    case DruhSuboru::Iny:
        break;
    }
    return T::DruhIny;
}

std::string_view Znaky(int n) {
    if (n == 1) return T::Znak1;
    if (n >= 2 && n <= 4) return T::Znaky2az4;
    return T::Znakov;
}

std::string Meno(std::string_view cesta) {
    const auto lomka = cesta.find_last_of('/');
    return std::string(lomka == std::string_view::npos ? cesta : cesta.substr(lomka + 1));
}

bool JeCsv(std::string_view cesta) {
    if (cesta.size() < 4) return false;
    std::string koncovka(cesta.substr(cesta.size() - 4));
    std::transform(koncovka.begin(), koncovka.end(), koncovka.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return koncovka == ".csv";
}

// The single value: the text that the cell or field would hold must be a
// number within the length; otherwise the box says which of the two it is not.
std::optional<std::string> JednaHodnota(TForm1& f, std::string_view pred, std::string_view text, std::string_view za,
                                        int dlzka) {
    const std::string novy = std::string(pred) + UpravText(text, f.Oddelovac) + std::string(za);
    // The box shows the text as it was pasted, not as it would have landed.
    const auto okraj = text.find_first_not_of(" \t\r\n");
    const std::string_view vlozeny = okraj == std::string_view::npos
                                         ? std::string_view{}
                                         : text.substr(okraj, text.find_last_not_of(" \t\r\n") + 1 - okraj);
    const std::string ukazany = Skrat(std::string(pred) + std::string(vlozeny) + std::string(za));
    if (!f.PrevodNaCislo(novy)) {
        f.Sprava(Ikona::Warning, T::NadpisVlozenia, fmt::format(fmt::runtime(T::HodnotaNieJeCislo), ukazany));
        return std::nullopt;
    }
    if (PocetZnakov(novy) > static_cast<std::size_t>(dlzka)) {
        f.Sprava(Ikona::Warning, T::NadpisVlozenia,
                 fmt::format(fmt::runtime(T::HodnotaPrilisDlha), ukazany, dlzka, Znaky(dlzka)));
        return std::nullopt;
    }
    return novy;
}

bool Prazdny(std::string_view text) { return UpravText(text, U',').empty(); }

// While a two-matrix operation waits for its second operand, the dimensions
// that the operation fixes stay as they are, as with the spinners.
bool PevneRiadky(const TForm1& f) { return f.CakajucaOperacia != TCakajucaOperacia::Ziadna; }
bool PevneStlpce(const TForm1& f) {
    return f.CakajucaOperacia == TCakajucaOperacia::Sucet || f.CakajucaOperacia == TCakajucaOperacia::Rozdiel;
}

} // namespace

void TPrenos::UlozZalohuTicho() {
    auto& mriezka = Form1.StringGrid1;
    const int stlpec = mriezka.Col, riadok = mriezka.Row;
    TMatica m = Form1.Zaloha;
    if (Form1.NacitajMaticu(m, false)) Form1.UlozZalohu(m);
    mriezka.Col = stlpec;
    mriezka.Row = riadok;
}

void TPrenos::Zapis(const std::vector<std::vector<std::string>>& texty, int riadok, int stlpec) {
    for (std::size_t r = 0; r < texty.size(); ++r)
        for (std::size_t c = 0; c < texty[r].size(); ++c)
            Form1.StringGrid1.SetCell(stlpec + static_cast<int>(c), riadok + static_cast<int>(r), texty[r][c]);
}

bool TPrenos::VlozDoMriezky(std::string_view text, std::string_view pred, std::string_view za) {
    auto& f = Form1;
    auto& mriezka = f.StringGrid1;
    if (text.size() > NajvacsiSubor) {
        f.Sprava(Ikona::Warning, T::NadpisVlozenia, T::VlozenyPrilisVelky);
        return false;
    }
    if (Prazdny(text)) return false;
    if (!JeBlok(text)) {
        const auto novy = JednaHodnota(f, pred, text, za, DlzkaPola);
        if (!novy) return false;
        mriezka.SetCell(mriezka.Col, mriezka.Row, *novy);
        return true;
    }

    // The reading ends at the first value that would land outside the grid or
    // outside a dimension that a pending operation fixes.
    const int r0 = mriezka.Row, c0 = mriezka.Col;
    const TMiesto miesto{(PevneRiadky(f) ? f.PocetRiadkov : MaxRiadkov) - r0,
                         (PevneStlpce(f) ? f.PocetStlpcov : MaxStlpcovUI) - c0};
    const auto citanie = CitajBlok(text, f.Oddelovac, miesto);
    if (const auto* chyba = std::get_if<TChybaBloku>(&citanie)) {
        f.Sprava(Ikona::Warning, T::NadpisVlozenia, Veta(*chyba, r0, c0));
        return false;
    }
    const TBlok& blok = std::get<TBlok>(citanie);
    // One value in the shape of a matrix, [5] say, is still one value.
    if (blok.PocetRiadkov() == 1 && blok.PocetStlpcov() == 1) {
        const auto novy = JednaHodnota(f, {}, blok.Riadky[0][0], {}, DlzkaPola);
        if (!novy) return false;
        mriezka.SetCell(mriezka.Col, mriezka.Row, *novy);
        return true;
    }

    UlozZalohuTicho();
    // From the first cell the block is the whole matrix, as a file is; from
    // another one it is a part of it.
    const bool cela = r0 == 0 && c0 == 0;
    int riadkov = std::max(f.PocetRiadkov, r0 + blok.PocetRiadkov());
    int stlpcov = std::max(f.PocetStlpcov, c0 + blok.PocetStlpcov());
    if (cela && !PevneRiadky(f)) riadkov = blok.PocetRiadkov();
    if (cela && !PevneStlpce(f)) stlpcov = blok.PocetStlpcov();
    if (riadkov != f.PocetRiadkov || stlpcov != f.PocetStlpcov) {
        f.PocetRiadkov = riadkov;
        f.PocetStlpcov = stlpcov;
        f.ZmenRozmer(riadkov, stlpcov);
    }
    Zapis(blok.Riadky, r0, c0);
    return true;
}

bool TPrenos::VlozDoPola(TEdit& pole, std::string_view text, std::string_view pred, std::string_view za) {
    if (Prazdny(text)) return false;
    const int dlzka = pole.MaxLength > 0 ? std::min(pole.MaxLength, DlzkaPola) : DlzkaPola;
    const auto novy = JednaHodnota(Form1, pred, text, za, dlzka);
    if (!novy) return false;
    pole.Text = *novy;
    return true;
}

TPrenos::TKopia TPrenos::Kopiruj() const {
    const auto texty = Form1.TextyBloku();
    return {ZapisText(texty), ZapisHtml(texty)};
}

std::string TPrenos::KopirujLatex() const {
    // GEM and JEM draw the bar of the augmented matrix from the top of the
    // grid to the bottom of the block, before its last column.
    constexpr int W = TStringGrid::DefaultColWidth + 1;
    constexpr int H = TStringGrid::DefaultRowHeight + 1;
    int ciara = 0;
    for (const TCiara& l : Form1.StringGrid1.Lines())
        if (l.X1 == l.X2 && l.X1 > 0 && l.Y1 == 0 && l.Y2 == Form1.PocetRiadkov * H && l.X1 % W == 0)
            ciara = l.X1 / W + 1;
    return ZapisLatex(Form1.TextyBloku(), ciara);
}

std::string TPrenos::KopirujPostup(const std::vector<int>& riadky) const {
    const auto& log = Form1.ListBox1.Items();
    std::vector<int> ktore = riadky;
    if (ktore.empty())
        for (std::size_t i = 0; i < log.size(); ++i)
            ktore.push_back(static_cast<int>(i));
    std::sort(ktore.begin(), ktore.end());
    std::string out;
    for (int i : ktore)
        if (i >= 0 && static_cast<std::size_t>(i) < log.size()) out += log[static_cast<std::size_t>(i)] + "\n";
    return out;
}

void TPrenos::OtvorMaticu(std::string_view cesta) {
    auto& f = Form1;
    const std::string meno = Meno(cesta);
    auto odmietni = [&](std::string text) { f.Sprava(Ikona::Warning, T::NadpisOtvorenia, text); };

    const TObsahSuboru subor = f.Platforma.CitajSubor(cesta, NajvacsiSubor);
    switch (subor.Stav) {
    case StavSuboru::Hotovo:
        break;
    case StavSuboru::PrilisVelky:
        return odmietni(fmt::format(fmt::runtime(T::PrilisVelky), meno));
    case StavSuboru::NieJeSubor:
        return odmietni(fmt::format(fmt::runtime(T::NieJeSuborOtvorit), meno, Druh(subor.Druh)));
    case StavSuboru::LenNaCitanie:
    case StavSuboru::Chyba:
        return odmietni(fmt::format(fmt::runtime(T::NedaSaCitat), meno, subor.Dovod));
    }
    if (!JeText(subor.Bajty)) return odmietni(fmt::format(fmt::runtime(T::NieJeText), meno));

    const auto citanie = JeCsv(cesta) ? CitajCsv(subor.Bajty, f.Oddelovac) : CitajBlok(subor.Bajty, f.Oddelovac);
    if (const auto* chyba = std::get_if<TChybaBloku>(&citanie))
        return odmietni(fmt::format(fmt::runtime(T::ObsahNieJeMatica), meno, Veta(*chyba)));
    const TBlok& blok = std::get<TBlok>(citanie);
    const int riadkov = blok.PocetRiadkov(), stlpcov = blok.PocetStlpcov();
    if (riadkov > MaxRiadkov || stlpcov > MaxStlpcovUI)
        return odmietni(fmt::format(fmt::runtime(T::VelkaMatica), meno, riadkov, stlpcov));
    if ((PevneRiadky(f) && riadkov != f.PocetRiadkov) || (PevneStlpce(f) && stlpcov != f.PocetStlpcov))
        return odmietni(
            fmt::format(fmt::runtime(T::InyRozmerOperacie), meno, riadkov, stlpcov, f.PocetRiadkov, f.PocetStlpcov));

    UlozZalohuTicho();
    if (riadkov != f.PocetRiadkov || stlpcov != f.PocetStlpcov) {
        f.PocetRiadkov = riadkov;
        f.PocetStlpcov = stlpcov;
        f.ZmenRozmer(riadkov, stlpcov);
    }
    Zapis(blok.Riadky, 0, 0);
}

void OdmietnutyZapis(TForm1& form1, std::string_view nadpis, std::string_view cesta, const TZapisSuboru& zapis) {
    const std::string meno = Meno(cesta);
    std::string text;
    switch (zapis.Stav) {
    case StavSuboru::Hotovo:
        return;
    case StavSuboru::NieJeSubor:
        text = fmt::format(fmt::runtime(T::NieJeSuborUlozit), meno, Druh(zapis.Druh));
        break;
    case StavSuboru::LenNaCitanie:
        text = fmt::format(fmt::runtime(T::LenNaCitanie), meno);
        break;
    case StavSuboru::PrilisVelky:
    case StavSuboru::Chyba:
        text = fmt::format(fmt::runtime(T::NedaSaUlozit), meno, zapis.Dovod);
        break;
    }
    form1.Sprava(Ikona::Warning, nadpis, text);
}

bool TPrenos::OverMaticuNaUlozenie() {
    TMatica precitana;
    return Form1.NacitajMaticu(precitana, true);
}

void TPrenos::UlozMaticu(std::string_view cesta) {
    auto& f = Form1;
    // Only what an operation would accept is saved, so that the file opens again.
    if (!OverMaticuNaUlozenie()) return;
    auto texty = f.TextyBloku();
    for (auto& riadok : texty)
        for (auto& text : riadok)
            text = UpravText(text, f.Oddelovac);
    const std::string bajty = JeCsv(cesta) ? ZapisCsv(texty, f.Oddelovac) : ZapisText(texty);
    OdmietnutyZapis(f, T::NadpisUlozenia, cesta, f.Platforma.UlozSubor(cesta, bajty));
}

void TPrenos::UlozPostup(std::string_view cesta) {
    OdmietnutyZapis(Form1, T::NadpisPostupu, cesta, Form1.Platforma.UlozSubor(cesta, KopirujPostup()));
}

} // namespace zorvik
