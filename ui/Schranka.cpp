#include "ui/Schranka.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

#include "forms/TextyPrenosu.h"
#include "ui/Mriezka.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace zorvik::qt {

namespace {

namespace T = TextyPrenosu;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The first local file of a drag, or an empty text.
QString Subor(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

QAction* Polozka(QMenu* menu, const char* name, const char* caption, QKeySequence::StandardKey shortcut) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    if (shortcut != QKeySequence::UnknownKey) {
        // Shown beside the item; the key itself is handled where the focus is.
        a->setShortcut(shortcut);
        a->setShortcutVisibleInContextMenu(true);
    }
    return a;
}

} // namespace

Schranka::Schranka(Program& program) : P(program), Prenos(program.Aplikacia.Form1) {
    TForm1* okno = P.Form1.get();
    VyberSubor = [this, okno](const QString& caption, const QString& filter, const QString& name, bool save) {
        const QString odkial = Priecinok.isEmpty() ? QDir::homePath() : Priecinok;
        return save ? QFileDialog::getSaveFileName(okno, caption, odkial + "/" + name, filter)
                    : QFileDialog::getOpenFileName(okno, caption, odkial, filter);
    };

    // "Možnosti": the file items stand above "Koniec", apart from it.
    QMenu* menu = okno->findChild<QMenu*>("MEnu1");
    auto item = [&](const char* name, const char* caption, QKeySequence shortcut, void (Schranka::*handler)()) {
        auto* a = new QAction(QString::fromUtf8(caption), okno);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        menu->insertAction(okno->Koniec1, a);
        return a;
    };
    Otvoritmaticu1 = item("Otvoritmaticu1", T::OtvoritMaticu, QKeySequence::Open, &Schranka::Otvor);
    Ulozitmaticu1 = item("Ulozitmaticu1", T::UlozitMaticu, QKeySequence::Save, &Schranka::Uloz);
    Ulozitpostup1 = item("Ulozitpostup1", T::UlozitPostup, QKeySequence(), &Schranka::UlozPostup);
    menu->insertSeparator(okno->Koniec1)->setObjectName("N4");

    okno->setAcceptDrops(true);
    // Several lines of the log can be selected, for copying.
    okno->ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    qApp->installEventFilter(this);
}

bool Schranka::Kontrolovane(const QLineEdit* edit, const std::string& meno) const {
    return edit && !edit->isReadOnly() && (meno == "StringGrid1" || P.Aplikacia.Pole(meno));
}

void Schranka::Vloz(QLineEdit* edit, const std::string& meno, const QString& text, int od, int po) {
    const QString stary = edit->text();
    const std::string pred = stary.left(od).toStdString();
    const std::string za = stary.mid(po).toStdString();
    if (meno == "StringGrid1") {
        VlozDoMriezky(text, Q(pred), Q(za));
        return;
    }
    Prenos.VlozDoPola(*P.Aplikacia.Pole(meno), text.toStdString(), pred, za);
    P.RefreshAll();
}

void Schranka::VlozDoMriezky(const QString& text, const QString& pred, const QString& za) {
    // The cell being edited is the grid's current one.
    const QModelIndex bunka = P.Form1->StringGrid1->currentIndex();
    auto& mriezka = P.Aplikacia.Form1.StringGrid1;
    if (bunka.isValid()) {
        mriezka.Col = bunka.column();
        mriezka.Row = bunka.row();
    }
    Prenos.VlozDoMriezky(text.toStdString(), pred.toStdString(), za.toStdString());
    P.RefreshAll();
}

void Schranka::KopirujMaticu() {
    const auto kopia = Prenos.Kopiruj();
    auto* mime = new QMimeData;
    mime->setText(Q(kopia.Text));
    mime->setHtml(Q(kopia.Html));
    QApplication::clipboard()->setMimeData(mime);
}

void Schranka::KopirujLatex() { QApplication::clipboard()->setText(Q(Prenos.KopirujLatex())); }

