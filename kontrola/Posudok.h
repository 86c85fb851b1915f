// The check of one step of the student's own work: the matrix before it and
// the matrix the student wrote, exactly (rationals, or residues modulo p held
// as whole rationals). A step is right when it is one elementary row operation
// or one elimination step (then it is named), or when the two matrices are row
// equivalent (the same reduced row echelon form, by the engine's routine);
// otherwise, and also where a row misses what it most likely meant by a few
// entries, it is wrong, and what the student most likely meant is found row
// by row: the combination of the row itself and one other previous row that
// explains most of its entries.
#pragma once

#include <utility>
#include <vector>

#include "zaklad/Matica.h"
#include "zaklad/Zlomok.h"

namespace zorvik {

using TMaticaZlomkov = TMaticaT<TZlomok>;

// One elementary row operation, as the student did it.
struct TUpravaStudenta {
    enum class TDruh { Vymena, Nasobenie, Pripocitanie };
    TDruh Druh = TDruh::Vymena;
    int Riadok = 0;  // the row changed (an exchange: the first of its two)
    int Riadok2 = 0; // an exchange: the other row; an addition: the row whose multiple was added
    TZlomok Cislo;   // the factor of a multiplication, the multiple of an addition

    friend bool operator==(const TUpravaStudenta&, const TUpravaStudenta&) = default;
};

// What a row of the student's matrix most likely was meant to be:
// A x row Riadok + B x row Zdroj of the previous matrix.
struct TZamer {
    enum class TDruh {
        Nezmeneny,    // the row as it was (A = 1, B = 0)
        Kopia,        // row Zdroj (A = 0, B = 1): half of an exchange
        Pripocitanie, // the row plus B times row Zdroj (A = 1)
        Nasobenie,    // the row times A (B = 0)
        NasobokIneho, // B times row Zdroj (A = 0)
        Kombinacia,   // A times the row plus B times row Zdroj
        Nula,         // zero (A = B = 0): the row multiplied by 0
    };
    TDruh Druh = TDruh::Nezmeneny;
    int Riadok = 0;
    int Zdroj = 0; // 0 where no other row takes part
    TZlomok A, B;
    int Chyb = 0; // the entries it does not explain
};

struct TChybnyPrvok {
    int Riadok = 0, Stlpec = 0;
    TZlomok Spravne;  // what the step most likely meant gives
    TZlomok Zapisane; // what the student wrote

    friend bool operator==(const TChybnyPrvok&, const TChybnyPrvok&) = default;
};

// A wrong row, and why.
struct TChybaRiadku {
    enum class TDruh {
        Preklep,           // a few entries miss what Zamer gives; they are in TPosudokKroku::Chybne
        Nula,              // multiplied by 0
        NahradenyRiadkom,  // replaced by another row, which was not exchanged with it
        NahradenyNasobkom, // replaced by a multiple of another row
        ZmenenyZdroj,      // changed with a row that the same step changed
        Nevysvetleny,      // comes from the previous rows by no one step
    };
    TDruh Druh = TDruh::Preklep;
    TZamer Zamer;
};

enum class TVysledokKroku { Nezmenena, Rozpoznany, Ekvivalentny, Chybny };

struct TPosudokKroku {
    TVysledokKroku Vysledok = TVysledokKroku::Nezmenena;
    // Rozpoznany: the operations in the order they were done.
    std::vector<TUpravaStudenta> Upravy;
    // Chybny: the wrong rows in their order, the entries named with their
    // right values, and the cells to mark (row, column; 1-based).
    std::vector<TChybaRiadku> Chyby;
    std::vector<TChybnyPrvok> Chybne;
    std::vector<std::pair<int, int>> Oznacene;
    // The rows that differ from the previous matrix, in their order.
    std::vector<int> Zmenene;
};

// A riadkov x stlpcov block of residues, held as the residue arithmetic holds them.
TMatica AkoZvysky(const TMaticaZlomkov& M, int riadkov, int stlpcov);

// pred and po: the riadkov x stlpcov blocks; in residue mode their entries
// are the residues 0..p-1.
TPosudokKroku PosudKrok(const TMaticaZlomkov& pred, const TMaticaZlomkov& po, int riadkov, int stlpcov, Rezim mod);

// What a matrix is, of the forms a goal aims at. Stupnovity: each non-zero
// row begins further right than the one above, and the zero rows are at the
// bottom; Redukovany: besides, each leading entry is 1 and the only non-zero
// entry of its column.
enum class TTvar { Ziadny, Stupnovity, Redukovany };
// Over the columns 1..poStlpec for the leading entries; the rows are read
// across all stlpcov columns, so that a row 0 ... 0 | c of a system stands
// where an echelon form puts it.
TTvar TvarMatice(const TMaticaZlomkov& M, int riadkov, int stlpcov, int poStlpec);

} // namespace zorvik
