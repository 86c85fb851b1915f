#include "postup/Zostavenie.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Uprava.h"
#include "postup/Texty.h"
#include "postup/Vystup.h"
#include "postup/Zaver.h"
#include "sentences/Vety.h"
#include "zaklad/Cislo.h"
#include "zaklad/Citanie.h"
#include "zaklad/Text.h"
#include "zaklad/Zlomok.h"

namespace zorvik {

namespace {

namespace T = TextyPostupu;

using TPresnaMatica = TMaticaT<TDvojica>;

// The steps that the report shows as entries of their own; the others (a
// phase or an elimination step opening, a count, a sign, the start of a tool
// window's operation that continues the log) pass their log lines and notes
// on to the next entry.
bool JePolozka(const TKrok& k) {
    const TDruhKroku d = k.Druh;
    return d != TDruhKroku::Faza && d != TDruhKroku::KrokEliminacie && d != TDruhKroku::Hodnost &&
           d != TDruhKroku::Znamienko && (d != TDruhKroku::Zaciatok || k.Nadpis);
}

std::vector<int> Rozsah(int od, int po) {
    std::vector<int> v;
    for (int i = od; i <= po; ++i)
        v.push_back(i);
    return v;
}

// The exact value of the user's number text when it reads to x, else x
// itself: a text that the reading takes as 0 (far below the smallest real)
// stands for 0.
TZlomok PresneCislo(const std::string& text, double x, char32_t oddelovac) {
    const auto precitane = PrevodNaCislo(text, oddelovac);
    if (precitane && *precitane == x && x != 0)
        if (auto q = PresnaHodnota(text, oddelovac)) return *q;
    return PresnaHodnota(x);
}

// The matrix an operation read, with the exact values of its texts.
void Hodnoty(TPresnaMatica& Q, const TMatica& M, int riadkov, int stlpcov);

void Zaciatok(TPresnaMatica& Q, const TMatica& M, const TVstup& vstup, char32_t oddelovac, int riadkov, int stlpcov) {
    if (vstup.Riadkov != riadkov || vstup.Stlpcov != stlpcov) return Hodnoty(Q, M, riadkov, stlpcov);
    for (int r = 1; r <= vstup.Riadkov; ++r)
        for (int c = 1; c <= vstup.Stlpcov; ++c) {
            const auto i = static_cast<std::size_t>((r - 1) * vstup.Stlpcov + (c - 1));
            Q(r, c) = {M(r, c), i < vstup.Texty.size() ? PresneCislo(vstup.Texty[i], M(r, c), oddelovac)
                                                       : PresnaHodnota(M(r, c))};
        }
}

void Hodnoty(TPresnaMatica& Q, const TMatica& M, int riadkov, int stlpcov) {
    for (int r = 1; r <= riadkov; ++r)
        for (int c = 1; c <= stlpcov; ++c)
            Q(r, c) = {M(r, c), PresnaHodnota(M(r, c))};
}

TTextyMatice Texty(const TMatica& M, int R, int S, Rezim mod, char32_t oddelovac) {
    TTextyMatice m(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= S; ++c)
            m[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = ReToStr(M(r, c), 3, mod, oddelovac);
    return m;
}

// A rounded value in a note: three significant digits, so that 1,73E-17 does
// not read as 0.
// A rounded value that is close to the exact one gets the digits that tell
// them apart: 0,99999999999999989 where it stands for exactly 1.
std::string Zaokruhlene(double x, char32_t separator, const TZlomok& presne) {
    char buf[40];
    for (const int cifier : {3, 6, 10, 17}) {
        std::snprintf(buf, sizeof buf, "%.*G", cifier, x);
        if (cifier == 17 || TZlomok(PresnaHodnota(std::strtod(buf, nullptr))) != presne) break;
    }
    std::string s;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.')
            PridajZnak(s, separator);
        else
            s += *p;
    }
    return s;
}

std::string Presne(const TZlomok& q) { return SkratenyZlomok(TextZlomku(q)); }

// What the exact run over an operation tells: per step while the two runs
// agree, the exact matrix as fraction texts and the step's exact number; the
// number of those steps, where they parted.
class TPresneKroky final : public IKrokyT<TDvojica> {
public:
    // The arithmetic of the routine that tells the steps.
    const TSledovana* Ar = nullptr;

