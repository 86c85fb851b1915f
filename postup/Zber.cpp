#include "postup/Zber.h"

#include <algorithm>

#include "engine/Texty.h"
#include "forms/Form2.h"
#include "forms/Texty.h"
#include "postup/Prehravanie.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace {

namespace TM = TextyMotora;
namespace TO = TextyOkien;

// The steps that the report shows as entries of their own; the others (a
// phase or an elimination step opening, a rank, a sign) only pass their log
// lines and notes on to the next entry.
bool JePolozka(TDruhKroku d) {
    switch (d) {
    case TDruhKroku::Faza:
    case TDruhKroku::KrokEliminacie:
    case TDruhKroku::Hodnost:
    case TDruhKroku::Znamienko:
        return false;
    default:
        return true;
    }
}

// The sentence the step writes into the log, with its number as given.
std::optional<std::string> Veta(const TKrok& k, std::string_view cislo) {
    switch (k.Druh) {
    case TDruhKroku::PripocitanieRiadku:
        return k.Elementarna ? TO::KRiadkuPripocital(k.Riadok, cislo, k.Riadok2)
                             : TM::VetaPripocital(k.Riadok, cislo, k.Riadok2);
    case TDruhKroku::DelenieRiadku:
        return TM::VetaRiadok(k.Riadok, TM::SomPredelil, cislo);
    case TDruhKroku::NasobenieRiadku:
        return k.Elementarna ? TO::RiadokVynasobil(k.Riadok, cislo) : TM::VetaRiadok(k.Riadok, TM::SomVynasobil, cislo);
    case TDruhKroku::NasobenieStlpca:
        return TO::StlpecVynasobil(k.Stlpec, cislo);
    case TDruhKroku::PripocitanieStlpca:
        return TO::KStlpcuPripocital(k.Stlpec, cislo, k.Stlpec2);
    case TDruhKroku::Determinant:
        return TM::VetaDeterminant(cislo);
    default:
        return std::nullopt;
    }
}

std::vector<int> Rozsah(int od, int po) {
    std::vector<int> v;
    for (int i = od; i <= po; ++i)
        v.push_back(i);
    return v;
}

} // namespace

std::vector<TZlomok> PresnaMatica(const TForm1& F, const TMatica& M, int riadkov, int stlpcov) {
    std::vector<TZlomok> q;
    q.reserve(static_cast<std::size_t>(riadkov * stlpcov));
    for (int r = 1; r <= riadkov; ++r)
        for (int c = 1; c <= stlpcov; ++c) {
            const double x = M(r, c);
            const std::string& text = F.StringGrid1.Cell(c - 1, r - 1);
            const auto precitane = F.PrevodNaCislo(text);
            std::optional<TZlomok> z;
            if (x != 0 && precitane && *precitane == x) z = PresnaHodnota(text, F.Oddelovac);
            q.push_back(z ? *z : PresnaHodnota(x));
        }
    return q;
}

