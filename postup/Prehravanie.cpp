/*
 * Replays recorded matrix operations on exact fractions and finds where the rounded computation
 * took another course. Prehraj cuts the record into sections, and a TPresnyPostup starts each from
 * the exact values it read. Eliminations are run anew: their steps are paired with the recorded
 * ones by Krok, except row divisions, which are taken from the record. The first mismatch sets
 * Rozisli and leaves a note, and the exact routine then finishes alone to give its own conclusion.
 * Operations without decisions are simply repeated. Results are stored in TPrehravanie by step
 * index, so a step is told to Krok before the matrix changes and pictured afterwards.
 */
#include "postup/Prehravanie.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <limits>
#include <string>

#include "postup/Texty.h"
#include "postup/Vystup.h"
#include "zaklad/Text.h"

namespace zorvik {

namespace T = TextyPostupu;

namespace {

// The largest size_t, which no index into the record reaches, so it can mean "no recorded step"
// while 0 stays a valid index.
constexpr std::size_t Ziaden = std::numeric_limits<std::size_t>::max();

// The kinds whose order and rows both procedures must share.
bool Porovnavany(TDruhKroku d) {
    // A kind left out here never enters Rad, so it cannot make the procedures part; in an
    // elimination such a step takes over the picture of the step before it.
    switch (d) {
    case TDruhKroku::VymenaRiadkov:
    case TDruhKroku::VymenaStlpcov:
    case TDruhKroku::NiePotrebne:
    case TDruhKroku::PripocitanieRiadku:
    case TDruhKroku::DelenieRiadku:
    case TDruhKroku::NasobenieRiadku:
    case TDruhKroku::NulovyPivot:
    case TDruhKroku::Rozsirenie:
    case TDruhKroku::Hodnost:
    case TDruhKroku::Singularna:
    case TDruhKroku::Inverzna:
    case TDruhKroku::Znamienko:
    case TDruhKroku::Determinant:
        return true;
    default:
        return false;
    }
}

// Steps that only tell a result: Krok may pass over one that a single side tells. NulovyPivot is
// compared but does not belong here, because it ends JEM and so is a decision.
bool JeZaver(TDruhKroku d) {
    return d == TDruhKroku::Hodnost || d == TDruhKroku::Znamienko || d == TDruhKroku::Singularna ||
           d == TDruhKroku::Inverzna || d == TDruhKroku::Determinant;
}

// Compares the decision, not the arithmetic: multipliers and divisors are left out because
// rounding makes them differ. Adding -0.333 times row 1 to row 2 agrees with adding -1/3 times row
// 1 to row 2. Row and column pairs are compared in order, so an exchange of 3 and 1 does not match
// one of 1 and 3.
bool Rovnake(const TKrok& a, const TKrok& b) {
    if (a.Druh != b.Druh) return false;
    switch (a.Druh) {
    case TDruhKroku::VymenaRiadkov:
    case TDruhKroku::PripocitanieRiadku:
        return a.Riadok == b.Riadok && a.Riadok2 == b.Riadok2;
    case TDruhKroku::VymenaStlpcov:
        return a.Stlpec == b.Stlpec && a.Stlpec2 == b.Stlpec2;
    case TDruhKroku::DelenieRiadku:
    case TDruhKroku::NasobenieRiadku:
        return a.Riadok == b.Riadok;
    case TDruhKroku::Hodnost:
    case TDruhKroku::Znamienko:
    case TDruhKroku::NulovyPivot:
        return a.Cislo == b.Cislo;
    default:
        return true;
    }
}

bool JeJedna(const TZlomok& q) { return q == 1 || q == -1; }

// A rounded value in a note: three significant digits, so that 1,73E-17 does
// not read as 0.
std::string Zaokruhlene(double x, char32_t separator) {
    // A sign, three digits, the point and an exponent such as E-308 fit with room to spare.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3G", x);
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

// The rank of rows 1..r, columns 1..s of Q, by an elimination of its own.
int Hodnost(TPresnaMatica Q, int r, int s) {
    // h counts the pivots found and is also the last finished row. Q is a copy, so the elimination
    // leaves the caller's matrix alone. For the rows (1, 2) and (2, 4) the multiplier is 2, the
    // second row becomes zero and the rank is 1.
    int h = 0;
    for (int c = 1; c <= s && h < r; ++c) {
        int p = h + 1;
        while (p <= r && Q(p, c) == 0)
            ++p;
        // No pivot in this column: h stays, and the same row is tried with the next column.
        if (p > r) continue;
        ++h;
        for (int k = 1; k <= s; ++k)
            std::swap(Q(p, k), Q(h, k));
        for (int i = h + 1; i <= r; ++i) {
            if (Q(i, c) == 0) continue;
            // Held as a value of its own, because the loop below overwrites Q(i, c) in its first
            // turn.
            const TZlomok t = Q(i, c) / Q(h, c);
            for (int k = c; k <= s; ++k)
                Q(i, k) -= t * Q(h, k);
        }
    }
    return h;
}

// Replays one section, the steps Od to Po - 1, and is meant for a single call of Hraj. It holds
// references to the record, the exact data and the result, so all three must outlive it. Rows and
// columns count from 1, steps from 0.
class TPresnyPostup {
public:
    TPresnyPostup(const std::vector<TZaznamKroku>& z, const std::vector<TPresneUdaje>& h, std::size_t od,
                  std::size_t po, TPrehravanie& v, char32_t separator)
        : Z(z), H(h), Od(od), Po(po), V(v), Oddelovac(separator) {
        // The first step decides how the section is replayed: only Zaciatok names a routine to run
        // anew, and everything else goes step by step through Priamo.
        const TKrok& k = z[od].Krok;
        R = z[od].StartRiadkov;
        S = z[od].StartStlpcov;
        Op = k.Druh == TDruhKroku::Zaciatok ? k.Operacia : TOperacia::Elementarne;
        // Start holds the matrix row by row and needs at least R x S values: with S = 4, entry (2,
        // 3) is at index 4 + 2 = 6.
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S; ++c)
                Q(r, c) = h[od].Start[static_cast<std::size_t>((r - 1) * S + (c - 1))];
        for (std::size_t i = od + 1; i < po; ++i)
            if (Porovnavany(z[i].Krok.Druh)) Rad.push_back(i);
        // Gives the first step its picture, so that the filling at the end of Hraj has something
        // to carry forward.
        Snimka(od);
    }

    // Runs the routine the section names, then checks for recorded steps left over, and only if
    // the two parted works out the exact conclusion. Dokonci has to come before that test, since
    // it can still find a parting.
    void Hraj() {
        switch (Op) {
        case TOperacia::Trojuholnik:
            Trojuholnik();
            Krok(Novy(TDruhKroku::Znamienko, 0, 0, Znamienko));
            break;
        case TOperacia::Determinant: {
            Trojuholnik();
            // The diagonal product with the sign of the exchanges. For the rows (0, 2) and (3, 4),
            // exchanging the columns gives (2, 0) and (4, 3) and the sign -1; clearing the 4
            // leaves the diagonal 2, 3, so d = -1 x 2 x 3 = -6.
            TZlomok d = Znamienko;
            for (int i = 1; i <= R; ++i)
                d *= Q(i, i);
            Determinant = d;
            const std::size_t i = Krok(Novy(TDruhKroku::Determinant));
            // Once the two have parted there is no step to hold the value; Zaver then tells it
            // from the member Determinant.
            if (i != Ziaden) V.Cisla[i] = d;
            break;
        }
        case TOperacia::GEM:
            GEM();
            Krok(Novy(TDruhKroku::Hodnost, 0, 0, HodnostNerozsirenej()));
            break;
        case TOperacia::JEM:
            GEM();
            JEM();
            Krok(Novy(TDruhKroku::Hodnost, 0, 0, HodnostNerozsirenej()));
            break;
        case TOperacia::Inverzna:
            Inverzna();
            break;
        default:
            // These operations choose nothing, so there is no parting to look for, and Priamo
            // pictures the steps itself.
            Priamo();
            return;
        }
        Dokonci();
        if (Rozisli) Zaver();
        // The steps that change nothing keep the fractions of the step before,
        // up to where the two procedures parted.
        const std::size_t koniec = Rozisli ? Miesto : Po;
        // Runs forward so that an index passes along a whole row of unpictured steps. Steps after
        // the parting keep -1, as the exact matrix no longer belongs to them.
        for (std::size_t i = Od + 1; i < koniec; ++i)
            if (V.Zlomky[i] < 0) V.Zlomky[i] = V.Zlomky[i - 1];
    }

private:
    const std::vector<TZaznamKroku>& Z;
    const std::vector<TPresneUdaje>& H;
    std::size_t Od, Po;
    TPrehravanie& V;
    char32_t Oddelovac;
    TPresnaMatica Q;
    int R = 0, S = 0;
    // Set once the unit matrix stands on the right; from then on the left half, S / 2 columns,
    // takes the place of the S - 1 columns of a system wherever rows are counted.
    bool Rozsirena = false;
    // Changes with each exchange of rows or columns, and Trojuholnik sets it back to 1.
    int Znamienko = 1;
    TOperacia Op{};
    std::vector<std::size_t> Rad; // the kept steps to agree with, in order
    // Position in Rad of the first recorded step not yet matched. It only moves forward.
    std::size_t Dalsi = 0;
    // Never goes back to false: after the first parting the later steps have no counterpart to be
    // compared with.
    bool Rozisli = false;
    std::size_t Miesto = Ziaden; // the step where they parted
    std::optional<bool> Regularna;
    TTextyMatice Texty;                // the fraction texts of the last picture
    // A row changed but not marked here would keep its old texts in the next picture, so each
    // change of Q needs its Zmena before Snimka runs.
    std::bitset<MaxRiadkov> Zmenene{}; // rows changed since
    std::optional<TZlomok> Determinant;

    static TKrok Novy(TDruhKroku d, int riadok = 0, int riadok2 = 0, int cislo = 0) {
        TKrok k;
        k.Druh = d;
        k.Riadok = riadok;
        k.Riadok2 = riadok2;
        k.Cislo = cislo;
        return k;
    }

    // The matrix the rounded procedure held just before kept step i.
    const TMatica& Pred(std::size_t i) const { return Z[i > Od ? i - 1 : Od].Po; }

    // Tells the exact step e: the index of the kept step it agrees with, or
    // Ziaden once the two have parted (e is then done on the exact values only).
    std::size_t Krok(const TKrok& e) {
        // After the parting the routines still run to the end, for the conclusion, but match and
        // picture nothing.
        if (Rozisli) return Ziaden;
        while (Dalsi < Rad.size()) {
            const TKrok& r = Z[Rad[Dalsi]].Krok;
            if (Rovnake(e, r)) return Rad[Dalsi++];
            // The same kind with other rows, or another rank or sign, is a real difference, even
            // for a conclusion.
            if (r.Druh == e.Druh) break;
            // A conclusion that only one side tells here is no decision.
            if (JeZaver(e.Druh)) return Ziaden;
            // The record tells a conclusion that the exact routine does not: pass over it and try
            // the next recorded step.
            if (JeZaver(r.Druh)) {
                ++Dalsi;
                continue;
            }
            break;
        }
        // With the record used up, a conclusion is no difference either, but any other step is one
        // the rounded procedure did not do.
        if (Dalsi >= Rad.size() && JeZaver(e.Druh)) return Ziaden;
        // With no recorded step left, the last step of the section stands in as the place of the
        // parting.
        Odchylka(&e, Dalsi < Rad.size() ? Rad[Dalsi] : Po - 1);
        return Ziaden;
    }

    void Uloz(std::size_t i) {
        if (i != Ziaden) Snimka(i);
    }

    // The exact matrix now, in the shape that kept step i shows. Most steps
    // change one row, so only the texts of changed rows are made again.
    void Snimka(std::size_t i) {
        const int riadkov = Z[i].Krok.Riadkov, stlpcov = Z[i].Krok.Stlpcov;
        // Another shape, as after widening n x n to n x 2n, makes the stored texts useless, so all
        // rows are written again.
        if (static_cast<int>(Texty.size()) != riadkov ||
            (riadkov > 0 && static_cast<int>(Texty[0].size()) != stlpcov)) {
            Texty.assign(static_cast<std::size_t>(riadkov),
                         std::vector<std::string>(static_cast<std::size_t>(stlpcov)));
            Zmenene.set();
        }
        for (int r = 1; r <= riadkov; ++r) {
            if (!Zmenene[static_cast<std::size_t>(r - 1)]) continue;
            auto& riadok = Texty[static_cast<std::size_t>(r - 1)];
            for (int c = 1; c <= stlpcov; ++c)
                riadok[static_cast<std::size_t>(c - 1)] = TextZlomku(Q(r, c));
        }
        Zmenene.reset();
        // The index is taken before the push, so it is the place the new picture gets.
        V.Zlomky[i] = static_cast<int>(V.Snimky.size());
        V.Snimky.push_back(Texty);
    }
    void Zmena(int r) { Zmenene.set(static_cast<std::size_t>(r - 1)); }
    void Zmena() { Zmenene.set(); }

    // The rounded steps left when the exact procedure has ended.
    void Dokonci() {
        // A parting already noted is kept; a second one would move Miesto and add another note.
        if (Rozisli) return;
        while (Dalsi < Rad.size() && JeZaver(Z[Rad[Dalsi]].Krok.Druh))
            ++Dalsi;
        if (Dalsi < Rad.size()) Odchylka(nullptr, Rad[Dalsi]);
    }

    // Records the parting at step i; e is the exact step that did not fit, or null when the exact
    // routine ended first. The routines call Krok before they change Q, so the picture and the
    // note show the exact matrix before the disputed step.
    void Odchylka(const TKrok* e, std::size_t i) {
        Rozisli = true;
        Miesto = i;
        Snimka(i);
        // The note may move back to an earlier step that caused the difference, while Miesto stays
        // at i.
        std::size_t kde = i;
        std::string poznamka = Poznamka(e, i, kde);
        V.Poznamky[kde] = std::move(poznamka);
    }

    std::string Poznamka(const TKrok* e, std::size_t i, std::size_t& kde) {
        // The order of the tests matters: an exact 0 or 1 at the recorded step's own pivot
        // explains more than a mismatch of kinds, so it is looked for first, and the general
        // sentences come last.
        const TKrok& r = Z[i].Krok;
        const TMatica& pred = Pred(i);
        const bool rovnakyDruh = e && e->Druh == r.Druh;
        // A step without a pivot has PivotRiadok 0, which is no row of the matrix, so it must not
        // be looked up.
        if (r.Druh == TDruhKroku::PripocitanieRiadku && r.PivotRiadok > 0) {
            if (Q(r.PivotRiadok, r.PivotStlpec) == 0)
                return fmt::format(T::PivotPresneNula, r.PivotRiadok, r.PivotStlpec,
                                   Zaokruhlene(pred(r.PivotRiadok, r.PivotStlpec), Oddelovac));
            if (Q(r.Riadok, r.PivotStlpec) == 0)
                return fmt::format(T::PrvokPresneNula, r.Riadok, r.PivotStlpec,
                                   Zaokruhlene(pred(r.Riadok, r.PivotStlpec), Oddelovac));
        }
        if (r.Druh == TDruhKroku::NasobenieRiadku && r.PivotRiadok > 0) {
            const TZlomok& p = Q(r.PivotRiadok, r.PivotStlpec);
            if (p == 0)
                return fmt::format(T::PivotPresneNula, r.PivotRiadok, r.PivotStlpec,
                                   Zaokruhlene(pred(r.PivotRiadok, r.PivotStlpec), Oddelovac));
            // An exact pivot 1 needs no multiplication, so JEM skips the row where the rounded
            // procedure, with a value merely close to 1, multiplied it.
            if (p == 1)
                return fmt::format(T::PivotPresneJedna, r.PivotRiadok, r.PivotStlpec,
                                   Zaokruhlene(pred(r.PivotRiadok, r.PivotStlpec), Oddelovac));
        }
        // The exact routine still has an entry to clear where the record goes on to something
        // else; the note gives that entry's exact value.
        if (e && e->Druh == TDruhKroku::PripocitanieRiadku && !rovnakyDruh)
            return fmt::format(T::PrvokZaokruhlenyNaNulu, e->Riadok, e->PivotStlpec,
                               Presne(Q(e->Riadok, e->PivotStlpec)));
        if (e && e->Druh == TDruhKroku::NasobenieRiadku && !rovnakyDruh)
            return fmt::format(T::PivotNieJedna, e->Riadok, e->PivotStlpec, Presne(Q(e->Riadok, e->PivotStlpec)));
        if (r.Druh == TDruhKroku::Hodnost || (e && (e->Druh == TDruhKroku::Hodnost || JeZaver(e->Druh)))) {
            const int presne = HodnostNerozsirenej();
            // A recorded step that is no rank has no number of its own to show, so the exact one
            // is used for both.
            const int zaokruhlene = r.Druh == TDruhKroku::Hodnost ? r.Cislo : presne;
            return Hodnosti(i, presne, zaokruhlene, kde);
        }
        if (r.Druh == TDruhKroku::NulovyPivot || (e && e->Druh == TDruhKroku::NulovyPivot))
            return Hodnosti(i, HodnostNerozsirenej(), Hodnost0(pred), kde);
        if (r.Druh == TDruhKroku::VymenaRiadkov || r.Druh == TDruhKroku::VymenaStlpcov ||
            r.Druh == TDruhKroku::NiePotrebne ||
            (e && (e->Druh == TDruhKroku::VymenaRiadkov || e->Druh == TDruhKroku::VymenaStlpcov ||
                   e->Druh == TDruhKroku::NiePotrebne)))
            return std::string(T::InyPivot);
        return std::string(T::InyPostup);
    }

    // The last kept step before i that changed one of the rows.
    std::size_t PoslednaZmena(std::size_t i, const std::vector<int>& riadky) const {
        const auto medzi = [&](int r) { return std::find(riadky.begin(), riadky.end(), r) != riadky.end(); };
        // Visits the steps i - 1 down to Od + 1. The first step of the section is left out, and
        // where no step fits, the note stays at i.
        for (std::size_t k = i; k-- > Od + 1;) {
            const TKrok& s = Z[k].Krok;
            const bool meniRiadok = s.Druh == TDruhKroku::PripocitanieRiadku || s.Druh == TDruhKroku::DelenieRiadku ||
                                    s.Druh == TDruhKroku::NasobenieRiadku || s.Druh == TDruhKroku::VymenaRiadkov;
            if (meniRiadok && (medzi(s.Riadok) || (s.Druh == TDruhKroku::VymenaRiadkov && medzi(s.Riadok2)))) return k;
        }
        return i;
    }

    // Rows whose part that the rank counts is zero on one side only: the note
    // goes to the step that last changed one of them.
    std::string Hodnosti(std::size_t i, int presne, int zaokruhlene, std::size_t& kde) {
        // Sorts the rows by where they vanish: riadky are zero exactly but not in the rounded
        // matrix, zaokruhlenim the other way round. If both occur, the sentence names riadky.
        const TMatica& pred = Pred(i);
        const int po = Rozsirena ? S / 2 : S - 1;
        std::vector<int> riadky, zaokruhlenim;
        std::optional<TZlomok> hodnota;
        for (int r = 1; r <= R; ++r) {
            bool nula = true, zaokruhlenaNula = true;
            const TZlomok* prvy = nullptr;
            for (int c = 1; c <= po; ++c) {
                if (Q(r, c) != 0) {
                    nula = false;
                    if (!prvy) prvy = &Q(r, c);
                }
                if (pred(r, c) != 0) zaokruhlenaNula = false;
            }
            if (nula && !zaokruhlenaNula) riadky.push_back(r);
            if (!nula && zaokruhlenaNula) {
                zaokruhlenim.push_back(r);
                if (!hodnota) hodnota = *prvy;
            }
        }
        if (riadky.empty() && !zaokruhlenim.empty()) {
            // Only the first such row is named, with its first exact non-zero entry.
            kde = PoslednaZmena(i, {zaokruhlenim.front()});
            return fmt::format(
                fmt::runtime(Rozsirena ? T::LavaPolovicaZaokruhlenimNulova : T::RiadokSustavyZaokruhlenimNulovy),
                zaokruhlenim.front(), presne, zaokruhlene, Presne(*hodnota));
        }
        // No row is zero on one side only, so the note can give just the two ranks.
        if (riadky.empty()) return fmt::format(T::HodnostIna, presne, zaokruhlene);
        kde = PoslednaZmena(i, riadky);
        std::string zoznam;
        for (std::size_t k = 0; k < riadky.size(); ++k) {
            // Joins the row numbers as a Slovak list: 1, 2 and 4 become "1, 2 a 4".
            if (k > 0) zoznam += k + 1 == riadky.size() ? " a " : ", ";
            zoznam += std::to_string(riadky[k]);
        }
        const bool jeden = riadky.size() == 1;
        const std::string_view veta = Rozsirena ? (jeden ? T::LavaPolovicaPresneNulova : T::LavePolovicePresneNulove)
                                                : (jeden ? T::RiadokSustavyPresneNulovy : T::RiadkySustavyPresneNulove);
        // The sentence is chosen while the program runs, so fmt cannot check it at compile time
        // and has to be told so by fmt::runtime.
        return fmt::format(fmt::runtime(veta), zoznam, presne, zaokruhlene);
    }

    int Hodnost0(const TMatica& M) const {
        int h = 0;
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= S - 1; ++c)
                if (M(r, c) != 0) {
                    ++h;
                    break;
                }
        return h;
    }

