// "A + k", "A - k", "A x k", "A / k": one constant applied to every element.
#include <cmath>
#include <string>

#include "calculator/Texty.h"
#include "workspace/Form1.h"
#include "workspace/Texty.h"

namespace zorvik {

namespace {

namespace T = TextyKalkulacky;

enum Operacia { Pricitanie = 1, Odcitanie = 2, Nasobenie = 3, Delenie = 4 };

// The smallest i >= 1 with i * k = 1 (mod p). k is a non-zero residue and p a
// prime here, so the search ends at p - 1 at the latest.
int InverznyPrvok(int p, int k) {
    int i = 1;
    while (i < p - 1 && (i * k) % p != 1)
        ++i;
    return i;
}

} // namespace

void TForm1::Button6Click(const TKey& Sender) {
    Udalost([&] {
        const int operacia = Sender.Tag;
        if (operacia < Pricitanie || operacia > Delenie) return;

        ListBox1.Clear();
        // The constant is looked at before the grid, so an empty k is reported
        // even when the grid is incomplete.
        if (EditKonst.Text.empty()) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, T::NezadanaKonstanta);
            DajFokus("EditKonst");
            return;
        }
        if (!NacitajMaticu(Matica, true)) return;
        // From here on the read matrix is the undo copy and a pending operation
        // is gone, even when k is refused below.
        CakajucaOperacia = 0;
        UlozZalohu(Matica);

        const std::optional<double> prevod = PrevodNaCislo(EditKonst.Text);
        if (!prevod) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, T::NespravnaKonstanta);
            DajFokus("EditKonst");
            return;
        }
        const double k = *prevod;
        const int p = Modul();
        const bool zvysky = Zvysky();
        if (zvysky && !PatriDoModulo(p, k)) {
            Sprava(Ikona::Warning, Texty::ChybaVstupu, T::KonstantaNepatriDoModulo);
            DajFokus("EditKonst");
            return;
        }
        // Exact test: -0 is refused with 0, any non-zero k however small passes.
        if (operacia == Delenie && k == 0) {
            Sprava(Ikona::Warning, T::DelenieNulouNadpis, T::DelenieNulou);
            return;
        }

        Log(std::string(T::NadpisKonstanta[operacia - 1]));
        Log(std::string(Texty::Ciara));

        Extended nasobitel = 0; // the inverse element of a residue division
        if (zvysky && operacia == Odcitanie) {
            Log(std::string(T::OdcitanieNedefinovane));
            Log(std::string(T::NadPolomZvyskov));
            Log("");
            Log(std::string(T::DoplnokKonstanty1));
            Log(std::string(T::DoplnokKonstanty2));
            Log(std::string(T::DoplnokZaciatok) + std::to_string(std::lround(p - k)) + std::string(T::ZatvorkaKoniec));
            Log(std::string(Texty::Ciara));
        } else if (zvysky && operacia == Delenie) {
            const int i = InverznyPrvok(p, static_cast<int>(k));
            nasobitel = i;
            Log(std::string(T::DelenieNedefinovane));
            Log(std::string(T::NadPolomZvyskov));
            Log("");
            Log(std::string(T::InverznyPrvok1));
            Log(std::string(T::InverznyPrvok2));
            Log(std::string(T::InverznyZaciatok) + std::to_string(i) + std::string(T::ZatvorkaKoniec));
            Log(std::string(Texty::Ciara));
        }

        // Computed aside and committed whole, so that a fault leaves Matica as read.
        TMatica vysledok = Matica;
        const Extended kk = k;
        for (int r = 1; r <= PocetRiadkov; ++r) {
            for (int c = 1; c <= PocetStlpcov; ++c) {
                const Extended a = Matica(r, c);
                switch (operacia) {
                case Pricitanie:
                    vysledok(r, c) = Uloz(a + kk);
                    break;
                case Odcitanie:
                    vysledok(r, c) = Uloz(a - kk);
                    break;
                case Nasobenie:
                    vysledok(r, c) = Uloz(a * kk);
                    break;
                default:
                    vysledok(r, c) = zvysky ? Uloz(nasobitel * a) : Uloz(a / kk);
                    break;
                }
            }
        }
        Matica = vysledok;
        VypisMaticu(Matica);
    });
}

} // namespace zorvik