void Schranka::KopirujPostup(bool vsetko) {
    std::vector<int> riadky;
    QListWidget* log = P.Form1->ListBox1;
    if (!vsetko)
        for (QListWidgetItem* i : log->selectedItems())
            riadky.push_back(log->row(i));
    QApplication::clipboard()->setText(Q(Prenos.KopirujPostup(riadky)));
}

void Schranka::OtvorMaticu(const QString& cesta) {
    Priecinok = QFileInfo(cesta).absolutePath();
    Prenos.OtvorMaticu(cesta.toStdString());
    P.RefreshAll();
}

void Schranka::Otvor() {
    const QString cesta = VyberSubor(Q(T::NadpisOtvorenia), QString::fromUtf8(T::FilterMatice), {}, false);
    if (!cesta.isEmpty()) OtvorMaticu(cesta);
}

void Schranka::Uloz() {
    // A grid that cannot be saved says so before a name is asked for.
    if (!Prenos.OverMaticuNaUlozenie()) {
        P.RefreshAll();
        return;
    }
    const QString cesta =
        VyberSubor(Q(T::NadpisUlozenia), QString::fromUtf8(T::FilterMatice), QString::fromUtf8(T::MenoMatice), true);
    if (cesta.isEmpty()) return;
    Priecinok = QFileInfo(cesta).absolutePath();
    Prenos.UlozMaticu(cesta.toStdString());
    P.RefreshAll();
}

void Schranka::UlozPostup() {
    const QString cesta =
        VyberSubor(Q(T::NadpisPostupu), QString::fromUtf8(T::FilterPostupu), QString::fromUtf8(T::MenoPostupu), true);
    if (cesta.isEmpty()) return;
    Priecinok = QFileInfo(cesta).absolutePath();
    Prenos.UlozPostup(cesta.toStdString());
    P.RefreshAll();
}

QMenu* Schranka::MenuMriezky(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("MenuMriezky");
    connect(Polozka(menu, "KopirovatMaticu", T::KopirovatMaticu, QKeySequence::Copy), &QAction::triggered, this,
            &Schranka::KopirujMaticu);
    connect(Polozka(menu, "KopirovatLatex", T::KopirovatLatex, QKeySequence::UnknownKey), &QAction::triggered, this,
            &Schranka::KopirujLatex);
    menu->addSeparator();
    QAction* vlozit = Polozka(menu, "Vlozit", T::Vlozit, QKeySequence::Paste);
    vlozit->setEnabled(!QApplication::clipboard()->text().isEmpty());
    connect(vlozit, &QAction::triggered, this, [this] { VlozDoMriezky(QApplication::clipboard()->text()); });
    return menu;
}

QMenu* Schranka::MenuPostupu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("MenuPostupu");
    QListWidget* log = P.Form1->ListBox1;
    QAction* vybrane = Polozka(menu, "Kopirovat", T::Kopirovat, QKeySequence::Copy);
    vybrane->setEnabled(!log->selectedItems().isEmpty());
    connect(vybrane, &QAction::triggered, this, [this] { KopirujPostup(false); });
    QAction* vsetko = Polozka(menu, "KopirovatCelyPostup", T::KopirovatCelyPostup, QKeySequence::UnknownKey);
    vsetko->setEnabled(log->count() > 0);
    connect(vsetko, &QAction::triggered, this, [this] { KopirujPostup(true); });
    return menu;
}

