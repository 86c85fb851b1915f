#include "postup/Zostavenie.h"

#include "postup/Prehravanie.h"
#include "postup/Vystup.h"
#include "sentences/Vety.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace {

// The steps that the report shows as entries of their own; the others (a
// phase or an elimination step opening, a rank, a sign) pass their log lines
// and notes on to the next entry.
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

std::vector<int> Rozsah(int od, int po) {
    std::vector<int> v;
    for (int i = od; i <= po; ++i)
        v.push_back(i);
    return v;
}

// The exact value of the user's number text when it reads to x, else x itself.
TZlomok PresneCislo(const TForm1& F, const std::string& text, double x) {
    const auto precitane = F.PrevodNaCislo(text);
    if (precitane && *precitane == x && x != 0)
        if (auto q = PresnaHodnota(text, F.Oddelovac)) return *q;
    return PresnaHodnota(x);
}

TTextyMatice Texty(const TMatica& M, int R, int S, Rezim mod, char32_t oddelovac) {
    TTextyMatice m(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= S; ++c)
            m[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = ReToStr(M(r, c), 3, mod, oddelovac);
    return m;
}

// Lines not yet given to an entry go to the last one.
void DoPoslednej(TPostup& p, std::vector<std::string>& riadky, std::vector<std::string>& zlomky) {
    if (!p.Kroky.empty()) {
        auto& posledna = p.Kroky.back();
        posledna.Log.insert(posledna.Log.end(), riadky.begin(), riadky.end());
        if (posledna.Zlomky) posledna.LogZlomky.insert(posledna.LogZlomky.end(), zlomky.begin(), zlomky.end());
    }
    riadky.clear();
    zlomky.clear();
}

// The exact values of texts the grid's reading accepted: a text that it reads
// as 0 (far below the smallest real) is 0.
std::vector<TZlomok> PresneTexty(const TForm1& F, const std::vector<std::string>& texty) {
    std::vector<TZlomok> q;
    q.reserve(texty.size());
    for (const auto& text : texty) {
        const auto x = F.PrevodNaCislo(text);
        q.push_back(x ? PresneCislo(F, text, *x) : TZlomok(0));
    }
    return q;
}

// The exact values of step i. The steps before it are made already: a
// two-matrix step takes its first operand from the step of the operator key.
void Priprav(const TForm1& Form, const std::vector<TZaznamKroku>& Kroky, std::vector<TPresneUdaje>& h, std::size_t i) {
    const TZaznamKroku& z = Kroky[i];
    TPresneUdaje& u = h[i];
    const TKrok& k = z.Krok;
    if (k.Mod.Zvysky) return;
    if (!z.StartTexty.empty()) u.Start = PresneTexty(Form, z.StartTexty);
    switch (k.Druh) {
    case TDruhKroku::Konstanta:
        u.Cislo = PresneCislo(Form, z.TextCisla, k.Konstanta);
        break;
    case TDruhKroku::DveMatice: {
        if (z.TextyB.empty()) break;
        const int n = k.Operacia == TOperacia::Sucin ? k.Cislo : k.Stlpcov;
        // The first operand was read at the operator key, whose step kept its
        // texts; the second was in the grid at "=".
        for (std::size_t j = i; j-- > 0;)
            if (Kroky[j].NovyUsek) {
                const TZaznamKroku& a = Kroky[j];
                if (a.Krok.Druh == TDruhKroku::Zaciatok && a.Krok.Operacia == k.Operacia &&
                    a.StartRiadkov == k.Riadkov && a.StartStlpcov == n)
                    u.A = h[j].Start;
                break;
            }
        if (u.A.empty())
            for (int r = 1; r <= k.Riadkov; ++r)
                for (int c = 1; c <= n; ++c)
                    u.A.push_back(PresnaHodnota(z.ZdrojA(r, c)));
        u.B = PresneTexty(Form, z.TextyB);
        break;
    }
    case TDruhKroku::PripocitanieRiadku:
    case TDruhKroku::NasobenieRiadku:
    case TDruhKroku::NasobenieStlpca:
    case TDruhKroku::PripocitanieStlpca:
        if (k.Elementarna) u.Cislo = PresneCislo(Form, z.TextCisla, k.Nasobitel);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<TPresneUdaje> PresneUdaje(const TZberPostupu& zber) {
    const std::vector<TZaznamKroku>& kroky = zber.Zaznamy();
    std::vector<TPresneUdaje> h(kroky.size());
    for (std::size_t i = 0; i < kroky.size(); ++i)
        Priprav(zber.Formular(), kroky, h, i);
    return h;
}

TPostup ZostavPostup(const TZberPostupu& zber) {
    TPostup p;
    // The log has been cleared since: it shows no procedure now.
    if (!zber.PlatnyLog()) return p;
    const std::vector<TZaznamKroku>& Kroky = zber.Zaznamy();
    p.Zvysky = Kroky.front().Krok.Mod.Zvysky;
    const char32_t oddelovac = zber.Formular().Oddelovac;
    const TPrehravanie presne = Prehraj(Kroky, PresneUdaje(zber), oddelovac);

    std::vector<std::string> cakajuce, cakajuceZlomky;
    std::optional<std::string> poznamka;
    TOperacia operacia = TOperacia::Ziadna;
    std::vector<std::string> riadky;
    for (std::size_t i = 0; i < Kroky.size(); ++i) {
        const TZaznamKroku& z = Kroky[i];
        const TKrok& k = z.Krok;
        if (z.NovyUsek) {
            operacia = k.Druh == TDruhKroku::Zaciatok ? k.Operacia : TOperacia::Elementarne;
            // The last lines of an operation (the opening of a step that found
            // nothing to do) stay with it.
            DoPoslednej(p, cakajuce, cakajuceZlomky);
        }
        riadky.clear();
        Vety(k, oddelovac, riadky);
        cakajuce.insert(cakajuce.end(), riadky.begin(), riadky.end());
        if (presne.Cisla[i]) {
            riadky.clear();
            // A sentence has no room for a fraction of a hundred digits.
            Vety(k, oddelovac, riadky, SkratenyZlomok(TextZlomku(*presne.Cisla[i])));
        }
        cakajuceZlomky.insert(cakajuceZlomky.end(), riadky.begin(), riadky.end());
        if (presne.Poznamky[i]) poznamka = presne.Poznamky[i];
        if (!JePolozka(k.Druh)) continue;

        TPolozkaPostupu e;
        e.Log = std::move(cakajuce);
        cakajuce.clear();
        e.Poznamka = std::move(poznamka);
        poznamka.reset();
        const int R = k.Riadkov, S = k.Stlpcov;
        e.Matica = Texty(z.Po, R, S, k.Mod, oddelovac);
        if (k.Rozsirena)
            e.Ciara = S / 2;
        else if ((operacia == TOperacia::GEM || operacia == TOperacia::JEM) && S >= 2)
            e.Ciara = S - 1;
        if (!k.Mod.Zvysky && presne.Zlomky[i] >= 0) {
            e.Zlomky = presne.Snimky[static_cast<std::size_t>(presne.Zlomky[i])];
            e.LogZlomky = std::move(cakajuceZlomky);
        }
        cakajuceZlomky.clear();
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
        if (k.Druh != TDruhKroku::NiePotrebne) {
            e.PivotRiadok = k.PivotRiadok;
            e.PivotStlpec = k.PivotStlpec;
        }
        p.Kroky.push_back(std::move(e));
    }
    DoPoslednej(p, cakajuce, cakajuceZlomky);
    if (!p.Kroky.empty() && poznamka && !p.Kroky.back().Poznamka) p.Kroky.back().Poznamka = std::move(poznamka);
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
