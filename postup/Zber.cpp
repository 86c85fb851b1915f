#include "postup/Zber.h"

#include "workspace/Form1.h"

namespace zorvik {

namespace {

bool JeSKonstantou(TOperacia op) {
    return op == TOperacia::PricitanieKonstanty || op == TOperacia::OdcitanieKonstanty ||
           op == TOperacia::NasobenieKonstantou || op == TOperacia::DelenieKonstantou;
}

std::vector<std::string> TextyMriezky(const TForm1& F, int riadkov, int stlpcov) {
    std::vector<std::string> t;
    t.reserve(static_cast<std::size_t>(riadkov * stlpcov));
    for (int r = 1; r <= riadkov; ++r)
        for (int c = 1; c <= stlpcov; ++c)
            t.push_back(F.StringGrid1.Cell(c - 1, r - 1));
    return t;
}

} // namespace

void TZberPostupu::Krok(const TKrok& krok) {
    ++Pocet;
    const auto& log = Form.ListBox1;
    // A new log starts a new report, except where the determinant's own
    // result has just replaced the sentences of its reduction.
    if (log.Clears() != Generacia && krok.Druh != TDruhKroku::Determinant) Kroky.clear();
    Generacia = log.Clears();
    const bool novyUsek = krok.Druh == TDruhKroku::Zaciatok || Form.PocetCitani != Citania || Kroky.empty();
    Citania = Form.PocetCitani;

    TZaznamKroku& z = Kroky.emplace_back();
    z.Krok = krok;
    z.Krok.Matica = z.Krok.Zdroj = z.Krok.Zdroj2 = nullptr;
    if (krok.Matica) z.Po = *krok.Matica;
    z.NovyUsek = novyUsek;
    // Residues have no fractions; nothing more is kept for them.
    if (krok.Mod.Zvysky) return;
    // While a step is told the grid still holds the texts the operation read.
    if (novyUsek && krok.Druh != TDruhKroku::DveMatice) {
        z.StartRiadkov = krok.Riadkov;
        z.StartStlpcov = krok.Stlpcov;
        z.StartTexty = TextyMriezky(Form, krok.Riadkov, krok.Stlpcov);
    }
    switch (krok.Druh) {
    case TDruhKroku::Zaciatok:
        if (JeSKonstantou(krok.Operacia)) Konstanta = Form.EditKonst.Text;
        break;
    case TDruhKroku::Konstanta:
        z.TextCisla = Konstanta;
        break;
    case TDruhKroku::DveMatice:
        if (krok.Zdroj && krok.Zdroj2) {
            z.ZdrojA = *krok.Zdroj;
            const bool sucin = krok.Operacia == TOperacia::Sucin;
            z.TextyB = TextyMriezky(Form, sucin ? krok.Cislo : krok.Riadkov, krok.Stlpcov);
        }
        break;
    case TDruhKroku::DelenieRiadku:
        z.CisloText = ReToStr(krok.Delitel, 5, krok.Mod, Form.Oddelovac);
        break;
    case TDruhKroku::PripocitanieRiadku:
    case TDruhKroku::NasobenieRiadku:
    case TDruhKroku::NasobenieStlpca:
    case TDruhKroku::PripocitanieStlpca:
        if (krok.Elementarna && PoleX) z.TextCisla = PoleX->Text;
        break;
    default:
        break;
    }
}

bool TZberPostupu::PlatnyLog() const { return !Kroky.empty() && Form.ListBox1.Clears() == Generacia; }

} // namespace zorvik
