// Matrices in and out in the windows: Ctrl+C, Ctrl+V and the context menus of
// the grid and the step log, every paste into a number field (keys, menu,
// the middle button's X selection, a dropped text) checked by the core, the
// file items of "Možnosti" with the desktop's file dialog, and a file dropped
// onto the main window. It watches the whole application, so that it reaches
// the cell editor and the tool windows' fields whenever they are created.
#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QString>

#include "forms/Prenos.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace zorvik::qt {

class Program;

class Schranka : public QObject {
public:
    explicit Schranka(Program& program);

    // The file dialog: answers the chosen path, or an empty text. Replaceable
    // so that window tests choose a file without a modal dialog.
    std::function<QString(const QString& caption, const QString& filter, const QString& name, bool save)> VyberSubor;

    QAction *Otvoritmaticu1, *Ulozitmaticu1, *Ulozitpostup1;

    void KopirujMaticu();
    void KopirujLatex();
    // Ctrl+V in the grid; pred and za are the cell editor's text around its selection.
    void VlozDoMriezky(const QString& text, const QString& pred = {}, const QString& za = {});
    // Ctrl+C in the step log: the selected lines, or all of them.
    void KopirujPostup(bool vsetko);
    void OtvorMaticu(const QString& cesta);
    // The menu items, with their file dialogs.
    void Otvor();
    void Uloz();
    void UlozPostup();

    // The context menus, built when they are asked for.
    QMenu* MenuMriezky(QWidget* parent);
    QMenu* MenuPostupu(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A pasted text at the edit's selection (or at a given position).
    void Vloz(QLineEdit* edit, const std::string& meno, const QString& text, int od, int po);
    bool Kontrolovane(const QLineEdit* edit, const std::string& meno) const;

    Program& P;
    zorvik::TPrenos Prenos;
    QString Priecinok; // where the last file was chosen
};

} // namespace zorvik::qt
