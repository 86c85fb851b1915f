// The main window's model: the workspace, the state of its controls, and every
// event handler and matrix routine of the program as a method. It knows no
// toolkit; the Qt window and the script driver both drive this one class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Krok.h"
#include "engine/Uprava.h"
#include "postup/Zber.h"
#include "postup/Zostavenie.h"
#include "workspace/Ovladace.h"
#include "workspace/Platforma.h"
#include "zaklad/Aritmetika.h"
#include "zaklad/Cislo.h"
#include "zaklad/Citanie.h"
#include "zaklad/Matica.h"
#include "zaklad/Modulo.h"

namespace zorvik {

// The application that owns the tool windows: the menu items that only show
// one of them, and the end of the program, which hides them all.
class IOkna {
public:
    virtual ~IOkna() = default;
    virtual void Elementrneriadkovopercie1Click() = 0;
    virtual void generovatMaticuClick() = 0;
    virtual void Nvod1Click() = 0;
    virtual void Oprograme1Click() = 0;
    virtual void SkryNastroje() = 0;
    // "Skontrolovať môj postup...": the check of the student's own steps.
    virtual void Skontrolovatmojpostup1Click() {}
};

// The pending two-matrix operation; the values are the operator keys' Tags.
enum class TCakajucaOperacia : std::uint8_t { Ziadna = 0, Sucet = 1, Rozdiel = 2, Sucin = 3 };

// The sink of a handler's routine: every step's sentences go into the step
// log, and the step itself to the step report's sink.
class TZapisDoLogu final : public IKroky {
public:
    TZapisDoLogu(TListBox& log, char32_t oddelovac, TZberPostupu& postup)
        : Log(log), Oddelovac(oddelovac), Postup(postup) {}
    void Krok(const TKrok& krok) override;

private:
    TListBox& Log;
    char32_t Oddelovac;
    TZberPostupu& Postup;
};

struct TCheckBox {
    bool Checked = false;
    bool Enabled = true;
};

struct TMenuItem {
    bool Checked = false;
};

// The workspace of the main window: what every operation shares. A part of
// TForm1 of its own, so that what works on the workspace alone can say so.
struct TPracovisko {
    int PocetRiadkov = 4; // 1..7
    int PocetStlpcov = 5; // 1..16; 1..8 whenever the user can act
    TMatica Matica{};
    TMatica Zaloha{};
    int ZalohaRiadkov = 0;
    int ZalohaStlpcov = 0;
    // The texts of the grid that Zaloha was read from, row by row: "Späť"
    // gives back what was typed, not its rounded number text.
    std::vector<std::vector<std::string>> ZalohaTexty;
    TMatica Pamat{};
    int PamatRiadkov = 0;
    int PamatStlpcov = 0;
    TCakajucaOperacia CakajucaOperacia = TCakajucaOperacia::Ziadna;
    int ZnamienkoDet = 0; // +1 or -1; 0 before the first triangular reduction
    // The widened state of the inverse lives in its routine (TUprava); the
    // workspace's flag stays false between events, as the driver shows.
    bool RozsirenaMatica = false;
    bool MeniRozmer = false;
};

// The main window's controls as behaviour reads and writes them, and the
// window's own state.
struct TOvladaceForm1 {
    TStringGrid StringGrid1;
    TListBox ListBox1;
    TEdit Edit1, Edit2, Edit3; // degree, rows, columns (read-only displays)
    TEdit EditKonst, EditMod;
    TUpDown UpDown1, UpDown2, UpDown3, UpDown4;
    TCheckBox CheckBox1;
    TKey BtnVelkost, BtnSpat, BtnMR, BtnMS, BtnCE, BtnC;
    TKey Button1, BtnTransponovana, BtnInverzna, BtnGEM, BtnJEM, BtnDeterminant;
    TKey Button6, Button7, Button8, Button9;
    TKey BtnPlus, BtnMinus, BtnKrat, BtnRovnaSa;
    TMenuItem Vdynavrchu2, Automatickyeditovahodnoty1;

    int ClientWidth = 850;
    int ClientHeight = 326;
    bool StayOnTop = false;
    bool Visible = true;
    bool Ended = false; // the main window has been closed
    std::string Focus;  // the control with the input focus, "" for none
};

// The main window's model: its workspace and its controls (the two parts
// above), the report's sink, and every handler with the program's name.
class TForm1 : public TPracovisko, public TOvladaceForm1 {
public:
    explicit TForm1(IPlatforma& platforma);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    IPlatforma& Platforma;

    // The decimal separator of the user's locale; ',' in the Slovak one.
    char32_t Oddelovac = U',';

    // The owner of the tool windows.
    IOkna* Okna = nullptr;
    // Keeps the steps of what the step log shows, for the step report; on
    // when something can show the report.
    TZberPostupu Postup;
    // The step report of what the step log shows now (empty when it shows no
    // procedure), built from what Postup keeps.
    const TPostup& PostupLogu();
    // The first entry of that report which its last building added; the
    // entries before it stayed in place. 0 when it was built anew.
    std::size_t PostupPridanyOd() const { return Zostavovac.PridaneOd(); }

    // ---- program start and main window -------------------------------------
    void FormCreate();
    void BtnVelkostClick();
    void StringGrid1Exit();
    void Elementrneriadkovopercie1Click();
    void generovatMaticuClick();
    void Vdynavrchu1Click();         // toggles the check mark, then applies it
    void Automatickyeditova1Click(); // toggles the check mark, then applies it
    void Koniec1Click();
    void Nvod1Click();
    void Podrobnnvodnawebe1Click();
    void Oprograme1Click();
    void Skontrolovatmojpostup1Click() {
        if (Okna) Okna->Skontrolovatmojpostup1Click();
    }