    // Counts rows with a non-zero entry in the counted columns. That is the rank only for a matrix
    // in echelon form; Zaver, which needs the true rank, uses Hodnost instead.
    int HodnostNerozsirenej() const {
        const int po = Rozsirena ? S / 2 : S - 1;
        int h = 0;
        for (int r = 1; r <= R; ++r)
            for (int c = 1; c <= po; ++c)
                if (Q(r, c) != 0) {
                    ++h;
                    break;
                }
        return h;
    }

    // ---- the routines, on exact values ------------------------------------------

    void PrehodRiadky(int a, int b) {
        // The pattern of all the routines: tell the step while Q is still unchanged, change Q,
        // mark the rows, then store the picture under the matched index.
        const std::size_t i = Krok(Novy(TDruhKroku::VymenaRiadkov, a, b));
        for (int c = 1; c <= S; ++c)
            std::swap(Q(a, c), Q(b, c));
        Znamienko = -Znamienko;
        Zmena(a);
        Zmena(b);
        Uloz(i);
    }

    void PrehodStlpce(int a, int b) {
        TKrok k = Novy(TDruhKroku::VymenaStlpcov);
        k.Stlpec = a;
        k.Stlpec2 = b;
        const std::size_t i = Krok(k);
        for (int r = 1; r <= R; ++r)
            std::swap(Q(r, a), Q(r, b));
        Znamienko = -Znamienko;
        // A column exchange touches every row, so all the texts are due again.
        Zmena();
        Uloz(i);
    }

