// Gaussian elimination of an augmented matrix, its row simplification and the
// separator lines drawn over the grid afterwards.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Texty.h"
#include "workspace/Form1.h"

namespace zorvik {

namespace T = TextyMotora;

namespace {

constexpr int PocetKrokovDelitela = 10000;
constexpr Extended Mierka = 10000; // four decimal places
// 2^63: a scaled magnitude from here on has no signed 64-bit integer.
constexpr Extended HranicaInt64 = 9223372036854775808.0L;

} // namespace

bool TForm1::ZmenVeduciPrvokGEM(TMatica& A, int a, int b) {
    if (std::fabs(A(a, b)) == 1) return true;
    for (int r = a + 1; r <= PocetRiadkov; ++r)
        if (std::fabs(A(r, b)) == 1) {
            PrehodRiadky(A, r, a);
            return true;
        }
    if (A(a, b) == 0)
        for (int r = a + 1; r <= PocetRiadkov; ++r)
            if (A(r, b) != 0) {
                PrehodRiadky(A, r, a);
                return true;
            }
    return A(a, b) != 0;
}

double TForm1::NajdiDelitela(double x, double y) {
    if (x == 0) return y;
    if (y == 0) return x;
    const Extended sx = std::fabs(static_cast<Extended>(x)) * Mierka;
    const Extended sy = std::fabs(static_cast<Extended>(y)) * Mierka;
    // Beyond the integer range there is no common divisor to find: answer 1,
    // which leaves the row as it is.
    if (sx >= HranicaInt64 || sy >= HranicaInt64) return 1;
    std::int64_t X = std::llrint(sx); // to nearest, ties to even
    std::int64_t Y = std::llrint(sy);
    if (X == Y) return static_cast<double>(static_cast<Extended>(X) / Mierka);
    // Subtracting zero never ends; the search gives up after its 10000 steps.
    if (X == 0 || Y == 0) return 1;
    // Euclid by subtraction, counted one subtraction at a time but taken a run
    // at a time: while one side stays larger, q subtractions happen in a row.
    std::int64_t odcitani = 0;
    for (;;) {
        std::int64_t& vacsi = X > Y ? X : Y;
        const std::int64_t mensi = X > Y ? Y : X;
        const std::int64_t q = vacsi / mensi;
        const std::int64_t zvysok = vacsi % mensi;
        // With no remainder the run stops one short, when both sides are equal.
        const std::int64_t beh = zvysok == 0 ? q - 1 : q;
        if (odcitani + beh >= PocetKrokovDelitela) return 1;
        odcitani += beh;
        if (zvysok == 0) return static_cast<double>(static_cast<Extended>(mensi) / Mierka);
        vacsi = zvysok;
    }
}

void TForm1::ZjednodusRiadky(TMatica& A, int n) {
    if (RozsirenaMatica || Zvysky()) return;
    for (int i = 1; i <= PocetRiadkov; ++i) {
        double d;
        if (n >= 2) {
            d = NajdiDelitela(A(i, 1), A(i, 2));
            for (int c = 3; c <= n; ++c)
                d = NajdiDelitela(d, A(i, c));
        } else {
            d = A(i, 1);
        }
        if (d == 1 || d == 0) continue;
        for (int c = 1; c <= n; ++c)
            A(i, c) = Uloz(static_cast<Extended>(A(i, c)) / d);
        Log({});
        Log(T::VetaRiadok(i, T::SomPredelil, ReToStr(d, 5)));
    }
}

int TForm1::HodnostNerozsirenej(const TMatica& A) const {
    int h = 0;
    for (int i = 1; i <= PocetRiadkov; ++i) {
        // A sum of magnitudes is zero only when every term is; an overflow to
        // infinity still counts the row, so the count itself never faults.
        double sucet = 0;
        for (int c = 1; c <= PocetStlpcov - 1; ++c)
            sucet += std::fabs(A(i, c));
        if (sucet != 0) ++h;
    }
    return h;
}

void TForm1::GEM(TMatica& A) {
    ZjednodusRiadky(A, PocetStlpcov);
    // The widened matrix of the inverse is eliminated over its left half only,
    // though every row addition runs across the whole width.
    const int b = RozsirenaMatica ? PocetStlpcov / 2 : PocetStlpcov;
    const bool zvysky = Zvysky();
    const int p = Modul();
    for (int i = 1; i <= b - 1; ++i) {
        if (!zvysky) ZjednodusRiadky(A, PocetStlpcov);
        Log({});
        if (i >= PocetRiadkov || !ZmenVeduciPrvokGEM(A, i, i)) continue;
        for (int j = i + 1; j <= PocetRiadkov; ++j) {
            if (zvysky) {
                const int t = NajdiNasobok(p, A(i, i), A(j, i));
                if (t == 0) continue;
                for (int c = i; c <= PocetStlpcov; ++c)
                    A(j, c) = Zmoduluj(p, Uloz(static_cast<Extended>(A(i, c)) * t + A(j, c)));
                Log(T::VetaPripocital(j, ReToStr(t, 3), i));
            } else {
                const double t = Uloz(-(static_cast<Extended>(A(j, i)) / A(i, i)));
                if (t == 0) continue;
                // Rounded once per entry; the exact zero tests downstream rely on it.
                for (int c = i; c <= PocetStlpcov; ++c)
                    A(j, c) = Uloz(static_cast<Extended>(A(i, c)) * t + A(j, c));
                Log(T::VetaPripocital(j, ReToStr(t, 3), i));
            }
        }
    }
}

void TForm1::NakresliCiary() {
    constexpr int W = TStringGrid::DefaultColWidth + 1;
    constexpr int H = TStringGrid::DefaultRowHeight + 1;
    // The window repaints every cell just written, which wipes lines drawn
    // earlier also where a text came out the same; the model keeps lines until
    // a text or the shape changes, so a change of shape there and back stands
    // in for that repaint.
    if (!StringGrid1.Lines().empty()) {
        const int stlpce = StringGrid1.ColCount();
        StringGrid1.SetColCount(stlpce + 1);
        StringGrid1.SetColCount(stlpce);
    }
    const int x = (PocetStlpcov - 1) * W;
    StringGrid1.DrawLine({x, 0, x, PocetRiadkov * H});
    const int r = HodnostNerozsirenej(Matica);
    if (r < PocetStlpcov - 1 && r < PocetRiadkov) {
        StringGrid1.DrawLine({1, r * H, r * W, r * H});
        StringGrid1.DrawLine({r * W, r * H, r * W, 0});
    }
}

void TForm1::BtnGEMClick() {
    Udalost([&] {
        if (!ZacniOperaciu()) return;
        Log(std::string(T::NadpisGEM));
        Log(std::string(Texty::Ciara));
        GEM(Matica);
        VypisMaticu(Matica);
        // Let the grid show its new texts before anything is drawn over them.
        Platforma.ProcessMessages();
        NakresliCiary();
    });
}

} // namespace zorvik
