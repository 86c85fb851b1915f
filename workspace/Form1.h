// The main window's model: the workspace, the state of its controls, and every
// event handler and matrix routine of the program as a method. It knows no
// toolkit; the Qt window and the script driver both drive this one class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/Aritmetika.h"
#include "workspace/Matica.h"
#include "workspace/Ovladace.h"
#include "workspace/Platforma.h"

namespace zorvik {

class TForm2;
class TForm_vlastnosti;
class Tform_napoveda;
class TgenerovatFrm;

struct TCheckBox {
    bool Checked = false;
    bool Enabled = true;
};

struct TMenuItem {
    bool Checked = false;
};

// The text-to-real conversion: the one rule by which a number is read from
// text (grid cells, the constant k, X of the elementary operations).
std::optional<double> PrevodNaCislo(std::string_view text, char32_t separator);

class TForm1 {
public:
    explicit TForm1(IPlatforma& platforma);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    IPlatforma& Platforma;

    // The decimal separator of the user's locale; ',' in the Slovak one.
    char32_t Oddelovac = U',';

    // The tool windows, reached through the main window as in the program.
    TForm2* Form2 = nullptr;
    TForm_vlastnosti* Form_vlastnosti = nullptr;
    Tform_napoveda* form_napoveda = nullptr;
    TgenerovatFrm* generovatFrm = nullptr;

    // ---- workspace ----------------------------------------------------------
    int PocetRiadkov = 4; // 1..7
    int PocetStlpcov = 5; // 1..16; 1..8 whenever the user can act
    TMatica Matica{};
    TMatica Zaloha{};
    int ZalohaRiadkov = 0;
    int ZalohaStlpcov = 0;
    TMatica Pamat{};
    int PamatRiadkov = 0;
    int PamatStlpcov = 0;
    int CakajucaOperacia = 0; // 0 none, 1 addition, 2 subtraction, 3 multiplication
    int ZnamienkoDet = 0;     // +1 or -1; 0 before the first triangular reduction
    bool RozsirenaMatica = false;
    bool MeniRozmer = false;
    TStringGrid* PlatnoMriezky = nullptr;

    // ---- controls -----------------------------------------------------------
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

    // ---- reading the grid, key filter --------------------------------------
    bool NacitajMaticu(TMatica& M, bool messages);
    std::optional<double> PrevodNaCislo(std::string_view text) const { return zorvik::PrevodNaCislo(text, Oddelovac); }
    static bool PatriDoModulo(int p, double x);
    // Sender is the edit field typed into (or one holding the text the key would
    // be typed into), or nullptr for the grid's current cell.
    // Key is replaced by what it types, or by 0 when it is discarded.
    void StringGrid1KeyPress(const TEdit* Sender, char32_t& Key) const;

    // ---- number text, grid output, residue mode -----------------------------
    std::string ReToStr(double x, int decimals) const;
    void VypisMaticu(const TMatica& M);
    static int Zmoduluj(int p, double x);
    static bool JePrvocislo(int n);
    void CheckBox1Click();
    void UpDown4Click(Smer Button);
    int Modul() const { return UpDown4.Position; }
    bool Zvysky() const { return CheckBox1.Checked; }

    // ---- dimension controls -------------------------------------------------
    void ZmenRozmer(int rows, int columns);
    bool UpDown1Changing(); // guard of the degree and row spinners; false refuses
    bool UpDown3Changing(); // guard of the column spinner
    void UpDown1Click(Smer Button);
    void UpDown2Click(Smer Button);
    void UpDown3Click(Smer Button);
    // One click on an arrow of UpDown1..UpDown4: guard, step, click handler.
    void KlikSpinner(int index, Smer Button);

    // ---- exchanges and pivots ----------------------------------------------
    void PrehodRiadky(TMatica& A, int r1, int r2);
    void PrehodStlpce(TMatica& A, int c1, int c2);
    bool ZmenVeduciPrvok(TMatica& A, int a, int b);

    // ---- triangular form, determinant --------------------------------------
    void Trojuholnik(TMatica& A);
    static int NajdiNasobok(int p, double a, double b);
    void Button1Click();
    void BtnDeterminantClick();

    // ---- Gaussian and Jordan elimination, inverse, transpose -----------------
    void GEM(TMatica& A);
    bool ZmenVeduciPrvokGEM(TMatica& A, int a, int b);
    void ZjednodusRiadky(TMatica& A, int n);
    static double NajdiDelitela(double x, double y);
    int HodnostNerozsirenej(const TMatica& A) const;
    void BtnGEMClick();
    // Answers false when it stopped at a zero pivot.
    bool JEM(TMatica& A);
    void BtnJEMClick();
    void NakresliCiary(); // the separator lines of GEM and JEM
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
    void Log(std::string line) { ListBox1.Add(std::move(line)); }
    // Steps 3 of the operation frame: the matrix read becomes the undo copy.
    void UlozZalohu(const TMatica& M);
    // Steps 1 to 4 of the operation frame: clear the log, read the grid into
    // Matica, save the undo copy, forget a pending operation. False when the
    // read failed (its warning has been shown).
    bool ZacniOperaciu();

    // The event boundary of every handler that computes: an arithmetic fault
    // ends the action with the error box, keeps the log lines written so far,
    // leaves the grid's texts as they were and puts the counts, the grid's
    // shape and RozsirenaMatica back to where the handler found them.
    template <class F> void Udalost(F&& handler) {
        const int riadky = PocetRiadkov, stlpce = PocetStlpcov;
        try {
            handler();
        } catch (const ArithmeticFault&) {
            RozsirenaMatica = false;
            PocetRiadkov = riadky;
            PocetStlpcov = stlpce;
            if (StringGrid1.RowCount() != riadky || StringGrid1.ColCount() != stlpce) ZmenRozmer(riadky, stlpce);
            ChybaVypoctu();
        }
    }
    void ChybaVypoctu();
};

} // namespace zorvik
