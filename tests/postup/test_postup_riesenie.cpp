// The report's solution of a system against the system itself: for random
// systems of every shape, typed as integers and decimals, of full rank, rank
// deficient and inconsistent, over the reals and modulo a prime.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Mriezka.h"
#include "forms/Aplikacia.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"
#include "zaklad/Zlomok.h"

namespace zorvik {
namespace {

using Q = TZlomok;
using Matica = std::vector<std::vector<Q>>;

// The rank by an elimination of the test's own.
int Hodnost(Matica m, int stlpcov) {
    int h = 0;
    for (int c = 0; c < stlpcov && h < static_cast<int>(m.size()); ++c) {
        std::size_t p = static_cast<std::size_t>(h);
        while (p < m.size() && m[p][static_cast<std::size_t>(c)] == 0)
            ++p;
        if (p == m.size()) continue;
        std::swap(m[p], m[static_cast<std::size_t>(h)]);
        for (std::size_t r = static_cast<std::size_t>(h) + 1; r < m.size(); ++r) {
            const Q t = m[r][static_cast<std::size_t>(c)] / m[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)];
            for (std::size_t k = 0; k < m[r].size(); ++k)
                m[r][k] -= t * m[static_cast<std::size_t>(h)][k];
        }
        ++h;
    }
    return h;
}

struct Sustava {
    std::vector<std::vector<std::string>> Texty;
    Matica Hodnoty;
};

// Rows made from a few random rows so that the rank is often deficient; the
// right-hand side of one row now and then changed, so that some are inconsistent.
Sustava Nahodna(std::mt19937& g, int R, int S, int modul) {
    std::uniform_int_distribution<int> cele(modul ? 0 : -9, modul ? modul - 1 : 9);
    const int zaklad = 1 + static_cast<int>(g() % static_cast<unsigned>(R));
    std::vector<std::vector<int>> baza(static_cast<std::size_t>(zaklad), std::vector<int>(static_cast<std::size_t>(S)));
    for (auto& riadok : baza)
        for (auto& x : riadok)
            x = cele(g);
    Sustava s;
    for (int r = 0; r < R; ++r) {
        std::vector<long> riadok(static_cast<std::size_t>(S), 0);
        for (const auto& b : baza) {
            const long k = static_cast<long>(g() % 3) - 1;
            for (int c = 0; c < S; ++c)
                riadok[static_cast<std::size_t>(c)] += k * b[static_cast<std::size_t>(c)];
        }
        if (g() % 5 == 0) riadok.back() += 1;
        s.Texty.emplace_back();
        s.Hodnoty.emplace_back();
        for (int c = 0; c < S; ++c) {
            long x = riadok[static_cast<std::size_t>(c)];
            if (modul) x = ((x % modul) + modul) % modul;
            // A tenth of the values typed with a decimal part.
            const bool desatinne = !modul && g() % 10 == 0;
            const std::string text = desatinne ? std::to_string(x) + ",5" : std::to_string(x);
            s.Texty.back().push_back(text);
            s.Hodnoty.back().push_back(*PresnaHodnota(text, U','));
        }
    }
    return s;
}

Q Hodnota(const std::string& text) { return Q(text); }

class Riesenie : public ::testing::TestWithParam<int> {
protected:
    TTichaPlatforma Platforma;
    TAplikacia App{Platforma};
};

TEST_P(Riesenie, VyhovujeSustaveAPocitaParametre) {
    const int modul = GetParam();
    auto& f = App.Form1;
    f.Postup.Zapnuty = true;
    if (modul) {
        f.CheckBox1.Checked = true;
        f.UpDown4.Position = modul;
    }
    std::mt19937 g(static_cast<unsigned>(2024 + modul));
    int riesitelnych = 0, nekonecne = 0, ziadne = 0;
    for (int i = 0; i < 400; ++i) {
        const int R = 1 + static_cast<int>(g() % 7), S = 2 + static_cast<int>(g() % 7);
        const Sustava s = Nahodna(g, R, S, modul);
        testy::NastavMaticu(f, s.Texty);
        if (g() % 2)
            f.BtnJEMClick();
        else
            f.BtnGEMClick();
        const TPostup& p = f.PostupLogu();
        ASSERT_TRUE(p.Zaver) << "system " << i;
        const TZaverPostupu& z = *p.Zaver;
        const int n = S - 1;
        ASSERT_EQ(z.Neznamych, n);
        Matica koeficienty = s.Hodnoty;
        for (auto& riadok : koeficienty)
            riadok.pop_back();
        if (!modul) {
            EXPECT_EQ(z.Hodnost, Hodnost(koeficienty, n)) << "system " << i;
            EXPECT_EQ(z.HodnostRozsirenej, Hodnost(s.Hodnoty, S)) << "system " << i;
        }
        const bool riesitelna = z.Hodnost == z.HodnostRozsirenej;
        ASSERT_EQ(z.Riesenie == TDruhRiesenia::Ziadne, !riesitelna) << "system " << i;
        if (!riesitelna) {
            ++ziadne;
            ASSERT_GE(z.Spor, 1);
            continue;
        }
        ++riesitelnych;
        ASSERT_EQ(static_cast<int>(z.Volne.size()), n - z.Hodnost);
        ASSERT_EQ(z.Baza.size(), z.Volne.size());
        if (!z.Volne.empty()) ++nekonecne;
        // A x = b for the particular solution, A v = 0 for every basis vector,
        // exactly or modulo p.
        const auto zvysok = [&](Q x) {
            if (!modul) return x;
            mpz_class m = x.get_num() % modul;
            if (m < 0) m += modul;
            return Q(m);
        };
        for (std::size_t r = 0; r < s.Hodnoty.size(); ++r) {
            Q lava = 0;
            for (int c = 0; c < n; ++c)
                lava +=
                    s.Hodnoty[r][static_cast<std::size_t>(c)] * Hodnota(z.Partikularne[static_cast<std::size_t>(c)]);
            EXPECT_EQ(zvysok(lava - s.Hodnoty[r][static_cast<std::size_t>(n)]), 0)
                << "system " << i << ", row " << r + 1;
            for (const auto& v : z.Baza) {
                Q a = 0;
                for (int c = 0; c < n; ++c)
                    a += s.Hodnoty[r][static_cast<std::size_t>(c)] * Hodnota(v[static_cast<std::size_t>(c)]);
                EXPECT_EQ(zvysok(a), 0) << "system " << i << ", row " << r + 1;
            }
        }
    }
    // The cases of every kind came up.
    EXPECT_GT(riesitelnych, 50);
    EXPECT_GT(nekonecne, 20);
    EXPECT_GT(ziadne, 20);
}

INSTANTIATE_TEST_SUITE_P(Realne_a_Zvysky, Riesenie, ::testing::Values(0, 2, 7, 97));

// The program's rounded JEM of this 7 x 8 matrix leaves a rounding residue
// that its exact run does not have; both end with ranks 7 and 7, one
// solution. What the conclusion says of the rounded run must follow from
// the ranks it names, as the theorem it quotes says.
TEST(RiesenieZaokruhlene, VetaOZaokruhlenomVypocteSediSHodnostami) {
    TTichaPlatforma platforma;
    TAplikacia app{platforma};
    auto& f = app.Form1;
    f.Postup.Zapnuty = true;
    std::vector<std::vector<std::string>> texty(7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            texty[static_cast<std::size_t>(r)].push_back(std::to_string((r * 5 + c * 3) % 11 - 5) +
                                                         (c % 3 == 0 ? ",5" : ""));
    testy::NastavMaticu(f, texty);
    f.BtnJEMClick();
    const TPostup& p = f.PostupLogu();
    ASSERT_TRUE(p.Zaver);
    EXPECT_EQ(p.Zaver->Riesenie, TDruhRiesenia::Jedine);
    EXPECT_EQ(p.Zaver->Hodnost, 7);
    for (const std::string& riadok : p.Zaver->Riadky)
        EXPECT_EQ(riadok.find("Zaokrúhlený výpočet programu končí s hodnosťami 7 a 7"), std::string::npos) << riadok;
}

} // namespace
} // namespace zorvik