    // Row ciel += t x row zdroj, the multiplier taken from the pivot (zdroj, s).
    void Pripocitaj(int ciel, int zdroj, int s) {
        // The pivot must not be 0; the callers make sure of it first. With the pivot 3 and the
        // entry 2, t is -2/3 and the entry becomes 2 - 2/3 x 3 = 0.
        const TZlomok t = -(Q(ciel, s) / Q(zdroj, s));
        // An entry that is already 0 needs no step, so none is told; a recorded addition here then
        // shows up as a difference at the next Krok or in Dokonci.
        if (t == 0) return;
        TKrok k = Novy(TDruhKroku::PripocitanieRiadku, ciel, zdroj);
        k.PivotRiadok = zdroj;
        k.PivotStlpec = s;
        const std::size_t i = Krok(k);
        TZlomok x;
        // Starting at s is enough, because the source row is already 0 to the left of its pivot.
        for (int c = s; c <= S; ++c) {
            // Most entries of a reduced row are 0; they add nothing.
            if (sgn(Q(zdroj, c)) == 0) continue;
            mpq_mul(x.get_mpq_t(), t.get_mpq_t(), Q(zdroj, c).get_mpq_t());
            Q(ciel, c) += x;
        }
        Zmena(ciel);
        if (i != Ziaden) V.Cisla[i] = t;
        Uloz(i);
    }

