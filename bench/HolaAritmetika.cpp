/*
 * Runs matrix operations directly on a TMatica in memory: elimination, determinant, inverse,
 * arithmetic with a constant and with two matrices. HolyTrojuholnik reduces to triangular form
 * with row and column exchanges, and HolyDeterminant multiplies the diagonal it leaves. HolyGEM
 * followed by HolyJEM takes a matrix to reduced form; HolaInverzna chains the two over a matrix
 * widened by the unit block. Indices start at 1, and the matrix passed in is overwritten, except
 * in HolyVysledok, which writes to R. Intermediate values are extended and rounded once per stored
 * result.
 */
#include "bench/HolaAritmetika.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "workspace/Aritmetika.h"
#include "workspace/Form1.h"

namespace zorvik::bench {

namespace {

// The stored value: the one rounding of an extended result to a double. The
// program also tests it for a fault; that test is part of what it pays for.
inline double Zaokruhli(Extended x) { return static_cast<double>(x); }

// The sign is flipped unconditionally, so r1 and r2 must differ; the callers here check that or
// start their search below row a.
void VymenRiadky(TMatica& A, int r1, int r2, int stlpce, int& znak) {
    for (int j = 1; j <= stlpce; ++j)
        std::swap(A(r1, j), A(r2, j));
    znak = -znak;
}

void VymenStlpce(TMatica& A, int c1, int c2, int riadky, int& znak) {
    for (int i = 1; i <= riadky; ++i)
        std::swap(A(i, c1), A(i, c2));
    znak = -znak;
}

// The pivot choice of the triangular form: a unit anywhere in the block first,
// then the value in place, then the first non-zero one.
bool VeduciPrvok(TMatica& A, int a, int b, int riadky, int stlpce, int& znak) {
    // With more columns than rows, k runs past the last row: a 7 x 8 matrix stops here at k = 8.
    if (a > riadky) return false;
    // A pivot found at (3, 2) for place (1, 1) first moves to (1, 2) by the row exchange, then to
    // (1, 1) by the column exchange; the two flips leave znak as it was.
    const auto naMiesto = [&](int i, int j) {
        if (i != a) VymenRiadky(A, i, a, stlpce, znak);
        if (j != b) VymenStlpce(A, j, b, riadky, znak);
    };
    if (std::fabs(A(a, b)) == 1) return true;
    for (int i = a; i <= riadky; ++i)
        for (int j = b; j <= stlpce; ++j)
            if (std::fabs(A(i, j)) == 1) {
                naMiesto(i, j);
                return true;
            }
    if (A(a, b) != 0) return true;
    for (int i = a; i <= riadky; ++i)
        for (int j = b; j <= stlpce; ++j)
            if (A(i, j) != 0) {
                naMiesto(i, j);
                return true;
            }
    // The whole remaining block is zero, so the matrix is already triangular and the caller can
    // stop.
    return false;
}

// The pivot choice of GEM: rows only.
bool VeduciPrvokGEM(TMatica& A, int a, int b, int riadky, int stlpce) {
    // GEM has no use for the sign; this local only satisfies VymenRiadky.
    int znak = 1;
    if (std::fabs(A(a, b)) == 1) return true;
    for (int r = a + 1; r <= riadky; ++r)
        if (std::fabs(A(r, b)) == 1) {
            VymenRiadky(A, r, a, stlpce, znak);
            return true;
        }
    if (A(a, b) == 0)
        for (int r = a + 1; r <= riadky; ++r)
            if (A(r, b) != 0) {
                VymenRiadky(A, r, a, stlpce, znak);
                return true;
            }
    // False means that column b is zero from row a down, so there is nothing to eliminate in it.
    return A(a, b) != 0;
}

// The rows that the last simplification left alone, with their values: the
// divisor depends on a row's values only, so a row still the same needs no
// new search (the program keeps the same record).
struct NezmeneneRiadky {
    std::array<std::array<double, MaxStlpcov>, MaxRiadkov> Hodnoty{};
    std::array<bool, MaxRiadkov> Platne{};
};

// Divides each row by the common divisor of its first n values. Records are kept by row position
// but compared by value, so a row exchange or an elimination step simply fails the comparison and
// needs no bookkeeping. Calls sharing one record must use the same n.
void ZjednodusRiadky(TMatica& A, int riadky, int n, NezmeneneRiadky& nezmenene) {
    for (int i = 1; i <= riadky; ++i) {
        const double* riadok = &A.Prvky[static_cast<std::size_t>((i - 1) * MaxStlpcov)];
        auto& ulozene = nezmenene.Hodnoty[static_cast<std::size_t>(i - 1)];
        bool& platne = nezmenene.Platne[static_cast<std::size_t>(i - 1)];
        if (platne && std::memcmp(ulozene.data(), riadok, sizeof(double) * static_cast<std::size_t>(n)) == 0) continue;
        double d;
        if (n >= 2) {
            d = TForm1::NajdiDelitela(A(i, 1), A(i, 2));
            for (int c = 3; c <= n; ++c)
                d = TForm1::NajdiDelitela(d, A(i, c));
        } else {
            d = A(i, 1);
        }
        if (d == 1 || d == 0) {
            std::memcpy(ulozene.data(), riadok, sizeof(double) * static_cast<std::size_t>(n));
            platne = true;
            continue;
        }
        // The divided row has not been searched itself, so it is not recorded; the next pass
        // searches it again.
        platne = false;
        for (int c = 1; c <= n; ++c)
            A(i, c) = Zaokruhli(static_cast<Extended>(A(i, c)) / d);
    }
}

// Counts the rows with a non-zero value left of the last column, which is taken as the right-hand
// side. The count is the rank only once the matrix has been eliminated.
int Hodnost(const TMatica& A, int riadky, int stlpce) {
    int h = 0;
    for (int i = 1; i <= riadky; ++i) {
        double sucet = 0;
        for (int c = 1; c <= stlpce - 1; ++c)
            sucet += std::fabs(A(i, c));
        if (sucet != 0) ++h;
    }
    return h;
}

} // namespace

int HolyTrojuholnik(TMatica& A, int riadky, int stlpce, Rezim rezim) {
    int znak = 1;
    const int p = rezim.p;
    for (int k = 1; k <= stlpce; ++k) {
        if (!VeduciPrvok(A, k, k, riadky, stlpce, znak)) break;
        for (int i = k + 1; i <= riadky; ++i) {
            if (rezim.Zvysky()) {
                // The t that makes t * pivot + entry divisible by p: with p = 7, pivot 3 and entry
                // 5 it is 3, since 9 + 5 = 14.
                const int t = TForm1::NajdiNasobok(p, A(k, k), A(i, k));
                for (int j = k; j <= stlpce; ++j)
                    A(i, j) = TForm1::Zmoduluj(p, Zaokruhli(static_cast<Extended>(A(k, j)) * t + A(i, j)));
            } else {
                // The multiplier is rounded to a double before it is used; keeping it extended
                // would change the stored results.
                const double m = Zaokruhli(-(static_cast<Extended>(A(i, k)) / A(k, k)));
                if (m == 0) continue;
                for (int j = k; j <= stlpce; ++j)
                    A(i, j) = Zaokruhli(static_cast<Extended>(A(k, j)) * m + A(i, j));
            }
        }
    }
    return znak;
}

double HolyDeterminant(TMatica& A, int n, Rezim rezim) {
    const int znak = HolyTrojuholnik(A, n, n, rezim);
    double d = 1.0;
    for (int i = 1; i <= n; ++i)
        d = Zaokruhli(static_cast<Extended>(d) * A(i, i));
    // Each exchange negated the determinant, and znak undoes that. The product is not reduced
    // modulo p.
    return znak * d;
}

void HolyGEM(TMatica& A, int riadky, int stlpce, bool rozsirena, Rezim rezim) {
    const bool zjednodus = !rozsirena && !rezim.Zvysky();
    NezmeneneRiadky nezmenene;
    if (zjednodus) ZjednodusRiadky(A, riadky, stlpce, nezmenene);
    // For an inverse only the left half supplies pivots: 14 columns give b = 7 and pivots 1 to 6.
    const int b = rozsirena ? stlpce / 2 : stlpce;
    const int p = rezim.p;
    for (int i = 1; i <= b - 1; ++i) {
        if (zjednodus) ZjednodusRiadky(A, riadky, stlpce, nezmenene);
        // This is a continue, not a break, because the row simplification above must still run for
        // the remaining columns.
        if (i >= riadky || !VeduciPrvokGEM(A, i, i, riadky, stlpce)) continue;
        for (int j = i + 1; j <= riadky; ++j) {
            if (rezim.Zvysky()) {
                const int t = TForm1::NajdiNasobok(p, A(i, i), A(j, i));
                if (t == 0) continue;
                for (int c = i; c <= stlpce; ++c)
                    A(j, c) = TForm1::Zmoduluj(p, Zaokruhli(static_cast<Extended>(A(i, c)) * t + A(j, c)));
            } else {
                const double t = Zaokruhli(-(static_cast<Extended>(A(j, i)) / A(i, i)));
                if (t == 0) continue;
                for (int c = i; c <= stlpce; ++c)
                    A(j, c) = Zaokruhli(static_cast<Extended>(A(i, c)) * t + A(j, c));
            }
        }
    }
}

// Expects the result of HolyGEM. It scales the pivots to 1, then clears above them. On a zero
// pivot it returns false with the earlier rows already scaled.
bool HolyJEM(TMatica& A, int riadky, int stlpce, bool rozsirena, Rezim rezim) {
    const int p = rezim.p;
    const int m = rozsirena ? riadky : std::min(Hodnost(A, riadky, stlpce), stlpce - 1);
    for (int i = 1; i <= m; ++i) {
        if (A(i, i) == 0) return false;
        // For a residue pivot the multiplier is its inverse: the t with
        // t * pivot + (p - 1) = 0 modulo p, as the program finds it.
        const double c =
            rezim.Zvysky() ? TForm1::NajdiNasobok(p, A(i, i), p - 1) : Zaokruhli(1 / static_cast<Extended>(A(i, i)));
        if (c == 1) continue;
        for (int col = i; col <= stlpce; ++col) {
            A(i, col) = Zaokruhli(static_cast<Extended>(A(i, col)) * c);
            if (rezim.Zvysky()) A(i, col) = TForm1::Zmoduluj(p, A(i, col));
        }
    }
    // Going from the last pivot up, row k is already clear in the later pivot columns, so adding
    // it does not refill them.
    for (int k = m; k >= 2; --k)
        for (int r = k - 1; r >= 1; --r) {
            const double t = Zaokruhli(-static_cast<Extended>(A(r, k)) / A(k, k));
            if (t == 0) continue;
            for (int col = k; col <= stlpce; ++col)
                A(r, col) = Zaokruhli(static_cast<Extended>(A(k, col)) * t + A(r, col));
        }
    return true;
}

bool HolaInverzna(TMatica& A, int n, Rezim rezim) {
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            A(r, n + c) = r == c ? 1.0 : 0.0;
    HolyGEM(A, n, 2 * n, true, rezim);
    // Passing n + 1 makes Hodnost look at columns 1 to n, the left block; a zero row there means
    // that no inverse exists.
    if (Hodnost(A, n, n + 1) != n) return false;
    return HolyJEM(A, n, 2 * n, true, rezim);
}

void HolaKonstanta(TMatica& A, int riadky, int stlpce, int tag, double k, Rezim rezim) {
    Extended nasobitel = 0;
    if (rezim.Zvysky() && tag == 4) {
        // The inverse element, found by the same search as the program's.
        int i = 1;
        // With p = 7 and k = 3 the search stops at 5, since 15 % 7 = 1. The last candidate, p - 1,
        // needs no test: it is its own inverse.
        while (i < rezim.p - 1 && (i * static_cast<int>(k)) % rezim.p != 1)
            ++i;
        nasobitel = i;
    }
    const Extended kk = k;
    for (int r = 1; r <= riadky; ++r)
        for (int c = 1; c <= stlpce; ++c) {
            const Extended a = A(r, c);
            switch (tag) {
            case 1:
                A(r, c) = Zaokruhli(a + kk);
                break;
            case 2:
                A(r, c) = Zaokruhli(a - kk);
                break;
            case 3:
                A(r, c) = Zaokruhli(a * kk);
                break;
            default:
                A(r, c) = rezim.Zvysky() ? Zaokruhli(nasobitel * a) : Zaokruhli(a / kk);
                break;
            }
        }
}

void HolyVysledok(const TMatica& A, const TMatica& B, TMatica& R, int riadky, int n, int stlpce, int tag) {
    for (int i = 1; i <= riadky; ++i)
        for (int j = 1; j <= stlpce; ++j) {
            if (tag == 1) {
                R(i, j) = Zaokruhli(static_cast<Extended>(A(i, j)) + static_cast<Extended>(B(i, j)));
            } else if (tag == 2) {
                R(i, j) = Zaokruhli(static_cast<Extended>(A(i, j)) - static_cast<Extended>(B(i, j)));
            } else {
                // The sum is rounded after every term, so the order of k affects the result. R
                // must not be A or B for a product, since their elements are still read after R is
                // written.
                double s = 0;
                for (int k = 1; k <= n; ++k)
                    s = Zaokruhli(static_cast<Extended>(s) +
                                  static_cast<Extended>(A(i, k)) * static_cast<Extended>(B(k, j)));
                R(i, j) = s;
            }
        }
}

} // namespace zorvik::bench
