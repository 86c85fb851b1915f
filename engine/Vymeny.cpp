// Row and column exchanges and the pivot choice of the triangular form.
#include <cmath>
#include <utility>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

void TForm1::PrehodRiadky(TMatica& A, int r1, int r2) {
    for (int j = 1; j <= PocetStlpcov; ++j)
        std::swap(A(r1, j), A(r2, j));
    ZnamienkoDet = -ZnamienkoDet;
    Log(T::VetaVymena(T::PrehodilRiadky, r1, r2));
    Log({});
}

void TForm1::PrehodStlpce(TMatica& A, int c1, int c2) {
    for (int i = 1; i <= PocetRiadkov; ++i)
        std::swap(A(i, c1), A(i, c2));
    ZnamienkoDet = -ZnamienkoDet;
    Log(T::VetaVymena(T::PrehodilStlpce, c1, c2));
    Log({});
}

bool TForm1::ZmenVeduciPrvok(TMatica& A, int a, int b) {
    // The row exchange goes first, then the column exchange; each tells its own sentence.
    const auto priniesNaMiesto = [&](int i, int j) {
        if (i != a) PrehodRiadky(A, i, a);
        if (j != b) PrehodStlpce(A, j, b);
    };
    if (a <= PocetRiadkov) {
        if (std::fabs(A(a, b)) == 1) return true;
        // A unit pivot anywhere in the remaining block beats any other value,
        // also one already in place: it keeps the fractions out of the log.
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (std::fabs(A(i, j)) == 1) {
                    priniesNaMiesto(i, j);
                    return true;
                }
        if (A(a, b) != 0) return true;
        for (int i = a; i <= PocetRiadkov; ++i)
            for (int j = b; j <= PocetStlpcov; ++j)
                if (A(i, j) != 0) {
                    priniesNaMiesto(i, j);
                    return true;
                }
    }
    Log(std::string(T::NiePotrebne));
    return false;
}

} // namespace zorvik