    struct TKrokZlomkov {
        TTextyMatice Zlomky;
        std::optional<TZlomok> Cislo;
    };
    std::vector<TKrokZlomkov> Kroky;

    void Krok(const TKrokT<TDvojica>& k) override {
        if (!Ar->Sleduje()) return;
        const int R = k.Riadkov, S = k.Stlpcov;
        // Most steps change one row: only its texts are made again.
        const bool tvar = static_cast<int>(Zlomky.size()) == R && (R == 0 || static_cast<int>(Zlomky[0].size()) == S);
        if (!tvar) Zlomky.assign(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
        const auto riadok = [&](int r) {
            if (r < 1 || r > R) return;
            auto& t = Zlomky[static_cast<std::size_t>(r - 1)];
            for (int c = 1; c <= S; ++c)
                t[static_cast<std::size_t>(c - 1)] = TextZlomku((*k.Matica)(r, c).Q);
        };
        const TZmena zmena = Vlastnosti(k.Druh).Zmena;
        if (!tvar || Prve || zmena == TZmena::Stlpec || zmena == TZmena::DvaStlpce || zmena == TZmena::PravaPolovica ||
            zmena == TZmena::Vsetko) {
            for (int r = 1; r <= R; ++r)
                riadok(r);
        } else if (zmena == TZmena::Riadok) {
            riadok(k.Riadok);
        } else if (zmena == TZmena::DvaRiadky) {
            riadok(k.Riadok);
            riadok(k.Riadok2);
        }
        Prve = false;
        TKrokZlomkov z{Zlomky, {}};
        switch (k.Druh) {
        case TDruhKroku::PripocitanieRiadku:
        case TDruhKroku::NasobenieRiadku:
        case TDruhKroku::NasobenieStlpca:
        case TDruhKroku::PripocitanieStlpca:
            z.Cislo = k.Nasobitel.Q;
            break;
        case TDruhKroku::DelenieRiadku:
            z.Cislo = k.Delitel.Q;
            break;
        case TDruhKroku::Determinant:
            z.Cislo = k.Hodnota.Q;
            break;
        case TDruhKroku::Zaciatok:
        case TDruhKroku::Faza:
        case TDruhKroku::KrokEliminacie:
        case TDruhKroku::VymenaRiadkov:
        case TDruhKroku::VymenaStlpcov:
        case TDruhKroku::NiePotrebne:
        case TDruhKroku::NulovyPivot:
        case TDruhKroku::Rozsirenie:
        case TDruhKroku::Hodnost:
        case TDruhKroku::Singularna:
        case TDruhKroku::Inverzna:
        case TDruhKroku::Znamienko:
        case TDruhKroku::Transponovanie:
        case TDruhKroku::Konstanta:
        case TDruhKroku::DveMatice:
            break;
        }
        Kroky.push_back(std::move(z));
    }

private:
    TTextyMatice Zlomky;
    bool Prve = true;
};

// The note on the first decision that came out otherwise. The values of an
// element are those it had when the decision was made: the rounded run's
// matrix before the step, and the exact texts of the last step they shared.
std::string Poznamka(const TOdchylka& o, const TMatica& pred, const TTextyMatice* presne, bool rozsirena,
                     char32_t oddelovac) {
    const int r = o.Rozhodnutie.Riadok, c = o.Rozhodnutie.Stlpec;
    const auto prvokPresne = [&]() -> std::string {
        if (presne && r >= 1 && c >= 1 && r <= static_cast<int>(presne->size()) &&
            c <= static_cast<int>((*presne)[static_cast<std::size_t>(r - 1)].size()))
            return SkratenyZlomok((*presne)[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
        return Presne(o.Presna);
    };
    const auto prvok = [&](std::string_view veta) {
        return fmt::format(fmt::runtime(veta), r, c, prvokPresne(), Zaokruhlene(pred(r, c), oddelovac, o.Presna));
    };
    const auto hodnota = [&](std::string_view veta) {
        return fmt::format(fmt::runtime(veta), r, c, Presne(o.Presna), Zaokruhlene(o.Realna, oddelovac, o.Presna));
    };
    // Which way the test came out on the exact values.
    const bool presne_ = o.PresnaOdpoved;
    switch (o.Rozhodnutie.Otazka) {
    case TOtazka::PivotJednotka:
        return prvok(presne_ ? T::PivotJednotkaPresne : T::PivotJednotkaZaokruhlenim);
    case TOtazka::PivotNula:
        return prvok(presne_ ? T::PivotPresneNula : T::PivotZaokruhlenimNula);
    case TOtazka::Nasobok:
        return prvok(presne_ ? T::PrvokPresneNula : T::PrvokZaokruhlenyNaNulu);
    case TOtazka::NulovyPivot:
        return prvok(presne_ ? T::PivotPresneNulaJEM : T::PivotZaokruhlenimNulaJEM);
    case TOtazka::JednotkovyNasobitel:
        return prvok(presne_ ? T::PivotPresneJedna : T::PivotNieJedna);
    case TOtazka::RiadokNulovy:
        return rozsirena ? prvok(presne_ ? T::LavaPolovicaPresneNula : T::LavaPolovicaZaokruhlenimNula)
                         : prvok(presne_ ? T::RiadokPresneNula : T::RiadokZaokruhlenimNula);
    case TOtazka::Delitel:
        return hodnota(T::DelitelIny);
    case TOtazka::DelitelJedna:
        return hodnota(presne_ ? T::DelitelPresneJedna : T::DelitelNieJedna);
    case TOtazka::DelitelNula:
        return hodnota(presne_ ? T::RiadokPresneNulovy : T::DelitelZaokruhlenimNula);
    case TOtazka::ChybaVypoctu:
        return std::string(T::ChybaZaokruhleneho);
    }
    return {};
}

// What the exact procedure concludes, where it parted from the rounded one.
struct TPresnyZaver {
    std::string Veta;
    std::optional<TTextyMatice> Matica;
    int Ciara = 0;
};

TTextyMatice Zlomky(const TPresnaMatica& Q, int R, int S) {
    TTextyMatice m;
    for (int r = 1; r <= R; ++r) {
        m.emplace_back();
        for (int c = 1; c <= S; ++c)
            m.back().push_back(TextZlomku(Q(r, c).Q));
    }
    return m;
}

// The rank of the first s columns of rows 1..r, on the exact values.
int Hodnost(const TPresnaMatica& Q, int r, int s) {
    TMaticaT<TZlomok> M;
    for (int i = 1; i <= r; ++i)
        for (int c = 1; c <= s; ++c)
            M(i, c) = Q(i, c).Q;
    TZiadneKrokyT<TZlomok> nic;
    return TUprava<TPresna>(M, r, s, TPresna{}, nic).RedukovanyTvar(s);
}

TPresnyZaver PresnyZaver(TOperacia op, const TPresnaMatica& Q, int R, int S, const TVysledokT<TDvojica>& v) {
    switch (op) {
    case TOperacia::Inverzna:
        if (v.Regularna) return {std::string(T::PresneRegularna), Zlomky(Q, R, 2 * R), R};
        return {std::string(T::PresneSingularna), std::nullopt, 0};
    case TOperacia::Determinant:
        return {fmt::format(T::PresneDeterminant, Presne(v.Determinant.Q)), std::nullopt, 0};
    case TOperacia::GEM:
    case TOperacia::JEM: {
        const int h = Hodnost(Q, R, S - 1), H = Hodnost(Q, R, S);
        const std::string_view veta = h != H       ? T::PresneNemaRiesenie
                                      : h == S - 1 ? T::PresneJedineRiesenie
                                                   : T::PresneNekonecneVela;
        return {fmt::format(fmt::runtime(veta), h, H), Zlomky(Q, R, S), S - 1};
    }
    default:
        return {std::string(T::PresneTrojuholnik), Zlomky(Q, R, S), 0};
    }
}

// The nearest real to q (GMP's own conversion truncates), so that the
// decimals of an exact value round as the grid's number text rounds.
double NaReal(const TZlomok& q) {
    const double d = q.get_d();
    if (!std::isfinite(d)) return d;
    const double dalej = std::nextafter(d, sgn(q) < 0 ? -HUGE_VAL : HUGE_VAL);
    if (!std::isfinite(dalej)) return d;
    const TZlomok a = abs(q - TZlomok(d)), b = abs(q - TZlomok(dalej));
    return b < a ? dalej : d;
}

// The rows and columns that a step changed, of an R x S matrix, and its pivot.
template <class P> void Zmeny(TPolozkaPostupu& e, const TKrokT<P>& k, int R, int S) {
    switch (Vlastnosti(k.Druh).Zmena) {
    case TZmena::Riadok:
        e.ZmeneneRiadky = {k.Riadok};
        break;
    case TZmena::DvaRiadky:
        e.ZmeneneRiadky = {k.Riadok, k.Riadok2};
        break;
    case TZmena::Stlpec:
        e.ZmeneneStlpce = {k.Stlpec};
        break;
    case TZmena::DvaStlpce:
        e.ZmeneneStlpce = {k.Stlpec, k.Stlpec2};
        break;
    case TZmena::PravaPolovica:
        e.ZmeneneStlpce = Rozsah(S / 2 + 1, S);
        break;
    case TZmena::Vsetko:
        e.ZmeneneRiadky = Rozsah(1, R);
        break;
    case TZmena::Ziadna:
        break;
    }
    if (k.Druh != TDruhKroku::NiePotrebne) {
        e.PivotRiadok = k.PivotRiadok;
        e.PivotStlpec = k.PivotStlpec;
    }
}

// The report's own steps after the program's: each an entry with its
// sentences and matrix, the numbers written as decimals (and, of exact
// values, also as fractions).
template <class P, class F> class TKrokyPokracovania final : public IKrokyT<P> {
public:
    TKrokyPokracovania(std::deque<TPolozkaPostupu>& polozky, F desatinne, char32_t oddelovac, int ciara)
        : Polozky(polozky), Desatinne(desatinne), Oddelovac(oddelovac), Ciara(ciara) {}

    void Krok(const TKrokT<P>& k) override {
        constexpr bool presne = std::is_same_v<P, TZlomok>;
        TKrok d;
        d.Druh = k.Druh;
        d.Mod = k.Mod;
        d.Riadok = k.Riadok;
        d.Riadok2 = k.Riadok2;
        d.Stlpec = k.Stlpec;
        d.Stlpec2 = k.Stlpec2;
        TPolozkaPostupu e;
        std::string cislo;
        if constexpr (presne) {
            d.Nasobitel = NaReal(k.Nasobitel);
            cislo = TextZlomku(k.Nasobitel);
        } else {
            d.Nasobitel = k.Nasobitel;
        }
        // The decimals of an exact number are its nearest real's number text;
        // beyond the reals' range it has only its fraction.
        if (std::isfinite(d.Nasobitel))
            Vety(d, Oddelovac, e.Log);
        else
            Vety(d, Oddelovac, e.Log, SkratenyZlomok(cislo));
        if constexpr (presne) Vety(d, Oddelovac, e.LogZlomky, SkratenyZlomok(cislo));
        const int R = k.Riadkov, S = k.Stlpcov;
        e.Matica.assign(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(S)));
        if (presne) e.Zlomky.emplace(e.Matica);
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S; ++c) {
                const auto i = static_cast<std::size_t>(r - 1), j = static_cast<std::size_t>(c - 1);
                e.Matica[i][j] = Desatinne((*k.Matica)(r, c));
                if constexpr (presne) (*e.Zlomky)[i][j] = TextZlomku((*k.Matica)(r, c));
            }
        e.Ciara = Ciara;
        Zmeny(e, k, R, S);
        Polozky.push_back(std::move(e));
    }

private:
    std::deque<TPolozkaPostupu>& Polozky;
    F Desatinne;
    char32_t Oddelovac;
    int Ciara;
};

// One operation of the log: the kept steps od..po-1, the first of which
// begins it.
class TUsek {
public:
    TUsek(const std::vector<TZaznamKroku>& z, std::size_t od, std::size_t po, char32_t oddelovac)
        : Z(z), Od(od), Po(po), Oddelovac(oddelovac) {}

