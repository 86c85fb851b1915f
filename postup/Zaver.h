// The conclusion of an operation in words and formulas: the solution of a
// system by the Frobenius theorem, whether an inverse exists, the determinant;
// where the program's rounded run concludes otherwise, that too.
#pragma once

#include <optional>
#include <string>

#include "engine/Riesenie.h"
#include "postup/Postup.h"

namespace zorvik {

// A solution with its values written as texts.
using TRiesenieTexty = TRiesenieT<std::string>;

template <class P, class F> TRiesenieTexty TextyRiesenia(const TRiesenieT<P>& r, F text) {
    TRiesenieTexty t;
    t.Druh = r.Druh;
    t.Hodnost = r.Hodnost;
    t.HodnostRozsirenej = r.HodnostRozsirenej;
    t.Neznamych = r.Neznamych;
    t.Volne = r.Volne;
    t.Spor = r.Spor;
    for (const auto& x : r.Partikularne)
        t.Partikularne.push_back(text(x));
    for (const auto& v : r.Baza) {
        t.Baza.emplace_back();
        for (const auto& x : v)
            t.Baza.back().push_back(text(x));
    }
    return t;
}

// modul: p in residue mode, 0 for the reals. pravaStrana: the right-hand side
// of the contradicting row, if there is one. zaokruhlene: the rounded run's
// solution, named where it differs.
TZaverPostupu ZaverSustavy(const TRiesenieTexty& r, int modul, const std::string& pravaStrana,
                           const std::optional<TRiesenieTexty>& zaokruhlene = std::nullopt);
// The conclusion of the system A (riadkov x stlpcov, the last column the
// right-hand side) in reduced row echelon form over its coefficient columns,
// its values written by text.
template <class Ar, class F>
TZaverPostupu ZaverSustavyMatice(const TMaticaT<typename Ar::Prvok>& A, int riadkov, int stlpcov, Ar ar, int modul,
                                 F text, const std::optional<TRiesenieTexty>& zaokruhlene = std::nullopt) {
    const auto r = RiesenieSustavy(A, riadkov, stlpcov, ar);
    return ZaverSustavy(TextyRiesenia(r, text), modul, r.Spor ? text(A(r.Spor, stlpcov)) : std::string(), zaokruhlene);
}
// n: the degree; zaokruhleneExistuje: what the rounded run found.
TZaverPostupu ZaverInverznej(int n, int hodnost, std::optional<bool> zaokruhleneExistuje = std::nullopt);
// The exact determinant. Where the rounded one disagrees on whether it is 0:
// zaokruhleneNula, the rounded one is 0 and the exact one is not;
// zaokruhleneNenulovy, the rounded one's text where the exact one is 0.
TZaverPostupu ZaverDeterminantu(const std::string& presne, bool zaokruhleneNula,
                                const std::optional<std::string>& zaokruhleneNenulovy);

} // namespace zorvik