void TZberPostupu::Krok(const TKrok& krok) {
    ++Pocet;
    const auto& log = Form.ListBox1;
    if (log.Clears() != Generacia) {
        Kroky.clear();
        Generacia = log.Clears();
        Pozicia = 0;
    }
    TZaznamKroku z;
    z.Krok = krok;
    z.Krok.Matica = z.Krok.Zdroj = z.Krok.Zdroj2 = nullptr;
    if (krok.Matica) z.Po = *krok.Matica;
    const auto& riadky = log.Items();
    z.Log.assign(riadky.begin() + static_cast<std::ptrdiff_t>(std::min(Pozicia, riadky.size())), riadky.end());
    Pozicia = riadky.size();

    const bool realne = !krok.Mod.Zvysky;
    switch (krok.Druh) {
    case TDruhKroku::Zaciatok:
        if (realne && krok.Matica) z.Vstup = PresnaMatica(Form, *krok.Matica, krok.Riadkov, krok.Stlpcov);
        if (krok.Operacia == TOperacia::PricitanieKonstanty || krok.Operacia == TOperacia::OdcitanieKonstanty ||
            krok.Operacia == TOperacia::NasobenieKonstantou || krok.Operacia == TOperacia::DelenieKonstantou) {
            const auto k = Form.PrevodNaCislo(Form.EditKonst.Text);
            auto presne = k && *k == krok.Konstanta ? PresnaHodnota(Form.EditKonst.Text, Form.Oddelovac) : std::nullopt;
            Konstanta = presne ? *presne : PresnaHodnota(krok.Konstanta);
        }
        break;
    case TDruhKroku::Konstanta:
        z.Cislo = Konstanta;
        break;
    case TDruhKroku::Transponovanie:
        if (realne && krok.Zdroj) z.Vstup = PresnaMatica(Form, *krok.Zdroj, krok.Stlpcov, krok.Riadkov);
        break;
    case TDruhKroku::DveMatice:
        if (realne && krok.Zdroj && krok.Zdroj2) {
            const int n = krok.Operacia == TOperacia::Sucin ? krok.Cislo : krok.Stlpcov;
            // The first operand's texts left the grid with the operator key.
            z.Vstup.reserve(static_cast<std::size_t>(krok.Riadkov * n));
            for (int r = 1; r <= krok.Riadkov; ++r)
                for (int c = 1; c <= n; ++c)
                    z.Vstup.push_back(PresnaHodnota((*krok.Zdroj)(r, c)));
            z.Vstup2 =
                PresnaMatica(Form, *krok.Zdroj2, krok.Operacia == TOperacia::Sucin ? n : krok.Riadkov, krok.Stlpcov);
        }
        break;
    case TDruhKroku::DelenieRiadku:
        z.CisloText = Form.ReToStr(krok.Delitel, 5);
        break;
    case TDruhKroku::PripocitanieRiadku:
    case TDruhKroku::NasobenieRiadku:
    case TDruhKroku::NasobenieStlpca:
    case TDruhKroku::PripocitanieStlpca:
        z.CisloText = Form.ReToStr(krok.Nasobitel, 3);
        if (krok.Elementarna) {
            const std::string& text = Form.Form2 ? Form.Form2->Edit3.Text : std::string();
            const auto x = Form.PrevodNaCislo(text);
            auto presne = x && *x == krok.Nasobitel ? PresnaHodnota(text, Form.Oddelovac) : std::nullopt;
            z.Cislo = presne ? *presne : PresnaHodnota(krok.Nasobitel);
        }
        break;
    case TDruhKroku::Determinant:
        z.CisloText = Form.ReToStr(krok.Hodnota, 3);
        break;
    default:
        break;
    }
    Kroky.push_back(std::move(z));
}

