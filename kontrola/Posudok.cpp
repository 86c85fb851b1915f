#include "kontrola/Posudok.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

#include "engine/Uprava.h"

namespace zorvik {

namespace {

// The field the check works in, over an arithmetic of the engine: every
// result reduced, so that equal values are equal elements.
template <class Ar> struct TPole {
    using P = typename Ar::Prvok;
    Ar ar;
    P Sucet(const P& a, const P& b) const { return ar.Zvysok(ar.Sucet(a, b)); }
    P Rozdiel(const P& a, const P& b) const { return ar.Zvysok(ar.Rozdiel(a, b)); }
    P Sucin(const P& a, const P& b) const { return ar.Zvysok(ar.Sucin(a, b)); }
    P Podiel(const P& a, const P& b) const { return Sucin(a, ar.Prevratena(b)); }
    static bool Nula(const P& x) { return x == P(0); }
    static bool Jedna(const P& x) { return x == P(1); }
};

using D = TZamer::TDruh;

// A changed row that others may take multiples of in the same step: one only
// multiplied (the pivot row made 1 first), or one meant to stay as it was.
bool DobryZdroj(D d) { return d == D::Nasobenie || d == D::Nezmeneny; }

int Parametre(D d) {
    switch (d) {
    case D::Nezmeneny:
    case D::Kopia:
    case D::Nula:
        return 0;
    case D::Pripocitanie:
    case D::Nasobenie:
    case D::NasobokIneho:
        return 1;
    case D::Kombinacia:
        return 2;
    }
    return 0;
}

// A candidate explanation of one row, in the arithmetic's elements.
template <class P> struct TKandidat {
    D Druh = D::Nezmeneny;
    int Zdroj = 0;
    P A{}, B{};
    int Chyb = 1 << 20;
    bool CistiPivot = false;   // an addition whose multiple clears the leading entry of its row
    bool Neplatny = false;     // multiplied by 0, or taken from a row that the step left as it was
    bool ZmenenyZdroj = false; // a multiple added of a row that the step changed otherwise than by multiplying it

    // The better explanation: one that explains the whole row as one
    // operation, or else all but a few slips, before one that takes two
    // numbers to fit the whole row (a slip in the step that the others show is
    // likelier than a combination of two rows that happens to fit, which
    // small fields of residues make common), before a whole row that can be
    // no step (a row replaced by a multiple of another that happens to
    // resemble it); then fewer entries unexplained; then one that can be a
    // step (a row taken from another one is half of an exchange only when that
    // one changed too); a multiple added of a row that stayed, or that was
    // only multiplied; fewer numbers guessed; the simpler kind; an addition
    // that clears the entry under a pivot, as elimination does; the row
    // nearer the top.
    int Trieda(int stlpcov) const {
        const bool dve = Druh == D::Kombinacia;
        if (!Neplatny && Chyb == 0) return dve ? 2 : 0;
        if (!Neplatny && Preklep(stlpcov)) return dve ? 3 : 1;
        return Chyb == 0 ? 4 : 5;
    }
    auto Kluc(int stlpcov) const {
        return std::make_tuple(Trieda(stlpcov), Chyb, Neplatny, ZmenenyZdroj, Parametre(Druh), static_cast<int>(Druh),
                               !CistiPivot, Zdroj);
    }
    // Whether the entries it misses are few enough, and the numbers it
    // guessed confirmed by enough others, to call them slips.
    bool Preklep(int n) const { return Chyb > 0 && 2 * Chyb < n && n - Chyb >= Parametre(Druh) + 1; }
};

template <class Ar> class TPosudzovatel {
public:
    using P = typename Ar::Prvok;
    using M = TMaticaT<P>;

    TPosudzovatel(const M& pred, const M& po, int riadkov, int stlpcov, Ar ar)
        : Pred(pred), Po(po), R(riadkov), S(stlpcov), F{ar}, Ar_(ar) {}

    TPosudokKroku Posud(TZlomok (*naZlomok)(const P&));

private:
    const M& Pred;
    const M& Po;
    int R, S;
    TPole<Ar> F;
    Ar Ar_;
    std::array<bool, MaxRiadkov + 1> Zmenene{};
    // The changed rows that a multiple added of should not be taken from.
    std::array<bool, MaxRiadkov + 1> ZlyZdroj{};
    // The second look: the row each changed row was first taken from (0: none).
    bool Druhe = false;
    std::array<int, MaxRiadkov + 1> Vymiena{};

    bool Zmeneny(int i) const {
        for (int j = 1; j <= S; ++j)
            if (!(Pred(i, j) == Po(i, j))) return true;
        return false;
    }
    int Veduci(const M& A, int i) const {
        for (int j = 1; j <= S; ++j)
            if (!F.Nula(A(i, j))) return j;
        return 0;
    }
    // The entry j of A x row i + B x row k of the previous matrix.
    P Zamysleny(const TKandidat<P>& k, int i, int j) const {
        P x = F.Sucin(k.A, Pred(i, j));
        if (k.Zdroj) x = F.Sucet(x, F.Sucin(k.B, Pred(k.Zdroj, j)));
        return x;
    }
    int Chyby(const TKandidat<P>& k, int i) const {
        int n = 0;
        for (int j = 1; j <= S; ++j)
            if (!(Zamysleny(k, i, j) == Po(i, j))) ++n;
        return n;
    }
    void Zvaz(std::optional<TKandidat<P>>& najlepsi, TKandidat<P> k) const {
        if (!najlepsi || k.Kluc(S) < najlepsi->Kluc(S)) najlepsi = std::move(k);
    }

    // A one-number family: per column either a value of the number that
    // explains the entry, or no value (the entry is explained whatever the
    // number, or never). Finds the numbers explaining most entries, skipping
    // the forbidden ones, and offers each to the caller.
    template <class Hodnota, class Ponuka> void Rodina(Hodnota hodnota, Ponuka ponuka) const {
        std::array<std::optional<P>, MaxStlpcov + 1> v;
        for (int j = 1; j <= S; ++j)
            v[static_cast<std::size_t>(j)] = hodnota(j);
        std::array<bool, MaxStlpcov + 1> videny{};
        for (int j = 1; j <= S; ++j) {
            const auto& x = v[static_cast<std::size_t>(j)];
            if (!x || videny[static_cast<std::size_t>(j)]) continue;
            for (int l = j; l <= S; ++l)
                if (v[static_cast<std::size_t>(l)] && *v[static_cast<std::size_t>(l)] == *x)
                    videny[static_cast<std::size_t>(l)] = true;
            ponuka(*x);
        }
    }

    TKandidat<P> Kandidat(D druh, int i, int k, P a, P b) const {
        TKandidat<P> c;
        const bool zVymeny = Druhe ? Vymiena[static_cast<std::size_t>(k)] == i : Zmenene[static_cast<std::size_t>(k)];
        c.Neplatny = druh == D::Nula || ((druh == D::Kopia || druh == D::NasobokIneho) && !zVymeny);
        c.ZmenenyZdroj = (druh == D::Pripocitanie || druh == D::Kombinacia) && ZlyZdroj[static_cast<std::size_t>(k)];
        c.Druh = druh;
        c.Zdroj = k;
        c.A = std::move(a);
        c.B = std::move(b);
        c.Chyb = Chyby(c, i);
        if (druh == D::Pripocitanie) {
            const int p = Veduci(Pred, k);
            c.CistiPivot = p && F.Nula(Zamysleny(c, i, p));
        }
        return c;
    }

    // The best explanation of the changed row i.
    TKandidat<P> Vysvetli(int i) const;
    // The best of those that explain the whole row as one operation, if any.
    std::optional<TKandidat<P>> Presne(int i) const;
};

template <class Ar> std::optional<TKandidat<typename Ar::Prvok>> TPosudzovatel<Ar>::Presne(int i) const {
    // Each one-number kind can explain the whole row only with the number
    // that its first usable column gives.
    std::optional<TKandidat<P>> best;
    const P nula{}, jedna = Ar::Jedna();
    const auto ponukni = [&](TKandidat<P> k) {
        if (k.Trieda(S) == 0) Zvaz(best, std::move(k));
    };
    if (const int j = Veduci(Pred, i)) {
        const P a = F.Podiel(Po(i, j), Pred(i, j));
        if (!F.Nula(a) && !F.Jedna(a)) ponukni(Kandidat(D::Nasobenie, i, 0, a, nula));
    }
    for (int k = 1; k <= R; ++k) {
        if (k == i) continue;
        ponukni(Kandidat(D::Kopia, i, k, nula, jedna));
        const int j = Veduci(Pred, k);
        if (!j) continue;
        const P b = F.Podiel(F.Rozdiel(Po(i, j), Pred(i, j)), Pred(k, j));
        if (!F.Nula(b)) ponukni(Kandidat(D::Pripocitanie, i, k, jedna, b));
        const P c = F.Podiel(Po(i, j), Pred(k, j));
        if (!F.Nula(c) && !F.Jedna(c)) ponukni(Kandidat(D::NasobokIneho, i, k, nula, c));
    }
    return best;
}

template <class Ar> TKandidat<typename Ar::Prvok> TPosudzovatel<Ar>::Vysvetli(int i) const {
    // Most rows of a right step are one operation exactly: found without the
    // search for the numbers that explain most entries.
    if (auto presne = Presne(i)) return *presne;
    std::optional<TKandidat<P>> best;
    const P nula{}, jedna = Ar::Jedna();
    Zvaz(best, Kandidat(D::Nezmeneny, i, 0, jedna, nula));
    Zvaz(best, Kandidat(D::Nula, i, 0, nula, nula));
    // The row times a.
    Rodina(
        [&](int j) -> std::optional<P> {
            if (F.Nula(Pred(i, j))) return std::nullopt;
            return F.Podiel(Po(i, j), Pred(i, j));
        },
        [&](const P& a) {
            if (F.Nula(a) || F.Jedna(a)) return;
            Zvaz(best, Kandidat(D::Nasobenie, i, 0, a, nula));
        });
    for (int k = 1; k <= R; ++k) {
        if (k == i) continue;
        Zvaz(best, Kandidat(D::Kopia, i, k, nula, jedna));
        if (!Veduci(Pred, k)) continue;
        // The row plus b times row k.
        Rodina(
            [&](int j) -> std::optional<P> {
                if (F.Nula(Pred(k, j))) return std::nullopt;
                return F.Podiel(F.Rozdiel(Po(i, j), Pred(i, j)), Pred(k, j));
            },
            [&](const P& b) {
                if (F.Nula(b)) return;
                Zvaz(best, Kandidat(D::Pripocitanie, i, k, jedna, b));
            });
        // b times row k.
        Rodina(
            [&](int j) -> std::optional<P> {
                if (F.Nula(Pred(k, j))) return std::nullopt;
                return F.Podiel(Po(i, j), Pred(k, j));
            },
            [&](const P& b) {
                if (F.Nula(b) || F.Jedna(b)) return;
                Zvaz(best, Kandidat(D::NasobokIneho, i, k, nula, b));
            });
    }
    // a times the row plus b times row k: two numbers, fixed by any two
    // columns where the two rows are independent. It comes after a one-number
    // kind that explains the row or all of it but a few slips.
    if (best->Trieda(S) >= 2) {
        for (int k = 1; k <= R; ++k) {
            if (k == i) continue;
            for (int j1 = 1; j1 <= S; ++j1)
                for (int j2 = j1 + 1; j2 <= S; ++j2) {
                    const P det = F.Rozdiel(F.Sucin(Pred(i, j1), Pred(k, j2)), F.Sucin(Pred(i, j2), Pred(k, j1)));
                    if (F.Nula(det)) continue;
                    P a = F.Podiel(F.Rozdiel(F.Sucin(Po(i, j1), Pred(k, j2)), F.Sucin(Po(i, j2), Pred(k, j1))), det);
                    P b = F.Podiel(F.Rozdiel(F.Sucin(Pred(i, j1), Po(i, j2)), F.Sucin(Pred(i, j2), Po(i, j1))), det);
                    // The other kinds have these.
                    if (F.Nula(a) || F.Jedna(a) || F.Nula(b)) continue;
                    Zvaz(best, Kandidat(D::Kombinacia, i, k, std::move(a), std::move(b)));
                    if (best->Chyb == 0) return *best;
                }
        }
    }
    return *best;
}

template <class Ar> TPosudokKroku TPosudzovatel<Ar>::Posud(TZlomok (*naZlomok)(const P&)) {
    TPosudokKroku v;
    std::vector<int>& zmenene = v.Zmenene;
    for (int i = 1; i <= R; ++i)
        if (Zmeneny(i)) zmenene.push_back(i);
    if (zmenene.empty()) return v;
    for (const int i : zmenene)
        Zmenene[static_cast<std::size_t>(i)] = true;
    const auto jeZmeneny = [&](int k) { return std::find(zmenene.begin(), zmenene.end(), k) != zmenene.end(); };

    std::vector<TKandidat<P>> vysvetlenie(static_cast<std::size_t>(R + 1));
    // First with every changed row a poor source of a multiple and a good
    // one to take a row from; then again, knowing what each row was taken for
    // the last time, until that no longer changes: only a row multiplied or
    // kept gives multiples in the same step (the pivot row made 1, then the
    // others cleared with it), and only a row taken from this one's place
    // gives its own.
    ZlyZdroj = Zmenene;
    for (const int i : zmenene)
        vysvetlenie[static_cast<std::size_t>(i)] = Vysvetli(i);
    // The first look let a row be taken from any changed row, so only a row
    // taken so, or a changed row that turned out a good source, can change
    // what the next look finds.
    bool znova = false;
    for (const int i : zmenene) {
        const auto d = vysvetlenie[static_cast<std::size_t>(i)].Druh;
        znova = znova || DobryZdroj(d) || d == D::Kopia || d == D::NasobokIneho;
    }
    Druhe = true;
    for (int kolo = 0; kolo < 3 && znova; ++kolo) {
        const auto zly = ZlyZdroj;
        const auto vymiena = Vymiena;
        for (const int i : zmenene) {
            const auto& e = vysvetlenie[static_cast<std::size_t>(i)];
            ZlyZdroj[static_cast<std::size_t>(i)] = !DobryZdroj(e.Druh);
            Vymiena[static_cast<std::size_t>(i)] = (e.Druh == D::Kopia || e.Druh == D::NasobokIneho) ? e.Zdroj : 0;
        }
        if (kolo > 0 && zly == ZlyZdroj && vymiena == Vymiena) break;
        for (const int i : zmenene)
            vysvetlenie[static_cast<std::size_t>(i)] = Vysvetli(i);
    }
    const auto& E = [&](int i) -> const TKandidat<P>& { return vysvetlenie[static_cast<std::size_t>(i)]; };

    // A row taken from another one is half of an exchange when that one took
    // this one's place.
    const auto vymeneny = [&](int i) {
        const auto& e = E(i);
        if (e.Druh != D::Kopia && e.Druh != D::NasobokIneho) return false;
        if (!jeZmeneny(e.Zdroj)) return false;
        const auto& f = E(e.Zdroj);
        return (f.Druh == D::Kopia || f.Druh == D::NasobokIneho) && f.Zdroj == i;
    };
    const int n = S;
    const auto preklep = [&](const TKandidat<P>& e) { return e.Preklep(n); };
    const auto platnyZamer = [&](int i) {
        const auto& e = E(i);
        if (e.Druh == D::Nula) return false;
        if (e.Druh == D::Kopia || e.Druh == D::NasobokIneho) return vymeneny(i);
        return true;
    };

    bool presne = true;
    for (const int i : zmenene)
        presne = presne && E(i).Chyb == 0;

    if (presne) {
        // One exchange.
        if (zmenene.size() == 2 && E(zmenene[0]).Druh == D::Kopia && E(zmenene[1]).Druh == D::Kopia &&
            vymeneny(zmenene[0])) {
            v.Vysledok = TVysledokKroku::Rozpoznany;
            v.Upravy.push_back({TUpravaStudenta::TDruh::Vymena, zmenene[0], zmenene[1], TZlomok(0)});
            return v;
        }
        // Rows multiplied, and rows plus a multiple of a row that stayed or
        // was only multiplied: done one after the other, the multiplications
        // first, they are the elementary operations of one elimination step.
        bool krok = true;
        for (const int i : zmenene) {
            const auto& e = E(i);
            if (e.Druh == D::Nasobenie) continue;
            if (e.Druh == D::Pripocitanie && (!jeZmeneny(e.Zdroj) || E(e.Zdroj).Druh == D::Nasobenie)) continue;
            krok = false;
        }
        if (krok) {
            v.Vysledok = TVysledokKroku::Rozpoznany;
            for (const int i : zmenene)
                if (E(i).Druh == D::Nasobenie)
                    v.Upravy.push_back({TUpravaStudenta::TDruh::Nasobenie, i, 0, naZlomok(E(i).A)});
            for (const int i : zmenene) {
                const auto& e = E(i);
                if (e.Druh != D::Pripocitanie) continue;
                // Added after its row was multiplied: a multiple of the new row.
                const P b = jeZmeneny(e.Zdroj) ? F.Podiel(e.B, E(e.Zdroj).A) : e.B;
                v.Upravy.push_back({TUpravaStudenta::TDruh::Pripocitanie, i, e.Zdroj, naZlomok(b)});
            }
            return v;
        }
    }

    const auto zamer = [&](int i) {
        const auto& e = E(i);
        TZamer z;
        z.Druh = e.Druh;
        z.Riadok = i;
        z.Zdroj = e.Zdroj;
        z.A = naZlomok(e.A);
        z.B = naZlomok(e.B);
        z.Chyb = e.Chyb;
        return z;
    };
    const auto oznacZmenene = [&](int i) {
        for (int j = 1; j <= S; ++j)
            if (!(Pred(i, j) == Po(i, j))) v.Oznacene.emplace_back(i, j);
    };

    bool preklepy = false;
    for (const int i : zmenene) {
        const auto& e = E(i);
        using C = TChybaRiadku::TDruh;
        if (platnyZamer(i) && preklep(e)) {
            preklepy = true;
            v.Chyby.push_back({C::Preklep, zamer(i)});
            for (int j = 1; j <= S; ++j) {
                const P x = Zamysleny(e, i, j);
                if (x == Po(i, j)) continue;
                v.Chybne.push_back({i, j, naZlomok(x), naZlomok(Po(i, j))});
                v.Oznacene.emplace_back(i, j);
            }
            continue;
        }
        if (e.Chyb > 0) {
            v.Chyby.push_back({C::Nevysvetleny, zamer(i)});
            oznacZmenene(i);
            continue;
        }
        std::optional<C> dovod;
        if (e.Druh == D::Nula)
            dovod = C::Nula;
        else if (e.Druh == D::Kopia && !vymeneny(i))
            dovod = C::NahradenyRiadkom;
        else if (e.Druh == D::NasobokIneho && !vymeneny(i))
            dovod = C::NahradenyNasobkom;
        else if ((e.Druh == D::Pripocitanie || e.Druh == D::Kombinacia) && jeZmeneny(e.Zdroj) &&
                 !DobryZdroj(E(e.Zdroj).Druh))
            dovod = C::ZmenenyZdroj;
        if (dovod) {
            v.Chyby.push_back({*dovod, zamer(i)});
            oznacZmenene(i);
        }
    }

    if (!preklepy) {
        // Whether the matrices are row equivalent, by their reduced row
        // echelon forms.
        M a = Pred, b = Po;
        TZiadneKrokyT<P> ticho;
        TUprava<Ar>(a, R, S, Ar_, ticho).RedukovanyTvar(S);
        TUprava<Ar>(b, R, S, Ar_, ticho).RedukovanyTvar(S);
        bool rovnake = true;
        for (int i = 1; i <= R && rovnake; ++i)
            for (int j = 1; j <= S && rovnake; ++j)
                rovnake = a(i, j) == b(i, j);
        if (rovnake) {
            v.Vysledok = TVysledokKroku::Ekvivalentny;
            v.Chyby.clear();
            v.Oznacene.clear();
            return v;
        }
    }
    v.Vysledok = TVysledokKroku::Chybny;
    return v;
}

TZlomok ZlomokPresny(const TZlomok& q) { return q; }
TZlomok ZlomokZvysku(const double& x) { return TZlomok(static_cast<long>(x)); }

} // namespace

TPosudokKroku PosudKrok(const TMaticaZlomkov& pred, const TMaticaZlomkov& po, int riadkov, int stlpcov, Rezim mod) {
    if (!mod.Zvysky) return TPosudzovatel<TPresna>(pred, po, riadkov, stlpcov, TPresna{}).Posud(ZlomokPresny);
    // The judge keeps references to the two matrices.
    const TMatica a = AkoZvysky(pred, riadkov, stlpcov), b = AkoZvysky(po, riadkov, stlpcov);
    return TPosudzovatel<TZvyskova>(a, b, riadkov, stlpcov, TZvyskova{mod.Modul}).Posud(ZlomokZvysku);
}

TMatica AkoZvysky(const TMaticaZlomkov& M, int riadkov, int stlpcov) {
    TMatica A{};
    for (int r = 1; r <= riadkov; ++r)
        for (int c = 1; c <= stlpcov; ++c)
            A(r, c) = M(r, c).get_d();
    return A;
}

TTvar TvarMatice(const TMaticaZlomkov& M, int riadkov, int stlpcov, int poStlpec) {
    int predosly = 0;
    bool nulovy = false;
    bool redukovany = true;
    for (int r = 1; r <= riadkov; ++r) {
        int veduci = 0;
        for (int c = 1; c <= stlpcov && !veduci; ++c)
            if (sgn(M(r, c)) != 0) veduci = c;
        if (!veduci) {
            nulovy = true;
            continue;
        }
        if (nulovy || veduci <= predosly) return TTvar::Ziadny;
        predosly = veduci;
        if (veduci > poStlpec) continue;
        if (M(r, veduci) != 1) redukovany = false;
        for (int i = 1; i <= riadkov; ++i)
            if (i != r && sgn(M(i, veduci)) != 0) redukovany = false;
    }
    return redukovany ? TTvar::Redukovany : TTvar::Stupnovity;
}

} // namespace zorvik
