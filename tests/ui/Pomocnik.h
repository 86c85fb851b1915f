// What every window test needs: the running program with its boxes, beeps and
// opened pages recorded, a guard against unexpected modal dialogs, and real
// mouse and key events on the grid.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "ui/Mriezka.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/fGenerovat.h"

class QLineEdit;
class QWidget;

namespace zorvik::qt::test {

struct Box {
    Ikona Icon;
    std::string Caption;
    std::string Text;
};

// Where the tool windows are made in this run of the tests: at start when
// ZORVIK_TEST_NASTROJE is "pri_starte", else when first shown, as the program
// does. CTest runs the window tests both ways.
ToolWindows NastrojeVTestoch();

class Prostredie {
public:
    // The Slovak locale, so that the decimal separator is ','.
    explicit Prostredie(ToolWindows made = NastrojeVTestoch());
    ~Prostredie();

    std::unique_ptr<Program> P;
    std::vector<Box> Boxes;
    int Beeps = 0;
    std::vector<std::string> Opened;

    zorvik::TForm1& M() { return P->Aplikacia.Form1; }
    qt::TForm1& W() { return *P->Form1; }
    GridView* Grid() { return P->Form1->StringGrid1; }

    // A left click in the middle of a cell (0-based row and column).
    void KlikNaBunku(int row, int col);
    // Clicks the cell and types the keys into its editor.
    void Napis(int row, int col, const QString& keys);
    // Types a matrix given row by row, one cell after the other.
    void NapisMaticu(const std::vector<std::vector<QString>>& rows);
    // Clicks a spinner's arrow n times.
    void Spinner(const char* name, bool up, int times);
    // Chooses a menu item by its name.
    void Menu(const char* name);
    void Klik(QWidget* w);
    // The texts of the grid's visible block as the view shows them.
    std::vector<std::vector<QString>> Mriezka();
    std::vector<QString> Log();
};

// Fails the running test when a modal dialog opens that the recorder did not
// catch, and closes it so that the test cannot hang.
class StrazModalnychOkien : public QObject {
public:
    StrazModalnychOkien();
    ~StrazModalnychOkien() override;
    bool Found = false;
    QString Title;

private:
    QTimer Timer;
};

// What every window test function starts with and ends with: the whole
// program, made anew, and the guard against modal dialogs nobody expected.
// A test class derives from it and calls Zacni from init and Skonci from cleanup.
class Skuska {
protected:
    void Zacni() {
        Straz = std::make_unique<StrazModalnychOkien>();
        E = std::make_unique<Prostredie>();
    }
    // Ends the program; answers what went wrong, or an empty text.
    QString Skonci() {
        E.reset();
        const QString chyba = Straz && Straz->Found ? "unexpected modal dialog: " + Straz->Title : QString();
        Straz.reset();
        return chyba;
    }

    std::unique_ptr<Prostredie> E;
    // A test that provokes a modal box on purpose resets it first.
    std::unique_ptr<StrazModalnychOkien> Straz;
};

// Saves a picture of the widget, for a person to look at, in the folder that
// ZORVIK_SNIMKY names (else ./screenshots).
void UlozSnimku(QWidget* w, const QString& name);
// That folder, made if need be.
QString PriecinokSnimok();

// Real key presses for each character, Slovak letters included (QTest's own
// typing knows only Latin-1).
void Pis(QWidget* w, const QString& keys);
// Selects all of a field's text and types the keys over it.
void Prepis(QLineEdit* edit, const QString& keys);

} // namespace zorvik::qt::test
