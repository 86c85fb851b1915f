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

std::string Veta(const TChybaBloku& chyba) {
    switch (chyba.Druh) {
    case DruhChybyBloku::Prazdny:
        return std::string(T::ZiadnaHodnota);
    case DruhChybyBloku::NieJeCislo:
        return fmt::format(fmt::runtime(chyba.Hodnota.empty() ? T::ChybaHodnota : T::NieJeCislo), Skrat(chyba.Hodnota),
                           chyba.Riadok, chyba.Stlpec);
    case DruhChybyBloku::InyPocet:
        return fmt::format(fmt::runtime(T::InyPocet), chyba.Riadok, chyba.Stlpec, chyba.Sirka);
    }
    return {};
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
    if (Prazdny(text)) return false;
    if (!JeBlok(text)) {
        const auto novy = JednaHodnota(f, pred, text, za, DlzkaPola);
        if (!novy) return false;
        mriezka.SetCell(mriezka.Col, mriezka.Row, *novy);
        return true;
    }

    const auto citanie = CitajBlok(text, f.Oddelovac);
    if (const auto* chyba = std::get_if<TChybaBloku>(&citanie)) {
        f.Sprava(Ikona::Warning, T::NadpisVlozenia, Veta(*chyba));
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

    const int r0 = mriezka.Row, c0 = mriezka.Col;
    for (int i = 1; i <= blok.PocetRiadkov(); ++i)
        for (int j = 1; j <= blok.PocetStlpcov(); ++j) {
            const int r = r0 + i, c = c0 + j;
            const std::string& hodnota = blok.Riadky[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            if (r > MaxRiadkov || c > MaxStlpcovUI) {
                f.Sprava(Ikona::Warning, T::NadpisVlozenia,
                         fmt::format(fmt::runtime(T::MimoMriezky), Skrat(hodnota), i, j, r, c));
                return false;
            }
            if ((PevneRiadky(f) && r > f.PocetRiadkov) || (PevneStlpce(f) && c > f.PocetStlpcov)) {
                f.Sprava(Ikona::Warning, T::NadpisVlozenia,
                         fmt::format(fmt::runtime(T::MimoOperacie), Skrat(hodnota), i, j, r, c));
                return false;
            }
        }

    UlozZalohuTicho();
    const int riadkov = std::max(f.PocetRiadkov, r0 + blok.PocetRiadkov());
    const int stlpcov = std::max(f.PocetStlpcov, c0 + blok.PocetStlpcov());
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
    if (!subor.Precitany) return odmietni(fmt::format(fmt::runtime(T::NedaSaCitat), meno));
    if (subor.PrilisVelky) return odmietni(fmt::format(fmt::runtime(T::PrilisVelky), meno));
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

void TPrenos::UlozMaticu(std::string_view cesta) {
    auto& f = Form1;
    // Only what an operation would accept is saved, so that the file opens again.
    TMatica precitana;
    if (!f.NacitajMaticu(precitana, true)) return;
    auto texty = f.TextyBloku();
    for (auto& riadok : texty)
        for (auto& text : riadok)
            text = UpravText(text, f.Oddelovac);
    const std::string bajty = JeCsv(cesta) ? ZapisCsv(texty, f.Oddelovac) : ZapisText(texty);
    if (!f.Platforma.ZapisSubor(cesta, bajty))
        f.Sprava(Ikona::Warning, T::NadpisUlozenia, fmt::format(fmt::runtime(T::NedaSaUlozit), Meno(cesta)));
}

void TPrenos::UlozPostup(std::string_view cesta) {
    if (!Form1.Platforma.ZapisSubor(cesta, KopirujPostup()))
        Form1.Sprava(Ikona::Warning, T::NadpisPostupu, fmt::format(fmt::runtime(T::NedaSaUlozit), Meno(cesta)));
}

} // namespace zorvik