    // Its entries appended to the report.
    void Zostav(TPostup& p) {
        const TZaznamKroku& prvy = Z[Od];
        Operacia = prvy.Krok.Druh == TDruhKroku::Zaciatok ? prvy.Krok.Operacia : TOperacia::Elementarne;
        if (!prvy.Krok.Mod.Zvysky) Presne();
        Polozky(p);
        // Only the last operation of the report is concluded.
        p.Pokracovanie.clear();
        p.Zaver.reset();
        Dokonci(p);
    }

private:
    const std::vector<TZaznamKroku>& Z;
    std::size_t Od, Po;
    char32_t Oddelovac;
    TOperacia Operacia = TOperacia::Ziadna;
    // The exact run: per kept step, its fractions while the runs agree.
    std::vector<TPresneKroky::TKrokZlomkov> Zlomky_;
    std::size_t Spolocne = 0; // the kept steps both runs made alike
    std::optional<std::string> Poznamka_;
    std::optional<TPresnyZaver> Zaver_;

    // The kept step that began the operator key's pending operation, whose
    // texts are the first operand of "=".
    const TZaznamKroku* PrvyOperand(const TKrok& k, int n) const {
        for (std::size_t j = Od; j-- > 0;)
            if (Z[j].NovyUsek) {
                const TZaznamKroku& a = Z[j];
                if (a.Krok.Druh == TDruhKroku::Zaciatok && a.Krok.Operacia == k.Operacia &&
                    a.Vstup.Riadkov == k.Riadkov && a.Vstup.Stlpcov == n)
                    return &a;
                return nullptr;
            }
        return nullptr;
    }