    // ---- reading the grid, key filter --------------------------------------
    bool NacitajMaticu(TMatica& M, bool messages);
    std::optional<double> PrevodNaCislo(std::string_view text) const { return zorvik::PrevodNaCislo(text, Oddelovac); }
    static bool PatriDoModulo(int p, double x);
    // Sender is the edit field typed into (or one holding the text the key would
    // be typed into), or nullptr for the grid's current cell.
    // Key is replaced by what it types, or by 0 when it is discarded.
    void StringGrid1KeyPress(const TEdit* Sender, char32_t& Key) const;

    // ---- number text, grid output, residue mode -----------------------------
    std::string ReToStr(double x, int decimals) const { return zorvik::ReToStr(x, decimals, Mod(), Oddelovac); }
    void VypisMaticu(const TMatica& M);
    void CheckBox1Click();
    void UpDown4Click(Smer Button);
    int Modul() const { return UpDown4.Position; }
    bool Zvysky() const { return CheckBox1.Checked; }
    Rezim Mod() const { return {Zvysky(), Modul()}; }

    // ---- dimension controls -------------------------------------------------
    void ZmenRozmer(int rows, int columns);
    bool UpDown1Changing(); // guard of the degree and row spinners; false refuses
    bool UpDown3Changing(); // guard of the column spinner
    void UpDown1Click(Smer Button);
    void UpDown2Click(Smer Button);
    void UpDown3Click(Smer Button);
    // One click on an arrow of UpDown1..UpDown4: guard, step, click handler.
    void KlikSpinner(int index, Smer Button);

    // ---- the operations of the engine ---------------------------------------
    void Button1Click();
    void BtnDeterminantClick();
    void BtnGEMClick();
    void BtnJEMClick();
    // GEM or JEM: the elimination, the grid, the separator lines.
    void Eliminacia(TOperacia operacia);
    void NakresliCiary(int hodnost); // the separator lines of GEM and JEM
    void BtnInverznaClick();
    void BtnTransponovanaClick();

    // ---- calculator ----------------------------------------------------------
    void Button6Click(const TKey& Sender);
    void BtnPlusClick(const TKey& Sender);
    void BtnRovnaSaClick();
    void BtnCClick();
    void BtnMSClick();
    void BtnMRClick();
    void BtnSpatClick();
    void BtnCEClick();

    // ---- shared plumbing ----------------------------------------------------
    void Sprava(Ikona icon, std::string_view caption, std::string_view text);
    void Pipni();
    void DajFokus(std::string_view control);
    // The sink through which a handler's routine writes the step log.
    TZapisDoLogu ZapisDoLogu() { return {ListBox1, Oddelovac, Postup}; }
    // A routine over M with the workspace's counts and sign, written into the
    // log: f is called with the routine of the arithmetic that the mode asks
    // for, and its result is the result. The sign the routine leaves is the
    // workspace's once it has ended.
    template <class F> decltype(auto) Uprav(TMatica& M, F&& f, int riadkov = 0) {
        auto zapis = ZapisDoLogu();
        if (!riadkov) riadkov = PocetRiadkov;
        auto spusti = [&](auto& U) -> decltype(auto) {
            if constexpr (std::is_void_v<decltype(f(U))>) {
                f(U);
                ZnamienkoDet = U.Znamienko();
            } else {
                auto vysledok = f(U);
                ZnamienkoDet = U.Znamienko();
                return vysledok;
            }
        };
        if (Zvysky()) {
            TUprava<TZvyskova> U(M, riadkov, PocetStlpcov, TZvyskova{Modul()}, zapis, ZnamienkoDet);
            return spusti(U);
        }
        TUprava<TRealna> U(M, riadkov, PocetStlpcov, TRealna{}, zapis, ZnamienkoDet);
        return spusti(U);
    }
    // What the operation now under way has read as typed, for the step
    // report: the block's texts in the grid and cislo (k or X). Null while the
    // report keeps no steps.
    const TVstup* Vstup(std::string_view cislo = {});
    // Step 3 of the operation frame: the matrix read becomes the undo copy,
    // with the texts of the grid it was read from.
    void UlozZalohu(const TMatica& M);
    // The same for a matrix read straight into Zaloha.
    void PotvrdZalohu();
    // The texts of the grid's visible block, row by row.
    std::vector<std::vector<std::string>> TextyBloku() const;
    // The same into texty, reusing the texts it holds.
    void PrepisTextyBloku(std::vector<std::vector<std::string>>& texty) const;
    // Steps 1 to 4 of the operation frame: clear the log, read the grid into
    // Matica, save the undo copy, forget a pending operation. False when the
    // read failed (its warning has been shown).
    bool ZacniOperaciu();
    // The frame of an operation on a square matrix: a matrix of another shape
    // is refused with the box, after the log was cleared and before the read.
    bool ZacniOperaciuStvorcovej(std::string_view nadpis, std::string_view text);

    // The event boundary of every handler that computes: an arithmetic fault
    // ends the action with the error box, keeps the log lines written so far
    // and leaves the grid's texts as they were. The routines change only their
    // own matrix, and every handler changes the workspace only after the
    // routine has done its work.
    template <class F> void Udalost(F&& handler) {
        try {
            handler();
        } catch (const ArithmeticFault&) {
            ChybaVypoctu();
        }
    }
    void ChybaVypoctu();

private:
    TVstup Precitane;
    TZostavovac Zostavovac;
    TPostup Prazdny;
};

} // namespace zorvik