TPostup TZberPostupu::Postup() const {
    TPostup p;
    const auto& log = Form.ListBox1;
    std::vector<std::string> koniec; // lines written after the last step
    if (!Kroky.empty()) {
        if (log.Clears() == Generacia) {
            const auto& riadky = log.Items();
            koniec.assign(riadky.begin() + static_cast<std::ptrdiff_t>(std::min(Pozicia, riadky.size())), riadky.end());
        } else if (Kroky.back().Krok.Druh == TDruhKroku::Determinant) {
            // The determinant replaces the reduction's lines by its result.
            koniec = log.Items();
        } else {
            return p;
        }
    }
    if (Kroky.empty()) return p;
    p.Zvysky = Kroky.front().Krok.Mod.Zvysky;
    const TPrehravanie presne = Prehraj(Kroky, Form.Oddelovac);

    std::vector<std::string> cakajuce;
    std::optional<std::string> poznamka;
    TOperacia operacia = TOperacia::Ziadna;
    for (std::size_t i = 0; i < Kroky.size(); ++i) {
        const TZaznamKroku& z = Kroky[i];
        const TKrok& k = z.Krok;
        if (k.Druh == TDruhKroku::Zaciatok) operacia = k.Operacia;
        cakajuce.insert(cakajuce.end(), z.Log.begin(), z.Log.end());
        if (presne.Poznamky[i]) poznamka = presne.Poznamky[i];
        if (!JePolozka(k.Druh)) continue;

        TPolozkaPostupu e;
        e.Log = std::move(cakajuce);
        cakajuce.clear();
        e.Poznamka = std::move(poznamka);
        poznamka.reset();
        const int R = k.Riadkov, S = k.Stlpcov;
        e.Matica.assign(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S; ++c)
                e.Matica[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                    TextCisla(z.Po(r, c), 3, k.Mod, Form.Oddelovac);
        if (k.Rozsirena)
            e.Ciara = S / 2;
        else if ((operacia == TOperacia::GEM || operacia == TOperacia::JEM) && S >= 2)
            e.Ciara = S - 1;
        if (!k.Mod.Zvysky && presne.Zlomky[i]) {
            const TPresnaMatica& q = *presne.Zlomky[i];
            TTextyMatice f(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
            for (int r = 1; r <= R; ++r)
                for (int c = 1; c <= S; ++c)
                    f[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = TextZlomku(q(r, c));
            e.Zlomky = std::move(f);
            e.LogZlomky = e.Log;
            if (presne.Cisla[i]) {
                const auto zaokruhlena = Veta(k, z.CisloText);
                const auto zlomkova = Veta(k, TextZlomku(*presne.Cisla[i]));
                for (auto& riadok : e.LogZlomky)
                    if (zaokruhlena && riadok == *zaokruhlena) riadok = *zlomkova;
            }
        }
        switch (k.Druh) {
        case TDruhKroku::VymenaRiadkov:
            e.ZmeneneRiadky = {k.Riadok, k.Riadok2};
            break;
        case TDruhKroku::VymenaStlpcov:
            e.ZmeneneStlpce = {k.Stlpec, k.Stlpec2};
            break;
        case TDruhKroku::PripocitanieRiadku:
        case TDruhKroku::DelenieRiadku:
        case TDruhKroku::NasobenieRiadku:
            e.ZmeneneRiadky = {k.Riadok};
            break;
        case TDruhKroku::NasobenieStlpca:
        case TDruhKroku::PripocitanieStlpca:
            e.ZmeneneStlpce = {k.Stlpec};
            break;
        case TDruhKroku::Rozsirenie:
            e.ZmeneneStlpce = Rozsah(S / 2 + 1, S);
            break;
        case TDruhKroku::Transponovanie:
        case TDruhKroku::Konstanta:
        case TDruhKroku::DveMatice:
            e.ZmeneneRiadky = Rozsah(1, R);
            break;
        default:
            break;
        }
        e.PivotRiadok = k.PivotRiadok;
        e.PivotStlpec = k.PivotStlpec;
        p.Kroky.push_back(std::move(e));
    }
    if (!p.Kroky.empty()) {
        auto& posledna = p.Kroky.back();
        cakajuce.insert(cakajuce.end(), koniec.begin(), koniec.end());
        posledna.Log.insert(posledna.Log.end(), cakajuce.begin(), cakajuce.end());
        if (posledna.Zlomky) {
            for (auto riadok : cakajuce) {
                if (Kroky.back().Krok.Druh == TDruhKroku::Determinant && presne.Cisla.back()) {
                    const auto zaokruhlena = Veta(Kroky.back().Krok, Kroky.back().CisloText);
                    if (zaokruhlena && riadok == *zaokruhlena)
                        riadok = *Veta(Kroky.back().Krok, TextZlomku(*presne.Cisla.back()));
                }
                posledna.LogZlomky.push_back(std::move(riadok));
            }
        }
        if (poznamka && !posledna.Poznamka) posledna.Poznamka = std::move(poznamka);
    }
    p.Presne = presne.Presne;
    if (presne.PresnaMatica) {
        TTextyMatice f;
        for (int r = 1; r <= presne.PresneRiadkov; ++r) {
            f.emplace_back();
            for (int c = 1; c <= presne.PresneStlpcov; ++c)
                f.back().push_back(TextZlomku((*presne.PresnaMatica)(r, c)));
        }
        p.PresnaMatica = std::move(f);
        p.PresnaCiara = presne.PresnaCiara;
    }
    return p;
}

} // namespace zorvik