    // Brings a pivot to (a, b), looking over rows a..R and columns b..S row by row: a 1 or -1
    // already there, then the first 1 or -1 elsewhere, then any non-zero value already there, then
    // the first non-zero one. False means that nothing is left to eliminate.
    bool ZmenVeduciPrvok(int a, int b) {
        // Rows first, then columns: an entry at (3, 2) wanted at (1, 1) moves to (1, 2) and then
        // to (1, 1). Each exchange is a step of its own, and the place it comes from is named
        // first, as Rovnake compares the order.
        const auto prines = [&](int i, int j) {
            if (i != a) PrehodRiadky(i, a);
            if (j != b) PrehodStlpce(j, b);
        };
        if (a <= R) {
            if (JeJedna(Q(a, b))) return true;
            for (int i = a; i <= R; ++i)
                for (int j = b; j <= S; ++j)
                    if (JeJedna(Q(i, j))) {
                        prines(i, j);
                        return true;
                    }
            if (Q(a, b) != 0) return true;
            for (int i = a; i <= R; ++i)
                for (int j = b; j <= S; ++j)
                    if (Q(i, j) != 0) {
                        prines(i, j);
                        return true;
                    }
        }
        Uloz(Krok(Novy(TDruhKroku::NiePotrebne, 0, 0, a)));
        return false;
    }