    // The exact run's matrix at its end (for the inverse, the widened one),
    // and what it concluded.
    TPresnaMatica A;
    int PresneRiadkov = 0;
    TVysledokT<TDvojica> V;
    bool Dobehol = false;

    void Presne() {
        const TZaznamKroku& prvy = Z[Od];
        const TKrok& k = prvy.Krok;
        TPresneKroky kroky;
        TSledovana sledovana;
        TPresnaMatica X, Y;
        TVysledokT<TDvojica>& v = V;
        int R = k.Riadkov, S = k.Stlpcov;
        const auto cislo = [&] {
            const double x = prvy.Zadanie.Cislo;
            return TDvojica{x, PresneCislo(prvy.Vstup.Cislo, x, Oddelovac)};
        };
        try {
            if (k.Druh == TDruhKroku::DveMatice) {
                const int n = k.Cislo;
                const int stlpceA = k.Operacia == TOperacia::Sucin ? n : S;
                if (const TZaznamKroku* a = PrvyOperand(k, stlpceA))
                    Zaciatok(X, a->Po, a->Vstup, Oddelovac, R, stlpceA);
                else
                    Hodnoty(X, prvy.ZdrojA, R, stlpceA);
                Zaciatok(Y, prvy.ZdrojB, prvy.Vstup, Oddelovac, k.Operacia == TOperacia::Sucin ? n : R, S);
                TUprava<TSledovana> U(A, R, S, TSledovana{}, kroky);
                kroky.Ar = &U.Aritmetika();
                U.DveMatice(k.Operacia, X, Y, n);
                sledovana = U.Aritmetika();
            } else {
                TPresnaMatica start;
                Zaciatok(start, prvy.Po, prvy.Vstup, Oddelovac, R, S);
                TZadanieT<TDvojica> z{prvy.Zadanie.Operacia, cislo(),        prvy.Zadanie.Elementarna,
                                      prvy.Zadanie.A,        prvy.Zadanie.B, prvy.Zadanie.Nadpis};
                const bool transponuj = z.Operacia == TOperacia::Transponovana;
                if (!transponuj) A = start;
                TUprava<TSledovana> U(A, R, S, TSledovana{}, kroky);
                kroky.Ar = &U.Aritmetika();
                v = U.Vykonaj(z, nullptr, transponuj ? &start : nullptr);
                R = U.Riadkov();
                S = U.Stlpcov();
                sledovana = U.Aritmetika();
            }
        } catch (const ArithmeticFault&) {
            // Only the rounded values fault, and they are caught where they
            // are formed; nothing else is left to tell.
        }
        Zlomky_ = std::move(kroky.Kroky);
        Spolocne = Zlomky_.size();
        PresneRiadkov = R;
        const std::optional<TOdchylka>& o = sledovana.Odchylka();
        Dobehol = !o || o->Rozhodnutie.Otazka != TOtazka::ChybaVypoctu;
        if (!o) return;
        const std::size_t i = Od + Spolocne;
        const TMatica& pred = i > Od ? Z[i - 1].Po : prvy.Po;
        const bool rozsirena = i < Po ? Z[i].Krok.Rozsirena : (i > Od && Z[i - 1].Krok.Rozsirena);
        Poznamka_ = Poznamka(*o, pred, Zlomky_.empty() ? nullptr : &Zlomky_.back().Zlomky, rozsirena, Oddelovac);
        if (o->Rozhodnutie.Otazka != TOtazka::ChybaVypoctu) Zaver_ = PresnyZaver(Operacia, A, R, S, v);
    }