bool Schranka::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type typ = event->type();
    const bool tahanie = typ == QEvent::DragEnter || typ == QEvent::DragMove || typ == QEvent::Drop;
    if (!tahanie && typ != QEvent::KeyPress && typ != QEvent::MouseButtonRelease && typ != QEvent::ContextMenu)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A popup menu or a box over a control is not the control.
    if (!w || (w->isWindow() && !tahanie)) return false;
    auto* edit = qobject_cast<QLineEdit*>(w);

    if (tahanie) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString subor = Subor(drop->mimeData());
        if (!subor.isEmpty()) {
            // A file dropped anywhere on the main window is opened; the fields
            // of the tool windows take no files, nor their names as text.
            if (w->window() != P.Form1.get()) {
                if (!Kontrolovane(edit, P.Platforma.NameOf(w))) return false;
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            if (typ == QEvent::Drop) OtvorMaticu(subor);
            return true;
        }
        if (typ != QEvent::Drop || !drop->mimeData()->hasText()) return false;
        const std::string meno = P.Platforma.NameOf(w);
        if (!Kontrolovane(edit, meno)) return false;
        // A dropped text is pasted where it is dropped; it never moves away
        // from where it was dragged.
        const int kam = edit->cursorPositionAt(drop->position().toPoint());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        Vloz(edit, meno, drop->mimeData()->text(), kam, kam);
        return true;
    }

    const std::string meno = P.Platforma.NameOf(w);
    if (meno != "StringGrid1" && meno != "ListBox1" && !Kontrolovane(edit, meno)) return false;

    if (typ == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool vlozit = key->matches(QKeySequence::Paste), kopirovat = key->matches(QKeySequence::Copy);
        if (!vlozit && !kopirovat) return false;
        if (meno == "ListBox1") {
            if (vlozit) return false;
            KopirujPostup(false);
            return true;
        }
        if (edit && vlozit) {
            const int od = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int po = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
            Vloz(edit, meno, QApplication::clipboard()->text(), od, po);
            return true;
        }
        if (meno != "StringGrid1") return false;
        if (vlozit) {
            VlozDoMriezky(QApplication::clipboard()->text());
            return true;
        }
        // A piece of a cell's text selected in its editor copies as in any field;
        // otherwise the whole matrix is copied.
        if (edit && edit->hasSelectedText() && edit->selectedText() != edit->text()) return false;
        KopirujMaticu();
        return true;
    }

    if (typ == QEvent::MouseButtonRelease) {
        // The X selection that the middle button pastes, at the caret.
        auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QApplication::clipboard();
        if (!edit || mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
        const int kam = edit->cursorPosition();
        Vloz(edit, meno, clipboard->text(QClipboard::Selection), kam, kam);
        return true;
    }

    // The context menus.
    const QPoint kde = static_cast<QContextMenuEvent*>(event)->globalPos();
    QMenu* menu = nullptr;
    if (edit) {
        menu = edit->createStandardContextMenu();
        // Qt makes the menu a child of the field. The grid's cell editor may
        // be deleted while an item of its menu is being handled (a refused
        // paste shows a box, which takes the focus and so closes the editor),
        // and Qt still writes to the menu after the item's handler returns:
        // the menu belongs to the field's window, which stays.
        menu->setParent(edit->window(), menu->windowFlags());
        menu->setObjectName("KontextoveMenu");
        QPointer<QLineEdit> pole(edit);
        // The field's paste item, known by the shortcut its text shows.
        const QString vlozit = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* a : menu->actions()) {
            if (a->text().section('\t', 1) != vlozit) continue;
            // The field's own paste would let any text in.
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, [this, pole, meno] {
                if (!pole) return;
                const int od = pole->hasSelectedText() ? pole->selectionStart() : pole->cursorPosition();
                const int po = pole->hasSelectedText() ? pole->selectionEnd() : pole->cursorPosition();
                Vloz(pole, meno, QApplication::clipboard()->text(), od, po);
            });
        }
        if (meno == "StringGrid1") {
            menu->addSeparator();
            connect(Polozka(menu, "KopirovatMaticu", T::KopirovatMaticu, QKeySequence::UnknownKey), &QAction::triggered,
                    this, &Schranka::KopirujMaticu);
            connect(Polozka(menu, "KopirovatLatex", T::KopirovatLatex, QKeySequence::UnknownKey), &QAction::triggered,
                    this, &Schranka::KopirujLatex);
        }
    } else if (meno == "StringGrid1") {
        menu = MenuMriezky(w);
    } else {
        menu = MenuPostupu(w);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(kde);
    return true;
}

} // namespace zorvik::qt