    void Trojuholnik() {
        Znamienko = 1;
        // Each turn relies on the columns before k being cleared below the diagonal; without a
        // pivot the rest is already zero and the loop ends.
        for (int k = 1; k <= S; ++k) {
            if (!ZmenVeduciPrvok(k, k)) return;
            for (int i = k + 1; i <= R; ++i)
                Pripocitaj(i, k, k);
        }
    }

    // Exchanges rows only, since moving columns would change which unknown a column of the system
    // stands for. It prefers 1 or -1, and gives up a non-zero pivot only for such a value. False
    // means that column b is 0 from row a down, and no step is told for it.
    bool ZmenVeduciPrvokGEM(int a, int b) {
        if (JeJedna(Q(a, b))) return true;
        for (int r = a + 1; r <= R; ++r)
            if (JeJedna(Q(r, b))) {
                PrehodRiadky(r, a);
                return true;
            }
        if (Q(a, b) == 0)
            for (int r = a + 1; r <= R; ++r)
                if (Q(r, b) != 0) {
                    PrehodRiadky(r, a);
                    return true;
                }
        return Q(a, b) != 0;
    }

    // The row simplification follows the rounded one while they agree: the
    // rows it divided, by the divisors as printed. Apart, it divides nothing.
    void Zjednodus() {
        if (Rozsirena) return;
        for (int i = 1; i <= R && !Rozisli; ++i) {
            if (Dalsi >= Rad.size()) return;
            const std::size_t k = Rad[Dalsi];
            const TKrok& r = Z[k].Krok;
            // A division is taken up only when it is the very next recorded step and concerns this
            // row, so the divisions must come in row order within one pass.
            if (r.Druh != TDruhKroku::DelenieRiadku || r.Riadok != i) continue;
            // The divisor as printed comes first; the stored number is used only where the text
            // gives no value.
            const TZlomok d = PresnaHodnota(Z[k].CisloText, Oddelovac).value_or(PresnaHodnota(r.Delitel));
            const int n = r.DoStlpca > 0 ? r.DoStlpca : S;
            bool nulovy = true;
            for (int c = 1; c <= n; ++c)
                if (Q(i, c) != 0) nulovy = false;
            // Here the procedures part without Krok, so the same state is set by hand. Leaving
            // before the loop below also keeps a zero divisor out of the exact division.
            if (nulovy || d == 0) {
                Rozisli = true;
                Miesto = k;
                Snimka(k);
                V.Poznamky[k] = fmt::format(fmt::runtime(nulovy ? T::RiadokPresneNulovy : T::DelitelNula), i);
                return;
            }
            ++Dalsi;
            for (int c = 1; c <= n; ++c)
                Q(i, c) /= d;
            Zmena(i);
            V.Cisla[k] = d;
            Uloz(k);
        }
    }

