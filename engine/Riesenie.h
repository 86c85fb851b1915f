// The solution of a system of linear equations read off its augmented matrix
// in reduced row echelon form (TUprava::RedukovanyTvar over the coefficient
// columns): the ranks, and by the Frobenius theorem none, one or infinitely
// many solutions, the latter as a particular solution and one basis vector
// per free unknown. Over any arithmetic of the engine.
#pragma once

#include <vector>

#include "engine/Aritmetiky.h"
#include "zaklad/Matica.h"

namespace zorvik {

enum class TDruhRiesenia { Ziadne, Jedine, Nekonecne };

template <class P> struct TRiesenieT {
    TDruhRiesenia Druh = TDruhRiesenia::Ziadne;
    int Hodnost = 0;           // of the coefficient matrix
    int HodnostRozsirenej = 0; // of the augmented matrix
    int Neznamych = 0;         // n, the columns but the last
    std::vector<int> Volne;    // the unknowns taken as parameters, 1-based, in order
    // With every parameter 0; empty when there is no solution.
    std::vector<P> Partikularne;
    // Per parameter, in the order of Volne: x = Partikularne + sum t_i Baza[i].
    std::vector<std::vector<P>> Baza;
    int Spor = 0; // no solution: the first row that reads 0 = c, 1-based
};

// A (riadkov x stlpcov, the last column the right-hand side) must be in
// reduced row echelon form over its first stlpcov - 1 columns.
template <class Ar>
TRiesenieT<typename Ar::Prvok> RiesenieSustavy(const TMaticaT<typename Ar::Prvok>& A, int riadkov, int stlpcov,
                                               Ar& ar) {
    using P = typename Ar::Prvok;
    TRiesenieT<P> v;
    const int n = stlpcov - 1;
    v.Neznamych = n;
    std::vector<int> pivot(static_cast<std::size_t>(riadkov + 1), 0); // the pivot column of each row
    std::vector<bool> viazana(static_cast<std::size_t>(n + 1), false);
    for (int r = 1; r <= riadkov; ++r) {
        for (int c = 1; c <= n && !pivot[static_cast<std::size_t>(r)]; ++c)
            if (!ar.Nula(A(r, c), {TOtazka::PivotNula, r, c})) pivot[static_cast<std::size_t>(r)] = c;
        if (pivot[static_cast<std::size_t>(r)]) {
            ++v.Hodnost;
            viazana[static_cast<std::size_t>(pivot[static_cast<std::size_t>(r)])] = true;
        } else if (!v.Spor && !ar.Nula(A(r, stlpcov), {TOtazka::PivotNula, r, stlpcov})) {
            v.Spor = r;
        }
    }
    v.HodnostRozsirenej = v.Hodnost + (v.Spor ? 1 : 0);
    if (v.Spor) return v;
    for (int c = 1; c <= n; ++c)
        if (!viazana[static_cast<std::size_t>(c)]) v.Volne.push_back(c);
    // By the ranks, as the theorem says. Over the program's reals a rounding
    // residue can leave a second row whose first non-zero entry stands in a
    // pivot's column, so the free columns alone would call a system of full
    // rank undetermined.
    v.Druh = v.Hodnost == n ? TDruhRiesenia::Jedine : TDruhRiesenia::Nekonecne;
    v.Partikularne.assign(static_cast<std::size_t>(n), P{});
    for (int r = 1; r <= riadkov; ++r)
        if (const int c = pivot[static_cast<std::size_t>(r)])
            v.Partikularne[static_cast<std::size_t>(c - 1)] = A(r, stlpcov);
    for (const int f : v.Volne) {
        std::vector<P> b(static_cast<std::size_t>(n), P{});
        b[static_cast<std::size_t>(f - 1)] = Ar::Jedna();
        // A pivot unknown moves against the free one: x_c = ... - A(r, f) t.
        for (int r = 1; r <= riadkov; ++r)
            if (const int c = pivot[static_cast<std::size_t>(r)])
                b[static_cast<std::size_t>(c - 1)] = ar.Nasobok(A(r, f), Ar::Jedna());
        v.Baza.push_back(std::move(b));
    }
    return v;
}

} // namespace zorvik
