// The check of a student's step, from random matrices: correct elementary
// operations and elimination steps are accepted and named as what was done;
// one wrong entry in a correct step is refused, and exactly that entry is
// named with its right value. Exact rationals and residues modulo p.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kontrola/Posudok.h"

namespace zorvik {
namespace {

using M = TMaticaZlomkov;

// The field of the matrices: exact rationals, or residues modulo p held as
// whole rationals 0..p-1.
struct Pole {
    int p = 0; // 0: the rationals

    TZlomok N(TZlomok x) const {
        if (!p) return x;
        mpz_class r;
        mpz_fdiv_r_ui(r.get_mpz_t(), x.get_num().get_mpz_t(), static_cast<unsigned long>(p));
        return TZlomok(r);
    }
    TZlomok Inv(const TZlomok& x) const {
        if (!p) return 1 / x;
        for (int c = 1; c < p; ++c)
            if (N(x * c) == 1) return c;
        return 0;
    }
    Rezim Mod() const { return {p != 0, p}; }
};

struct Matica {
    M A{};
    int R = 0, S = 0;
};

bool Rovnake(const Matica& a, const M& b) {
    for (int r = 1; r <= a.R; ++r)
        for (int c = 1; c <= a.S; ++c)
            if (a.A(r, c) != b(r, c)) return false;
    return true;
}

// Two rows that are multiples of each other (a zero row included) make some
// steps come out as others: the row plus a multiple of its multiple is the
// row multiplied.
bool MaUmerneRiadky(const Matica& m, const Pole& f) {
    for (int i = 1; i <= m.R; ++i)
        for (int k = i + 1; k <= m.R; ++k) {
            bool umerne = true;
            for (int a = 1; a <= m.S && umerne; ++a)
                for (int b = a + 1; b <= m.S && umerne; ++b)
                    umerne = f.N(m.A(i, a) * m.A(k, b) - m.A(i, b) * m.A(k, a)) == 0;
            if (umerne) return true;
        }
    return false;
}

class Generator {
public:
    explicit Generator(unsigned seed) : G(seed) {}
    int Cislo(int a, int b) { return std::uniform_int_distribution<int>(a, b)(G); }

    // A value of one of the kinds a student types: an integer, a decimal, a
    // fraction; nenulove: never 0. Residues 0..p-1.
    TZlomok Hodnota(const Pole& f, bool nenulove) {
        for (;;) {
            TZlomok q;
            if (f.p) {
                q = Cislo(0, f.p - 1);
            } else {
                switch (Cislo(0, 2)) {
                case 0:
                    q = Cislo(-20, 20);
                    break;
                case 1:
                    q = TZlomok(Cislo(-300, 300), 100);
                    break;
                default:
                    q = TZlomok(Cislo(-30, 30), Cislo(1, 9));
                    break;
                }
                q.canonicalize();
            }
            if (!nenulove || q != 0) return q;
        }
    }
    TZlomok Nasobok(const Pole& f) { return Hodnota(f, true); }

    // Rank-deficient in about one case of three: a row made of two others.
    Matica Nahodna(const Pole& f, int minStlpcov, bool huste) {
        for (;;) {
            Matica m;
            m.R = Cislo(1, 7);
            m.S = Cislo(minStlpcov, 8);
            for (int r = 1; r <= m.R; ++r)
                for (int c = 1; c <= m.S; ++c)
                    m.A(r, c) = Hodnota(f, huste);
            if (m.R >= 3 && Cislo(0, 2) == 0) {
                const TZlomok a = Nasobok(f), b = Nasobok(f);
                const int r = Cislo(3, m.R);
                for (int c = 1; c <= m.S; ++c)
                    m.A(r, c) = f.N(a * m.A(1, c) + b * m.A(2, c));
            }
            bool nula = false;
            for (int r = 1; r <= m.R; ++r)
                for (int c = 1; c <= m.S; ++c)
                    nula = nula || m.A(r, c) == 0;
            if (!huste || !nula) return m;
        }
    }