    void GEM() {
        Zjednodus();
        // The last column is never a pivot column: in a system it is the right side, and in the
        // left half of a widened matrix its pivot has no row below.
        const int b = Rozsirena ? S / 2 : S;
        for (int i = 1; i <= b - 1; ++i) {
            Zjednodus();
            // From the last row on there is nothing below to clear, yet the loop goes on so that
            // recorded divisions are still followed.
            if (i >= R || !ZmenVeduciPrvokGEM(i, i)) continue;
            for (int j = i + 1; j <= R; ++j)
                Pripocitaj(j, i, i);
        }
    }

    // First makes each pivot 1 from the top down, then clears the entries above the pivots from
    // the bottom up. False means that a zero stood on the diagonal; the rows before it stay
    // multiplied.
    bool JEM() {
        const int m = Rozsirena ? R : std::min(HodnostNerozsirenej(), S - 1);
        for (int i = 1; i <= m; ++i) {
            if (Q(i, i) == 0) {
                Uloz(Krok(Novy(TDruhKroku::NulovyPivot, 0, 0, i)));
                return false;
            }
            // A copy, because Q(i, i) is itself multiplied below. The pivot 4 gives c = 1/4, and
            // the row (0, 4, 2) becomes (0, 1, 1/2).
            const TZlomok c = 1 / Q(i, i);
            if (c == 1) continue;
            TKrok k = Novy(TDruhKroku::NasobenieRiadku, i);
            k.PivotRiadok = i;
            k.PivotStlpec = i;
            const std::size_t x = Krok(k);
            for (int col = i; col <= S; ++col)
                Q(i, col) *= c;
            Zmena(i);
            if (x != Ziaden) V.Cisla[x] = c;
            Uloz(x);
        }
        // From the bottom up, a row used as the source has already been cleared to the right of
        // its pivot within the pivot columns, so no cleared entry is filled again.
        for (int k = m; k >= 2; --k)
            for (int r = k - 1; r >= 1; --r)
                Pripocitaj(r, k, k);
        return true;
    }

