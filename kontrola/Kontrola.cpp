/*
 * Runs a session in which a matrix is worked by hand and each new matrix is judged against the
 * last accepted one. Zacni fixes the goal, shape and arithmetic that the other methods rely on, so
 * it has to come first; until then Skontroluj and Spat only refuse. Skontroluj hands both matrices
 * to PosudKrok, turns the judgement into sentences and, if the step is accepted, makes its matrix
 * the base of the next. Historia_ keeps accepted and wrong steps alike, while Prijate holds the
 * indices of the accepted ones, which Spat uses to go back. AkoPostup replays Historia_ as a
 * report.
 */
#include "kontrola/Kontrola.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Riesenie.h"
#include "engine/Uprava.h"
#include "kontrola/Texty.h"
#include "postup/Zaver.h"
#include "zaklad/Citanie.h"

namespace zorvik {

namespace T = TextyKontroly;

namespace {

// "7/5", "-2": an exact value as the check writes it.
std::string Text(const TZlomok& q) { return TextZlomku(q); }

// The sentences of a check that found the step wrong: per row what it most
// likely meant and its wrong entries, or why the row is no step.
void VetyChyb(const TPosudokKroku& p, std::vector<std::string>& vety) {
    using C = TChybaRiadku::TDruh;
    using Z = TZamer::TDruh;
    // Without slips to name, the matrices were found not to be row equivalent.
    vety.emplace_back(p.Chybne.empty() ? T::NespravneEkvivalencia : T::Nespravne);
    // Adds a sentence only once: two rows can lead to the same text, as the two halves of one
    // exchange do.
    const auto pridaj = [&](std::string s) {
        if (std::find(vety.begin(), vety.end(), s) == vety.end()) vety.push_back(std::move(s));
    };
    for (const auto& ch : p.Chyby) {
        const TZamer& z = ch.Zamer;
        switch (ch.Druh) {
        case C::Preklep:
            switch (z.Druh) {
            case Z::Nezmeneny:
                pridaj(fmt::format(T::ZamerNezmeneny, z.Riadok));
                break;
            case Z::Kopia:
                // Ordered so that both halves of an exchange read alike: row 1 taken from 3 and
                // row 3 taken from 1 both give 1, 3, and the second is dropped as a repeat.
                pridaj(fmt::format(T::ZamerVymena, std::min(z.Riadok, z.Zdroj), std::max(z.Riadok, z.Zdroj)));
                break;
            case Z::Pripocitanie:
                pridaj(fmt::format(T::ZamerPripocitanie, z.Riadok, Text(z.B), z.Zdroj));
                break;
            case Z::Nasobenie:
                pridaj(fmt::format(T::ZamerNasobenie, z.Riadok, Text(z.A)));
                break;
            case Z::NasobokIneho:
                pridaj(fmt::format(T::ZamerNasobokIneho, z.Riadok, Text(z.B), z.Zdroj));
                break;
            case Z::Kombinacia:
                pridaj(fmt::format(T::ZamerKombinacia, z.Riadok, Text(z.A), Text(z.B), z.Zdroj));
                break;
            // Does not come with a slip: the judge takes a row of zeros for no valid intent and
            // reports it as C::Nula or C::Nevysvetleny.
            case Z::Nula:
                break;
            }
            // Chybne lists the wrong entries of all rows together; picking out this row's keeps
            // them right after the sentence on what the row meant.
            for (const auto& e : p.Chybne)
                if (e.Riadok == z.Riadok)
                    pridaj(fmt::format(T::Prvok, e.Riadok, e.Stlpec, Text(e.Spravne), Text(e.Zapisane)));
            break;
        case C::Nula:
            pridaj(fmt::format(T::Nula, z.Riadok));
            break;
        case C::NahradenyRiadkom:
            pridaj(fmt::format(T::NahradenyRiadkom, z.Riadok, z.Zdroj));
            break;
        case C::NahradenyNasobkom:
            pridaj(fmt::format(T::NahradenyNasobkom, z.Riadok, Text(z.B), z.Zdroj));
            break;
        case C::ZmenenyZdroj:
            pridaj(fmt::format(T::ZmenenyZdroj, z.Riadok, z.Zdroj));
            break;
        case C::Nevysvetleny:
            pridaj(fmt::format(T::Nevysvetleny, z.Riadok));
            break;
        }
    }
}

std::string VetaUpravy(const TUpravaStudenta& u) {
    using U = TUpravaStudenta::TDruh;
    switch (u.Druh) {
    case U::Vymena:
        return fmt::format(T::Vymena, u.Riadok, u.Riadok2);
    case U::Nasobenie:
        return fmt::format(T::Nasobenie, u.Riadok, Text(u.Cislo));
    case U::Pripocitanie:
        return fmt::format(T::Pripocitanie, u.Riadok, Text(u.Cislo), u.Riadok2);
    }
    return {};
}

// The solution of the system M (riadkov x stlpcov) in reduced row echelon
// form over its coefficient columns, as the report concludes it.
template <class Ar, class F>
TZaverPostupu ZaverNad(TMaticaT<typename Ar::Prvok> A, int riadkov, int stlpcov, Ar ar, int modul, F text) {
    // A is a copy, so the reduction leaves the student's matrix as it was written.
    TZiadneKrokyT<typename Ar::Prvok> ticho;
    // The last column is the right side and takes no pivot.
    TUprava<Ar>(A, riadkov, stlpcov, ar, ticho).RedukovanyTvar(stlpcov - 1);
    return ZaverSustavyMatice(A, riadkov, stlpcov, ar, modul, text);
}

} // namespace

std::variant<TMaticaZlomkov, std::string> CitajMaticu(const TTextyBloku& texty, int riadkov, int stlpcov, Rezim mod,
                                                      char32_t oddelovac) {
    TMaticaZlomkov M{};
    // Goes row by row and returns at the first cell that fails, so one sentence names one cell.
    // The texts must hold at least riadkov rows of stlpcov cells, as the indexing is unchecked.
    for (int r = 1; r <= riadkov; ++r)
        for (int c = 1; c <= stlpcov; ++c) {
            const auto& riadok = texty[static_cast<std::size_t>(r - 1)];
            const std::string& text = riadok[static_cast<std::size_t>(c - 1)];
            // An empty cell, or one of spaces alone, gets its own sentence before anything tries
            // to read it as a number.
            if (text.find_first_not_of(' ') == std::string::npos) return fmt::format(T::ChybaHodnota, r, c);
            const auto x = PrevodNaCislo(text, oddelovac);
            if (!x) return fmt::format(T::NieJeCislo, r, c, text);
            if (mod.Zvysky) {
                // A fraction P/Q stands for P times the inverse of Q, as in the grid.
                const TZvysok z = CitajZvysok(text, *x, oddelovac, mod.Modul);
                switch (z.Stav) {
                case TStavZvysku::Zvysok:
                    break;
                case TStavZvysku::Nepatri:
                    return fmt::format(T::NepatriDoModulo, r, c, text, mod.Modul);
                case TStavZvysku::BezInverzie:
                    return fmt::format(T::MenovatelBezInverzie, r, c, text, mod.Modul);
                }
                // A residue is kept as a whole number: modulo 7, 1/2 is stored as 4, because 2
                // times 4 leaves 1.
                M(r, c) = TZlomok(static_cast<long>(z.Hodnota));
                continue;
            }
            // The value the text stands for, not the real nearest to it; a
            // text beyond what the exact reading takes is its real.
            const auto q = PresnaHodnota(text, oddelovac);
            M(r, c) = q ? *q : PresnaHodnota(*x);
        }
    return M;
}

int TKontrolaPostupu::Ciara() const {
    switch (Ciel_) {
    case TCiel::Sustava:
        return Stlpcov_ - 1;
    case TCiel::Inverzna:
        // Zacni has doubled the columns, so the bar parts the matrix read from the unit matrix:
        // after column 2 of 4 for a 2 x 2 matrix.
        return Riadkov_;
    case TCiel::Stupnovity:
        return 0;
    }
    return 0;
}

TTextyBloku TKontrolaPostupu::TextyMatice(const TMaticaZlomkov& M) const {
    TTextyBloku t(static_cast<std::size_t>(Riadkov_));
    for (int r = 1; r <= Riadkov_; ++r)
        for (int c = 1; c <= Stlpcov_; ++c)
            t[static_cast<std::size_t>(r - 1)].push_back(Text(M(r, c)));
    return t;
}

// Leaves the answer untouched while the matrix is in no echelon form. It runs for the start, for
// accepted steps and for steps taken back, so a matrix that is already in the form is reported at
// once.
void TKontrolaPostupu::DoplnCiel(TOdpovedKontroly& o, const TMaticaZlomkov& M) const {
    const int R = Riadkov_, S = Stlpcov_;
    switch (Ciel_) {
    case TCiel::Stupnovity:
    case TCiel::Sustava: {
        // For a system the pivots count only up to the bar. The rows 1 2 | 0 and 0 0 | 5 are
        // therefore reduced, although the 5 leads its row and is not 1.
        const TTvar t = TvarMatice(M, R, S, Ciel_ == TCiel::Sustava ? S - 1 : S);
        if (t == TTvar::Ziadny) return;
        o.Tvar = t == TTvar::Redukovany ? TDosiahnuty::Redukovany : TDosiahnuty::Stupnovity;
        o.Vety.emplace_back(t == TTvar::Redukovany ? T::TvarRedukovany : T::TvarStupnovity);
        if (Ciel_ != TCiel::Sustava) return;
        // The solution is given at any echelon form, not just the reduced one, since ZaverNad
        // finishes the reduction itself.
        if (Mod_.Zvysky) {
            o.Riesenie = ZaverNad(AkoZvysky(M, R, S), R, S, TZvyskova{Mod_.Modul}, Mod_.Modul,
                                  [](double x) { return std::to_string(static_cast<long>(x)); });
        } else {
            o.Riesenie = ZaverNad(M, R, S, TPresna{}, 0, [](const TZlomok& q) { return Text(q); });
        }
        for (const auto& riadok : o.Riesenie->Riadky)
            o.Vety.push_back(riadok);
        return;
    }
    case TCiel::Inverzna: {
        const int n = R;
        // Only the left half is looked at: a row 0 0 | 3 1 counts as a zero row here.
        const TTvar t = TvarMatice(M, n, n, n);
        if (t == TTvar::Ziadny) return;
        // Counts the nonzero rows of the left half. As that half is in echelon form, the count is
        // its rank.
        int h = 0;
        for (int r = 1; r <= n; ++r) {
            bool nenulovy = false;
            for (int c = 1; c <= n; ++c)
                nenulovy = nenulovy || sgn(M(r, c)) != 0;
            if (nenulovy) ++h;
        }
        // A reduced n x n half with n nonzero rows is the unit matrix. Accepted steps keep the
        // rows equivalent to those at the start, so the right half is then the inverse.
        if (t == TTvar::Redukovany && h == n) {
            o.Tvar = TDosiahnuty::Inverzna;
            o.Vety.emplace_back(T::TvarInverzna);
            o.Vety.push_back(ZaverInverznej(n, n).Riadky.front());
            return;
        }
        o.Tvar = t == TTvar::Redukovany ? TDosiahnuty::Redukovany : TDosiahnuty::Stupnovity;
        o.Vety.emplace_back(T::TvarLavaStupnovita);
        // A zero row on the left means that there is no inverse: with 1 2 and 0 0, h is 1 and n is
        // 2. With h equal to n the form is merely not reduced yet, and nothing is concluded.
        if (h < n) o.Vety.push_back(ZaverInverznej(n, h).Riadky.front());
        return;
    }
    }
}

TOdpovedKontroly TKontrolaPostupu::Zacni(TCiel ciel, const TMaticaZlomkov& A, int riadkov, int stlpcov, Rezim mod) {
    Ciel_ = ciel;
    Mod_ = mod;
    Riadkov_ = riadkov;
    Stlpcov_ = stlpcov;
    Predchadzajuca_ = A;
    // The matrix must be square and have room for twice its columns; stlpcov is not used for the
    // width here. A 2 x 2 matrix becomes 2 x 4, with ones at (1, 3) and (2, 4).
    if (ciel == TCiel::Inverzna) {
        for (int r = 1; r <= riadkov; ++r)
            for (int c = 1; c <= riadkov; ++c)
                Predchadzajuca_(r, riadkov + c) = r == c ? 1 : 0;
        Stlpcov_ = 2 * riadkov;
    }
    TOdpovedKontroly o;
    o.Verdikt = TVerdikt::Zaciatok;
    o.Prijaty = true;
    switch (ciel) {
    case TCiel::Sustava:
        o.Vety.push_back(fmt::format(T::ZaciatokSustava, riadkov, stlpcov));
        break;
    case TCiel::Inverzna:
        o.Vety.push_back(fmt::format(T::ZaciatokInverzna, riadkov));
        break;
    case TCiel::Stupnovity:
        o.Vety.push_back(fmt::format(T::ZaciatokStupnovity, riadkov, stlpcov));
        break;
    }
    if (mod.Zvysky) o.Vety.push_back(fmt::format(T::ZaciatokModulo, mod.Modul));
    o.Vety.emplace_back(T::ZaciatokPokyn);
    // Comes after the widening, whose shape it reads, and before the answer is copied into the
    // history.
    DoplnCiel(o, Predchadzajuca_);
    Historia_.clear();
    Historia_.push_back({Predchadzajuca_, o, {}});
    // One entry, index 0: the start counts as accepted, which is why Prijatych subtracts 1.
    Prijate.assign(1, 0);
    return o;
}

TOdpovedKontroly TKontrolaPostupu::Odmietni(std::string veta) {
    TOdpovedKontroly o;
    o.Verdikt = TVerdikt::Odmietnuty;
    o.Vety.push_back(std::move(veta));
    return o;
}

TOdpovedKontroly TKontrolaPostupu::Skontroluj(const TMaticaZlomkov& S) {
    if (!Bezi()) return Odmietni(std::string(T::Nezacata));
    // S is read in the full working shape, so for the inverse it must include the right half too.
    const TPosudokKroku p = PosudKrok(Predchadzajuca_, S, Riadkov_, Stlpcov_, Mod_);
    TOdpovedKontroly o;
    switch (p.Vysledok) {
    // Returns before the history is touched, so handing in the same matrix again leaves no attempt
    // behind.
    case TVysledokKroku::Nezmenena:
        o.Verdikt = TVerdikt::Nezmenena;
        o.Vety.emplace_back(T::Nezmenena);
        return o;
    case TVysledokKroku::Rozpoznany:
        o.Verdikt = TVerdikt::Rozpoznany;
        o.Prijaty = true;
        o.Upravy = p.Upravy;
        o.Vety.emplace_back(T::Spravne);
        // The order matters: multiplications come first, and an added multiple refers to the row
        // already multiplied. If row 1 is halved and row 2 gets -3 times the old row 1, the
        // sentence says -6 times row 1.
        for (const auto& u : p.Upravy)
            o.Vety.push_back(VetaUpravy(u));
        break;
    case TVysledokKroku::Ekvivalentny:
        o.Verdikt = TVerdikt::Ekvivalentny;
        o.Prijaty = true;
        o.Vety.emplace_back(T::SpravneEkvivalentne);
        break;
    case TVysledokKroku::Chybny:
        o.Verdikt = TVerdikt::Chybny;
        o.Chybne = p.Chybne;
        o.Oznacene = p.Oznacene;
        VetyChyb(p, o.Vety);
        break;
    }
    // A wrong step skips this, so the next try is judged against the same matrix as before. The
    // size of Historia_ is taken before the push below and is thus the index this step will get.
    if (o.Prijaty) {
        DoplnCiel(o, S);
        Predchadzajuca_ = S;
        Prijate.push_back(Historia_.size());
    }
    Historia_.push_back({S, o, p.Zmenene});
    return o;
}

TOdpovedKontroly TKontrolaPostupu::Spat() {
    if (!Bezi()) return Odmietni(std::string(T::Nezacata));
    TOdpovedKontroly o;
    o.Verdikt = TVerdikt::Vrateny;
    // The start is always in Prijate, so a single entry means that no step is left to take back.
    if (Prijate.size() < 2) {
        o.Vety.emplace_back(T::NieJeCoVratit);
        return o;
    }
    o.Prijaty = true;
    // The number of the step being removed, so it is read before Prijate shrinks.
    o.Vety.push_back(fmt::format(T::Vrateny, Prijate.size() - 1));
    // Cuts the history at the last accepted step. With the start at 0, a wrong try at 1, an
    // accepted step at 2 and a wrong try at 3, Prijate is {0, 2}: entries 0 and 1 stay, and the
    // matrix at 0 becomes the base again.
    Historia_.resize(Prijate.back());
    Prijate.pop_back();
    Predchadzajuca_ = Historia_[Prijate.back()].Matica;
    DoplnCiel(o, Predchadzajuca_);
    return o;
}

TPostup TKontrolaPostupu::AkoPostup() const {
    TPostup p;
    p.Zvysky = Mod_.Zvysky;
    // Counts accepted steps only, so a wrong attempt uses up no number and the headings agree with
    // the number Spat names.
    int krok = 0;
    for (std::size_t i = 0; i < Historia_.size(); ++i) {
        const auto& h = Historia_[i];
        TPolozkaPostupu e;
        if (i == 0)
            e.Log.emplace_back(T::NadpisZaciatku);
        else if (h.Odpoved.Prijaty)
            e.Log.push_back(fmt::format(T::NadpisKroku, ++krok));
        else
            e.Log.emplace_back(T::NadpisPokusu);
        // The start's instruction to the student is left out of the report; the other sentences
        // are indented under their heading.
        for (const auto& v : h.Odpoved.Vety)
            if (v != T::ZaciatokPokyn) e.Log.push_back("  " + v);
        e.Matica = TextyMatice(h.Matica);
        e.Ciara = Ciara();
        e.ZmeneneRiadky = h.ZmeneneRiadky;
        p.Kroky.push_back(std::move(e));
    }
    return p;
}

} // namespace zorvik