    // After GEM, JEM and the inverse, the reduction finished exactly and the
    // conclusion; after the determinant, its exact value.
    void Dokonci(TPostup& p) {
        const TKrok& koniec = Z[Po - 1].Krok;
        const Rezim mod = koniec.Mod;
        if (Operacia == TOperacia::Determinant) {
            if (koniec.Druh != TDruhKroku::Determinant) return;
            if (mod.Zvysky) {
                p.Zaver = ZaverDeterminantu(ReToStr(koniec.Hodnota, 3, mod, Oddelovac), false, std::nullopt);
            } else if (Dobehol) {
                const TZlomok& d = V.Determinant.Q;
                const bool nula = sgn(d) == 0, zaokruhlenaNula = koniec.Hodnota == 0;
                p.Zaver = ZaverDeterminantu(TextZlomku(d), zaokruhlenaNula && !nula,
                                            nula && !zaokruhlenaNula
                                                ? std::optional(ReToStr(koniec.Hodnota, 3, mod, Oddelovac))
                                                : std::nullopt);
            }
            return;
        }
        if (Operacia != TOperacia::GEM && Operacia != TOperacia::JEM && Operacia != TOperacia::Inverzna) return;
        const bool inverzna = Operacia == TOperacia::Inverzna;
        // The program's own end: its matrix as the last step left it.
        const int R = koniec.Riadkov, S = inverzna ? 2 * koniec.Riadkov : koniec.Stlpcov;
        const int n = inverzna ? R : S - 1;
        if (n < 1) return;
        const bool regularnaZaokruhlene = koniec.Druh == TDruhKroku::Inverzna;
        if (mod.Zvysky) {
            TMatica M = Z[Po - 1].Po;
            const auto text = [&](double x) { return ReToStr(x, 3, mod, Oddelovac); };
            const int h = Pokracuj<TZvyskova>(p, M, R, S, n, TZvyskova{mod.Modul}, text);
            if (inverzna)
                p.Zaver = ZaverInverznej(n, h);
            else
                p.Zaver = ZaverSustavyMatice(M, R, S, TZvyskova{mod.Modul}, mod.Modul, text);
            return;
        }
        if (!Dobehol || PresneRiadkov != R) return;
        TMaticaT<TZlomok> Q;
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S; ++c)
                Q(r, c) = A(r, c).Q;
        const int h = Pokracuj<TPresna>(p, Q, R, S, n, TPresna{}, [&](const TZlomok& q) {
            // Beyond the reals' range an exact value has no decimals to show.
            const double x = NaReal(q);
            return std::isfinite(x) ? ReToStr(x, 3, mod, Oddelovac) : SkratenyZlomok(TextZlomku(q));
        });
        if (inverzna) {
            p.Zaver = ZaverInverznej(n, h, regularnaZaokruhlene);
            return;
        }
        p.Zaver = ZaverSustavyMatice(
            Q, R, S, TPresna{}, 0, [](const TZlomok& q) { return TextZlomku(q); }, ZaokruhleneRiesenie(R, S, n));
    }

