// "Kontrola postupu": the student works a matrix by hand toward a goal, one
// step at a time, and each step is checked exactly (kontrola/Posudok.h)
// before it becomes the matrix of the next one. The session keeps the steps
// with their verdicts, says when the goal is reached (and, for a system, its
// solution as the step report gives it), takes steps back, and gives the
// whole worked solution as a report for the report's renderings. It reads no
// control: the window's model and the driver hand it exact matrices.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kontrola/Posudok.h"
#include "postup/Postup.h"
#include "zaklad/Zapis.h"

namespace zorvik {

enum class TCiel { Sustava, Inverzna, Stupnovity };

enum class TVerdikt {
    Zaciatok,     // the check has started from the matrix read
    Rozpoznany,   // right, and named
    Ekvivalentny, // right: row equivalent, but no one step of the kinds named
    Nezmenena,    // the matrix is the previous one: nothing to check
    Chybny,       // wrong: not accepted
    Vrateny,      // a step taken back
    Odmietnuty,   // the matrix could not be read, or there is no check to go on with
};

// What a matrix now is, of what the goal aims at.
enum class TDosiahnuty { Ziadny, Stupnovity, Redukovany, Inverzna };

// What one action of the check answers.
struct TOdpovedKontroly {
    TVerdikt Verdikt = TVerdikt::Odmietnuty;
    bool Prijaty = false;
    std::vector<std::string> Vety; // the sentences shown
    std::vector<TUpravaStudenta> Upravy;
    std::vector<TChybnyPrvok> Chybne;
    std::vector<std::pair<int, int>> Oznacene; // cells to mark, 1-based
    TDosiahnuty Tvar = TDosiahnuty::Ziadny;
    std::optional<TZaverPostupu> Riesenie; // a system, once its goal is reached
};

// A step of the worked solution: the matrix the student wrote (at the start,
// the matrix read), and what the check said of it.
struct TKrokKontroly {
    TMaticaZlomkov Matica;
    TOdpovedKontroly Odpoved;
    std::vector<int> ZmeneneRiadky;
};

class TKontrolaPostupu {
public:
    // The matrix read from the grid (riadkov x stlpcov, exact; residues in
    // residue mode). The inverse widens it by the unit matrix here. The
    // caller has checked that the shape suits the goal.
    TOdpovedKontroly Zacni(TCiel ciel, const TMaticaZlomkov& A, int riadkov, int stlpcov, Rezim mod);
    // The student's next matrix, of the previous one's shape.
    TOdpovedKontroly Skontroluj(const TMaticaZlomkov& S);
    // Takes the last accepted step back, with the attempts that followed it.
    TOdpovedKontroly Spat();
    // A refusal with its sentence; the check stays as it was.
    static TOdpovedKontroly Odmietni(std::string veta);

    bool Bezi() const { return !Historia_.empty(); }
    TCiel Ciel() const { return Ciel_; }
    Rezim Mod() const { return Mod_; }
    int Riadkov() const { return Riadkov_; }
    int Stlpcov() const { return Stlpcov_; }
    // The matrix the next step starts from.
    const TMaticaZlomkov& Predchadzajuca() const { return Predchadzajuca_; }
    // The start, then every step checked since, accepted or not.
    const std::vector<TKrokKontroly>& Historia() const { return Historia_; }
    // The number of steps accepted.
    int Prijatych() const { return static_cast<int>(Prijate.size()) - 1; }
    // The bar of an augmented or widened matrix stands after this column (0: none).
    int Ciara() const;

    TTextyBloku TextyMatice(const TMaticaZlomkov& M) const;
    // The worked solution for the report's renderings: the matrix read, then
    // every step with the student's operations named and the verdict.
    TPostup AkoPostup() const;

private:
    void DoplnCiel(TOdpovedKontroly& o, const TMaticaZlomkov& M) const;

    TCiel Ciel_ = TCiel::Sustava;
    Rezim Mod_{};
    int Riadkov_ = 0, Stlpcov_ = 0;
    TMaticaZlomkov Predchadzajuca_{};
    std::vector<TKrokKontroly> Historia_;
    std::vector<std::size_t> Prijate; // the indices in Historia_ of the start and the accepted steps
};

// The texts of the student's matrix read as the grid reads a cell, exactly:
// the matrix, or the sentence that names the first cell that is no value.
std::variant<TMaticaZlomkov, std::string> CitajMaticu(const TTextyBloku& texty, int riadkov, int stlpcov, Rezim mod,
                                                      char32_t oddelovac);

} // namespace zorvik
