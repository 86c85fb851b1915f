// Jordan elimination: unit pivots, then clearing above them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

namespace {

// The smallest c >= 1 whose product with the pivot leaves 1 modulo p.
int NasobitelModulo(int p, double pivot) {
    // For a residue pivot this is its inverse, which the multiplier search
    // finds as the t with t * pivot + (p - 1) = 0 modulo p.
    if (pivot >= 1 && pivot < p && pivot == std::trunc(pivot)) return TForm1::NajdiNasobok(p, pivot, p - 1);
    // Other pivots do not come out of the residue elimination; they get the
    // plain search, bounded by the 8-bit counter.
    for (int c = 1; c <= 255; ++c) {
        const Extended sucin = std::nearbyint(static_cast<Extended>(c) * pivot);
        if (std::fabs(sucin) < 9.2e18L && static_cast<std::int64_t>(sucin) % p == 1) return c;
    }
    return 1;
}

} // namespace

bool TForm1::JEM(TMatica& A) {
    const int p = Modul();
    const bool zvysky = Zvysky();
    const int m = RozsirenaMatica ? PocetRiadkov : std::min(HodnostNerozsirenej(A), PocetStlpcov - 1);

    for (int i = 1; i <= m; ++i) {
        if (A(i, i) == 0) {
            Log(std::string(Texty::Ciara));
            Log(std::string(T::NeviemUpravit));
            // The widened matrix of the inverse is never shown; its caller
            // decides what the grid gets.
            if (!RozsirenaMatica) VypisMaticu(A);
            return false;
        }
        const double c = zvysky ? NasobitelModulo(p, A(i, i)) : Uloz(1 / static_cast<Extended>(A(i, i)));
        if (c == 1) continue;
        for (int col = i; col <= PocetStlpcov; ++col) {
            A(i, col) = Uloz(static_cast<Extended>(A(i, col)) * c);
            if (zvysky) A(i, col) = Zmoduluj(p, A(i, col));
        }
        Log({});
        Log(T::VetaRiadok(i, T::SomVynasobil, ReToStr(c, 3)));
    }

    for (int k = m; k >= 2; --k) {
        Log({});
        for (int r = k - 1; r >= 1; --r) {
            // Divided by the stored pivot, which in real mode can miss 1 in the
            // last place (49 * (1/49)); residues are left unreduced here and
            // reduced when they are shown.
            const double t = Uloz(-static_cast<Extended>(A(r, k)) / A(k, k));
            if (t == 0) continue;
            for (int col = k; col <= PocetStlpcov; ++col)
                A(r, col) = Uloz(static_cast<Extended>(A(k, col)) * t + A(r, col));
            Log(T::VetaPripocital(r, ReToStr(t, 3), k));
        }
    }
    return true;
}

void TForm1::BtnJEMClick() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        Log(std::string(T::NadpisJEM));
        Log(std::string(Texty::Ciara));
        Log(std::string(T::NaTrojuholnikovu));
        GEM(Matica);
        Log({});
        Log(std::string(T::NaJednotkovu));
        JEM(Matica);
        VypisMaticu(Matica);
        Platforma.ProcessMessages();
        NakresliCiary();
    });
}

} // namespace zorvik