    std::mt19937 G;
};

void Vykonaj(M& A, int S, const TUpravaStudenta& u, const Pole& f) {
    using U = TUpravaStudenta::TDruh;
    for (int c = 1; c <= S; ++c)
        switch (u.Druh) {
        case U::Vymena:
            std::swap(A(u.Riadok, c), A(u.Riadok2, c));
            break;
        case U::Nasobenie:
            A(u.Riadok, c) = f.N(A(u.Riadok, c) * u.Cislo);
            break;
        case U::Pripocitanie:
            A(u.Riadok, c) = f.N(A(u.Riadok, c) + u.Cislo * A(u.Riadok2, c));
            break;
        }
}

// A correct step on m: one random elementary operation, or an elimination
// step (rows plus multiples of a pivot row, the pivot row perhaps made 1
// first), with the operations it consists of.
struct Krok {
    M Po;
    std::vector<TUpravaStudenta> Upravy;
};

Krok NahodnyKrok(Generator& g, const Matica& m, const Pole& f, bool eliminacia) {
    using U = TUpravaStudenta::TDruh;
    Krok k{m.A, {}};
    if (!eliminacia) {
        const int druh = m.R == 1 ? 1 : g.Cislo(0, 2);
        const int i = g.Cislo(1, m.R);
        int j = i;
        while (m.R > 1 && j == i)
            j = g.Cislo(1, m.R);
        if (druh == 0) k.Upravy.push_back({U::Vymena, std::min(i, j), std::max(i, j), 0});
        if (druh == 1) k.Upravy.push_back({U::Nasobenie, i, 0, g.Nasobok(f)});
        if (druh == 2) k.Upravy.push_back({U::Pripocitanie, i, j, g.Nasobok(f)});
    } else {
        const int pivot = g.Cislo(1, m.R);
        int stlpec = 0;
        for (int c = m.S; c >= 1; --c)
            if (m.A(pivot, c) != 0) stlpec = c;
        if (!stlpec) return k;
        TZlomok prvok = m.A(pivot, stlpec);
        if (g.Cislo(0, 1) && prvok != 1) {
            k.Upravy.push_back({U::Nasobenie, pivot, 0, f.Inv(prvok)});
            prvok = 1;
        }
        for (int i = 1; i <= m.R; ++i) {
            if (i == pivot) continue;
            const TZlomok c = f.N(-m.A(i, stlpec) * f.Inv(prvok));
            if (c != 0) k.Upravy.push_back({U::Pripocitanie, i, pivot, c});
        }
    }
    for (const auto& u : k.Upravy)
        Vykonaj(k.Po, m.S, u, f);
    return k;
}

// Whether the wrong entry (i, j) of po, whose right value is spravne, is
// the one slip of a row operation on the previous matrix m, and of no other:
// no operation gives row i exactly (the entry made another correct step), and
// none misses it by one entry elsewhere or with another right value. Found
// by trying every number that any column gives for the row multiplied, the
// row plus a multiple of another, and another row. In small fields of
// residues such coincidences happen now and then.
bool JedinyPreklep(const Matica& m, const M& po, int i, int j, const TZlomok& spravne, const Pole& f) {
    const auto skus = [&](auto hodnota) {
        int chyb = 0, kde = 0;
        TZlomok tam;
        for (int c = 1; c <= m.S; ++c) {
            const TZlomok x = f.N(hodnota(c));
            if (x == po(i, c)) continue;
            ++chyb;
            kde = c;
            tam = x;
        }
        return chyb == 0 || (chyb == 1 && (kde != j || tam != spravne));
    };
    for (int l = 1; l <= m.S; ++l) {
        if (m.A(i, l) != 0) {
            const TZlomok a = f.N(po(i, l) * f.Inv(m.A(i, l)));
            if (a != 0 && skus([&](int c) -> TZlomok { return a * m.A(i, c); })) return false;
        }
        for (int k = 1; k <= m.R; ++k) {
            if (k == i || m.A(k, l) == 0) continue;
            const TZlomok b = f.N((po(i, l) - m.A(i, l)) * f.Inv(m.A(k, l)));
            if (skus([&](int c) -> TZlomok { return m.A(i, c) + b * m.A(k, c); })) return false;
        }
    }
    for (int k = 1; k <= m.R; ++k)
        if (k != i && skus([&](int c) -> TZlomok { return m.A(k, c); })) return false;
    return true;
}

constexpr int Pokusov = 3000;
const int Prvocisla[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                         43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

Pole NahodnePole(Generator& g, int od = 0) {
    if (g.Cislo(0, 1) == 0) return {};
    return {Prvocisla[g.Cislo(od, 24)]};
}

std::string Opis(const Matica& m, const M& po, const Pole& f, const TPosudokKroku* v = nullptr) {
    std::string s = "p = " + std::to_string(f.p) + "\n";
    if (v)
        for (const auto& ch : v->Chyby)
            s += "row " + std::to_string(ch.Zamer.Riadok) + " why " + std::to_string(static_cast<int>(ch.Druh)) +
                 " meant " + std::to_string(static_cast<int>(ch.Zamer.Druh)) + " from " +
                 std::to_string(ch.Zamer.Zdroj) + " a " + ch.Zamer.A.get_str() + " b " + ch.Zamer.B.get_str() +
                 " errors " + std::to_string(ch.Zamer.Chyb) + "\n";
    for (int r = 1; r <= m.R; ++r) {
        for (int c = 1; c <= m.S; ++c)
            s += m.A(r, c).get_str() + " ";
        s += "  ->  ";
        for (int c = 1; c <= m.S; ++c)
            s += po(r, c).get_str() + " ";
        s += "\n";
    }
    return s;
}

TEST(KontrolaPostupu, KazdaSpravnaUpravaJePrijataAPomenovana) {
    Generator g(20240601);
    int pomenovanych = 0;
    for (int pokus = 0; pokus < Pokusov; ++pokus) {
        const Pole f = NahodnePole(g);
        const Matica m = g.Nahodna(f, 2, false);
        const bool eliminacia = pokus % 2 == 1;
        const Krok k = NahodnyKrok(g, m, f, eliminacia);
        if (Rovnake(m, k.Po)) continue;
        const auto v = PosudKrok(m.A, k.Po, m.R, m.S, f.Mod());
        ASSERT_EQ(v.Vysledok, TVysledokKroku::Rozpoznany) << Opis(m, k.Po, f);
        // What it names, done on the previous matrix, is the student's matrix.
        M A = m.A;
        for (const auto& u : v.Upravy)
            Vykonaj(A, m.S, u, f);
        Matica po{A, m.R, m.S};
        ASSERT_TRUE(Rovnake(po, k.Po)) << Opis(m, k.Po, f);
        // Where no row is a multiple of another, a step has one name only.
        if (!MaUmerneRiadky(m, f) && !eliminacia) {
            ASSERT_EQ(v.Upravy, k.Upravy) << Opis(m, k.Po, f);
            ++pomenovanych;
        }
    }
    EXPECT_GT(pomenovanych, Pokusov / 5);
}

TEST(KontrolaPostupu, JedenChybnyPrvokJeNajdenySoSpravnouHodnotou) {
    Generator g(777);
    int nejasnych = 0;
    for (int pokus = 0; pokus < Pokusov; ++pokus) {
        // Dense matrices of at least four columns over p >= 5. With zeros
        // where an operation changes nothing, a wrong entry can be just
        // another multiple; with two columns any row is a combination of two
        // others, and with three a wrong entry often still is.
        const Pole f = NahodnePole(g, 2);
        const Matica m = g.Nahodna(f, 4, true);
        const Krok k = NahodnyKrok(g, m, f, pokus % 2 == 1);
        M po = k.Po;
        const int r = g.Cislo(1, m.R), c = g.Cislo(1, m.S);
        TZlomok w = k.Po(r, c);
        while (w == k.Po(r, c))
            w = g.Hodnota(f, false);
        po(r, c) = w;
        if (!JedinyPreklep(m, po, r, c, k.Po(r, c), f)) {
            ++nejasnych;
            continue;
        }
        const auto v = PosudKrok(m.A, po, m.R, m.S, f.Mod());
        ASSERT_EQ(v.Vysledok, TVysledokKroku::Chybny) << Opis(m, po, f, &v);
        ASSERT_EQ(v.Chybne.size(), 1u) << Opis(m, po, f, &v);
        EXPECT_EQ(v.Chybne[0], (TChybnyPrvok{r, c, k.Po(r, c), w})) << Opis(m, po, f, &v);
        EXPECT_EQ(v.Oznacene, (std::vector<std::pair<int, int>>{{r, c}}));
    }
    EXPECT_LT(nejasnych, Pokusov / 20);
}

} // namespace
} // namespace zorvik
