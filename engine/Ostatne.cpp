// The operations without elimination: the transpose, the operations with a
// constant k, the operations between two matrices and the tool window's
// single row and column operations.
#include <utility>

#include "engine/Uprava.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Modulo.h"

namespace zorvik {

void TUprava::Transponuj(const TMatica& Z) {
    for (int i = 1; i <= PocetRiadkov; ++i)
        for (int j = 1; j <= PocetStlpcov; ++j)
            A(j, i) = Z(i, j);
    std::swap(PocetRiadkov, PocetStlpcov);
    TKrok krok = Novy(TDruhKroku::Transponovanie);
    krok.Zdroj = &Z;
    Povedz(krok);
}

void TUprava::SKonstantou(TOperacia op, double k) {
    const bool delenieZvyskov = Mod.Zvysky && op == TOperacia::DelenieKonstantou;
    const int inverzny = delenieZvyskov ? InverznyPrvok(Mod.Modul, static_cast<int>(k)) : 0;
    const Extended nasobitel = inverzny;
    // Computed aside and committed whole, so that a fault leaves A as it was.
    TMatica vysledok = A;
    const Extended kk = k;
    for (int r = 1; r <= PocetRiadkov; ++r) {
        for (int c = 1; c <= PocetStlpcov; ++c) {
            const Extended a = A(r, c);
            switch (op) {
            case TOperacia::PricitanieKonstanty:
                vysledok(r, c) = Uloz(a + kk);
                break;
            case TOperacia::OdcitanieKonstanty:
                vysledok(r, c) = Uloz(a - kk);
                break;
            case TOperacia::NasobenieKonstantou:
                vysledok(r, c) = Uloz(a * kk);
                break;
            default:
                vysledok(r, c) = delenieZvyskov ? Uloz(nasobitel * a) : Uloz(a / kk);
                break;
            }
        }
    }
    A = vysledok;
    TKrok krok = Novy(TDruhKroku::Konstanta);
    krok.Operacia = op;
    krok.Konstanta = k;
    krok.InverznyPrvok = inverzny;
    Povedz(krok);
}

void TUprava::DveMatice(TOperacia op, const TMatica& X, const TMatica& Y, int n) {
    for (int i = 1; i <= PocetRiadkov; ++i) {
        for (int j = 1; j <= PocetStlpcov; ++j) {
            if (op == TOperacia::Sucet) {
                A(i, j) = Uloz(static_cast<Extended>(X(i, j)) + static_cast<Extended>(Y(i, j)));
            } else if (op == TOperacia::Rozdiel) {
                A(i, j) = Uloz(static_cast<Extended>(X(i, j)) - static_cast<Extended>(Y(i, j)));
            } else {
                // The running sum is a double: each product and addition is
                // formed in extended precision and the sum rounded after
                // every addition, not once at the end.
                double s = 0;
                for (int k = 1; k <= n; ++k)
                    s = Uloz(static_cast<Extended>(s) +
                             static_cast<Extended>(X(i, k)) * static_cast<Extended>(Y(k, j)));
                A(i, j) = s;
            }
        }
    }
    TKrok krok = Novy(TDruhKroku::DveMatice);
    krok.Operacia = op;
    krok.Cislo = n;
    krok.Zdroj = &X;
    krok.Zdroj2 = &Y;
    Povedz(krok);
}

void TUprava::VynasobRiadok(int r, double x) {
    const Extended X = x;
    for (int c = 1; c <= PocetStlpcov; ++c)
        A(r, c) = Uloz(static_cast<Extended>(A(r, c)) * X);
    TKrok krok = Novy(TDruhKroku::NasobenieRiadku);
    krok.Riadok = r;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

void TUprava::PripocitajNasobokRiadku(int ciel, double x, int zdroj) {
    PridajNasobok(ciel, x, zdroj, 1, false);
    TKrok krok = Novy(TDruhKroku::PripocitanieRiadku);
    krok.Riadok = ciel;
    krok.Riadok2 = zdroj;
    krok.OdStlpca = 1;
    krok.DoStlpca = PocetStlpcov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

void TUprava::VynasobStlpec(int s, double x) {
    const Extended X = x;
    for (int r = 1; r <= PocetRiadkov; ++r)
        A(r, s) = Uloz(static_cast<Extended>(A(r, s)) * X);
    TKrok krok = Novy(TDruhKroku::NasobenieStlpca);
    krok.Stlpec = s;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

void TUprava::PripocitajNasobokStlpca(int ciel, double x, int zdroj) {
    const Extended X = x;
    for (int r = 1; r <= PocetRiadkov; ++r)
        A(r, ciel) = Uloz(static_cast<Extended>(A(r, zdroj)) * X + static_cast<Extended>(A(r, ciel)));
    TKrok krok = Novy(TDruhKroku::PripocitanieStlpca);
    krok.Stlpec = ciel;
    krok.Stlpec2 = zdroj;
    krok.OdRiadku = 1;
    krok.DoRiadku = PocetRiadkov;
    krok.Nasobitel = x;
    krok.Elementarna = true;
    Povedz(krok);
}

} // namespace zorvik
