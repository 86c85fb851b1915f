// The main window: the grid, the step log, the keys and the menu over the
// core's TForm1. Every event goes to the core method of the same name; the
// widgets then show the model.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "ui/QtPlatforma.h"
#include "workspace/Form1.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace zorvik::qt {

class GridView;
class Spinner;

// A plain window with the menu bar above its client area: a QMainWindow would
// run the code of its tool bar and dock areas, which the window does not have,
// and so bring it into memory at start (about 300 kB).
class TForm1 : public QWidget {
public:
    TForm1(zorvik::TForm1& model, QtPlatforma& platforma, std::function<void()> refresh);
    ~TForm1() override;

    // Named as a QMainWindow names them.
    QWidget* centralWidget() const { return Client; }
    QMenuBar* menuBar() const { return Bar; }

    zorvik::TForm1& M;

    // The tool windows, shown and hidden as their models say; null until made.
    std::array<QWidget*, 5> Tools{};
    // Shows the step report's window, made on first use.
    std::function<void()> ZobrazPostup;

    QLineEdit *Edit1, *Edit2, *Edit3, *EditKonst, *EditMod;
    Spinner *UpDown1, *UpDown2, *UpDown3, *UpDown4;
    GridView* StringGrid1;
    QListWidget* ListBox1;
    QCheckBox* CheckBox1;
    QPushButton *BtnVelkost, *BtnSpat, *BtnMR, *BtnMS, *BtnCE, *BtnC;
    QPushButton *Button1, *BtnTransponovana, *BtnInverzna, *BtnGEM, *BtnJEM, *BtnDeterminant;
    QPushButton *Button6, *Button7, *Button8, *Button9;
    QPushButton *BtnPlus, *BtnMinus, *BtnKrat, *BtnRovnaSa;
    QAction *Elementrneriadkovopercie1, *generovatMaticu, *Vdynavrchu2, *Automatickyeditovahodnoty1, *Koniec1;
    QAction *Nvod1, *Podrobnnvodnawebe1, *Oprograme1;
    QAction* Postupsmaticami1;
    QAction* Skontrolovatmojpostup1;

    // Shows the model.
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class F> void Udalost(F&& handler) {
        handler();
        RefreshAll();
    }
    void FocusChanged(QWidget* old, QWidget* now);
    void ShowTool(QWidget* window);

    QtPlatforma& Platforma;
    std::function<void()> RefreshAll;
    QWidget* Client;
    QMenuBar* Bar;
    std::uint64_t ShownClears = 0;
    std::size_t ShownLines = 0;
    bool Centered = false;
};

} // namespace zorvik::qt