    // What the rounded run concludes: its matrix finished by the same routine
    // on its reals. Where that overflows, the rounded run concludes nothing.
    std::optional<TRiesenieTexty> ZaokruhleneRiesenie(int R, int S, int n) const {
        TMatica M = Z[Po - 1].Po;
        TZiadneKroky nic;
        try {
            TUprava<TRealna>(M, R, S, TRealna{}, nic).RedukovanyTvar(n);
        } catch (const ArithmeticFault&) {
            return std::nullopt;
        }
        TRealna realna;
        // Only its kind and ranks are compared; its values are not shown.
        return TextyRiesenia(RiesenieSustavy(M, R, S, realna), [](double) { return std::string(); });
    }

    // The reduced row echelon form of M, pivots in columns 1..n, as the
    // report's own steps; answers the number of pivots.
    template <class Ar, class F>
    int Pokracuj(TPostup& p, TMaticaT<typename Ar::Prvok>& M, int R, int S, int n, Ar ar, F desatinne) {
        TKrokyPokracovania<typename Ar::Prvok, F> kroky(p.Pokracovanie, desatinne, Oddelovac, n);
        return TUprava<Ar>(M, R, S, ar, kroky).RedukovanyTvar(n);
    }

    void Polozky(TPostup& p) {
        std::vector<std::string> cakajuce, cakajuceZlomky, riadky;
        std::optional<std::string> poznamka;
        bool poRozchode = false;
        for (std::size_t i = Od; i < Po; ++i) {
            const TZaznamKroku& z = Z[i];
            const TKrok& k = z.Krok;
            const std::size_t j = i - Od;
            const bool sZlomkami = j < Spolocne;
            riadky.clear();
            Vety(k, Oddelovac, riadky);
            cakajuce.insert(cakajuce.end(), riadky.begin(), riadky.end());
            if (sZlomkami && Zlomky_[j].Cislo) {
                riadky.clear();
                // A sentence has no room for a fraction of a hundred digits.
                Vety(k, Oddelovac, riadky, SkratenyZlomok(TextZlomku(*Zlomky_[j].Cislo)));
            }
            cakajuceZlomky.insert(cakajuceZlomky.end(), riadky.begin(), riadky.end());
            if (j == Spolocne && Poznamka_) poznamka = std::exchange(Poznamka_, std::nullopt);
            if (!JePolozka(k)) continue;

            TPolozkaPostupu e;
            e.Log = std::move(cakajuce);
            cakajuce.clear();
            e.Poznamka = std::move(poznamka);
            poznamka.reset();
            const int R = k.Riadkov, S = k.Stlpcov;
            e.Matica = Texty(z.Po, R, S, k.Mod, Oddelovac);
            if (k.Rozsirena)
                e.Ciara = S / 2;
            else if ((Operacia == TOperacia::GEM || Operacia == TOperacia::JEM) && S >= 2)
                e.Ciara = S - 1;
            // The first entry where the runs have parted shows the exact values
            // of the last step they shared.
            std::size_t zlomky = sZlomkami ? j : Zlomky_.size();
            if (!sZlomkami && !poRozchode && Spolocne > 0 && Spolocne < Po - Od) zlomky = Spolocne - 1;
            if (!sZlomkami) poRozchode = true;
            if (!k.Mod.Zvysky && zlomky < Zlomky_.size()) {
                e.Zlomky = Zlomky_[zlomky].Zlomky;
                e.LogZlomky = std::move(cakajuceZlomky);
            }
            cakajuceZlomky.clear();
            Zmeny(e, k, R, S);
            p.Kroky.push_back(std::move(e));
        }
        // The last lines of an operation (the opening of a step that found
        // nothing to do) and its last note stay with it.
        if (!p.Kroky.empty()) {
            auto& posledna = p.Kroky.back();
            posledna.Log.insert(posledna.Log.end(), cakajuce.begin(), cakajuce.end());
            if (posledna.Zlomky)
                posledna.LogZlomky.insert(posledna.LogZlomky.end(), cakajuceZlomky.begin(), cakajuceZlomky.end());
            if (!poznamka && Poznamka_) poznamka = std::exchange(Poznamka_, std::nullopt);
            if (poznamka && !posledna.Poznamka) posledna.Poznamka = std::move(poznamka);
        }
        if (Zaver_) {
            p.Presne = std::move(Zaver_->Veta);
            p.PresnaMatica = std::move(Zaver_->Matica);
            p.PresnaCiara = Zaver_->Ciara;
        }
    }
};

// Appends the operations of the kept steps from od on.
void Pridaj(TPostup& p, const std::vector<TZaznamKroku>& kroky, std::size_t od, char32_t oddelovac) {
    while (od < kroky.size()) {
        std::size_t po = od + 1;
        while (po < kroky.size() && !kroky[po].NovyUsek)
            ++po;
        TUsek(kroky, od, po, oddelovac).Zostav(p);
        od = po;
    }
}

} // namespace

TPostup ZostavPostup(const TZberPostupu& zber, char32_t separator) {
    TPostup p;
    const auto& kroky = zber.Zaznamy();
    if (kroky.empty()) return p;
    p.Zvysky = kroky.front().Krok.Mod.Zvysky;
    Pridaj(p, kroky, 0, separator);
    return p;
}

const TPostup& TZostavovac::Postup(const TZberPostupu& zber, char32_t separator) {
    const auto& kroky = zber.Zaznamy();
    // Only whole operations are added; anything else is built anew.
    const bool pridat = zber.Zaciatky() == Zaciatky && separator == Oddelovac && kroky.size() >= Zaznamov &&
                        (kroky.size() == Zaznamov || kroky[Zaznamov].NovyUsek) && Zaznamov > 0;
    if (pridat) {
        Od = P.Kroky.size();
        Pridaj(P, kroky, Zaznamov, separator);
    } else {
        Od = 0;
        P = ZostavPostup(zber, separator);
    }
    Zaciatky = zber.Zaciatky();
    Zaznamov = kroky.size();
    Oddelovac = separator;
    return P;
}

} // namespace zorvik