    void Inverzna() {
        const int n = R;
        TKrok k = Novy(TDruhKroku::Rozsirenie, 0, 0, n);
        const std::size_t x = Krok(k);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                Q(r, n + c) = r == c ? 1 : 0;
        // S and Rozsirena must be set before GEM, which reads them to find the left half and to
        // leave out the row divisions.
        S = 2 * n;
        Rozsirena = true;
        Zmena();
        Uloz(x);
        GEM();
        const int h = HodnostNerozsirenej();
        Krok(Novy(TDruhKroku::Hodnost, 0, 0, h));
        // A full count of non-zero rows is not yet enough: a left half (0, 1), (0, 2) counts 2
        // rows, but JEM then meets 0 at (1, 1) and the matrix is singular.
        bool regularna = h == n;
        if (regularna) regularna = JEM();
        Regularna = regularna;
        Uloz(Krok(Novy(regularna ? TDruhKroku::Inverzna : TDruhKroku::Singularna)));
    }

    // The operations without decisions, done on the exact values step by step.
    void Priamo() {
        // Without Zaciatok the first step is itself an operation, so it is done too, and its
        // picture replaces the one the constructor stored for it.
        for (std::size_t i = Z[Od].Krok.Druh == TDruhKroku::Zaciatok ? Od + 1 : Od; i < Po; ++i) {
            const TKrok& k = Z[i].Krok;
            const TPresneUdaje& u = H[i];
            switch (k.Druh) {
            case TDruhKroku::VymenaRiadkov:
                for (int c = 1; c <= S; ++c)
                    std::swap(Q(k.Riadok, c), Q(k.Riadok2, c));
                break;
            case TDruhKroku::VymenaStlpcov:
                for (int r = 1; r <= R; ++r)
                    std::swap(Q(r, k.Stlpec), Q(r, k.Stlpec2));
                break;
            case TDruhKroku::NasobenieRiadku:
                for (int c = 1; c <= S; ++c)
                    Q(k.Riadok, c) *= u.Cislo;
                V.Cisla[i] = u.Cislo;
                break;
            case TDruhKroku::PripocitanieRiadku:
                for (int c = 1; c <= S; ++c)
                    Q(k.Riadok, c) += u.Cislo * Q(k.Riadok2, c);
                V.Cisla[i] = u.Cislo;
                break;
            case TDruhKroku::NasobenieStlpca:
                for (int r = 1; r <= R; ++r)
                    Q(r, k.Stlpec) *= u.Cislo;
                V.Cisla[i] = u.Cislo;
                break;
            case TDruhKroku::PripocitanieStlpca:
                for (int r = 1; r <= R; ++r)
                    Q(r, k.Stlpec) += u.Cislo * Q(r, k.Stlpec2);
                V.Cisla[i] = u.Cislo;
                break;
            case TDruhKroku::Transponovanie: {
                // Read from a copy, since writing into Q would destroy entries still to be moved.
                const TPresnaMatica zdroj = Q;
                R = k.Riadkov;
                S = k.Stlpcov;
                for (int r = 1; r <= R; ++r)
                    for (int c = 1; c <= S; ++c)
                        Q(r, c) = zdroj(c, r);
                break;
            }
            case TDruhKroku::Konstanta:
                R = k.Riadkov;
                S = k.Stlpcov;
                for (int r = 1; r <= R; ++r)
                    for (int c = 1; c <= S; ++c) {
                        TZlomok& q = Q(r, c);
                        switch (k.Operacia) {
                        case TOperacia::PricitanieKonstanty:
                            q += u.Cislo;
                            break;
                        case TOperacia::OdcitanieKonstanty:
                            q -= u.Cislo;
                            break;
                        case TOperacia::NasobenieKonstantou:
                            q *= u.Cislo;
                            break;
                        default:
                            // A zero constant leaves the entries as they are instead of dividing
                            // by it.
                            if (u.Cislo != 0) q /= u.Cislo;
                            break;
                        }
                    }
                break;
            case TDruhKroku::DveMatice: {
                // Without both operands there is nothing to compute: the replay of the section
                // ends, and its later steps keep no fractions.
                if (u.A.empty() || u.B.empty()) return;
                R = k.Riadkov;
                S = k.Stlpcov;
                // The width of A. A product of 2 x 3 and 3 x 4 has n = 3 and S = 4, so A is read
                // in rows of 3 and B in rows of 4; for a sum or a difference both are S wide.
                const int n = k.Operacia == TOperacia::Sucin ? k.Cislo : S;
                for (int r = 1; r <= R; ++r)
                    for (int c = 1; c <= S; ++c) {
                        const auto a = [&](int rr, int cc) -> const TZlomok& {
                            return u.A[static_cast<std::size_t>((rr - 1) * n + (cc - 1))];
                        };
                        const auto b = [&](int rr, int cc) -> const TZlomok& {
                            return u.B[static_cast<std::size_t>((rr - 1) * S + (cc - 1))];
                        };
                        if (k.Operacia == TOperacia::Sucin) {
                            TZlomok s = 0;
                            for (int j = 1; j <= n; ++j)
                                s += a(r, j) * b(j, c);
                            Q(r, c) = s;
                        } else if (k.Operacia == TOperacia::Rozdiel) {
                            Q(r, c) = a(r, c) - b(r, c);
                        } else {
                            Q(r, c) = a(r, c) + b(r, c);
                        }
                    }
                break;
            }
            default:
                break;
            }
            Zmena();
            // Steps that change nothing get a picture too, because Hraj does no filling for these
            // operations.
            Snimka(i);
        }
    }

    // Called only after a parting, when Q is what the exact routine ended with, so the conclusion
    // may differ from the recorded one.
    void Zaver() {
        V.PresneRiadkov = R;
        V.PresneStlpcov = S;
        switch (Op) {
        case TOperacia::Inverzna:
            if (Regularna.value_or(false)) {
                V.Presne = std::string(T::PresneRegularna);
                V.PresnaMatica = Q;
                V.PresnaCiara = S / 2;
            } else {
                V.Presne = std::string(T::PresneSingularna);
            }
            break;
        case TOperacia::Determinant:
            V.Presne = fmt::format(T::PresneDeterminant, Presne(Determinant.value_or(0)));
            break;
        case TOperacia::GEM:
        case TOperacia::JEM: {
            // h is the rank without the right side, H with it, and this H hides the member of the
            // same name. With S = 4, so three unknowns, 2 and 3 mean no solution, 3 and 3 exactly
            // one, 2 and 2 infinitely many.
            const int h = Hodnost(Q, R, S - 1), H = Hodnost(Q, R, S);
            const std::string_view veta = h != H       ? T::PresneNemaRiesenie
                                          : h == S - 1 ? T::PresneJedineRiesenie
                                                       : T::PresneNekonecneVela;
            V.Presne = fmt::format(fmt::runtime(veta), h, H);
            V.PresnaMatica = Q;
            V.PresnaCiara = S - 1;
            break;
        }
        default:
            V.Presne = std::string(T::PresneTrojuholnik);
            V.PresnaMatica = Q;
            break;
        }
    }
};

} // namespace

// udaje must run parallel to kroky, as both are read by the same index. In the result a Zlomky of
// -1 means that the step has no exact picture.
TPrehravanie Prehraj(const std::vector<TZaznamKroku>& kroky, const std::vector<TPresneUdaje>& udaje,
                     char32_t separator) {
    TPrehravanie v;
    v.Zlomky.assign(kroky.size(), -1);
    v.Cisla.resize(kroky.size());
    v.Poznamky.resize(kroky.size());
    // Each operation that read the grid is replayed on its own, from the exact
    // values of what it read.
    std::size_t od = 0;
    // Steps before the first NovyUsek have no known starting matrix, so they are left without
    // fractions.
    while (od < kroky.size() && !kroky[od].NovyUsek)
        ++od;
    while (od < kroky.size()) {
        std::size_t po = od + 1;
        while (po < kroky.size() && !kroky[po].NovyUsek)
            ++po;
        const TKrok& k = kroky[od].Krok;
        const bool dve = k.Druh == TDruhKroku::DveMatice;
        // Residue sections are skipped, and so are those without exact starting values, except an
        // operation on two matrices, whose operands come in A and B.
        if (!k.Mod.Zvysky && (!udaje[od].Start.empty() || dve))
            TPresnyPostup(kroky, udaje, od, po, v, separator).Hraj();
        od = po;
    }
    return v;
}

} // namespace zorvik
