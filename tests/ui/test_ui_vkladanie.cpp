// Pasting into the grid's cell editor and the number fields, in every way a
// desktop offers: Ctrl+V, Shift+Insert, the context menu and the middle
// button (the X selection, hence a real X server). A pasted value is not
// filtered key by key (1e5 stays 1e5): it lands whole when the field then
// holds a number within its length, and else a box says which of the two it
// is not and the field keeps its text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Pomocnik.h"
#include "workspace/Texty.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

enum class Sposob { CtrlV, ShiftInsert, KontextoveMenu, StrednyKlik };

void Vloz(QLineEdit* edit, const QString& text, Sposob how) {
    QClipboard* clipboard = QApplication::clipboard();
    switch (how) {
    case Sposob::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Sposob::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Sposob::KontextoveMenu: {
        clipboard->setText(text);
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The menu's paste item, known by the shortcut it shows.
        const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().section('\t', 1) == shortcut) paste = a;
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
        break;
    }
    case Sposob::StrednyKlik:
        QVERIFY(clipboard->supportsSelection());
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Sposob)

class Vkladanie : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void paste_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("box");
        QTest::addColumn<Sposob>("how");
        struct Pole {
            const char* Name;
            const char* Pasted;
            const char* Kept;
            const char* Box;
        };
        // The grid and k take 8 characters, A of the elementary operations
        // one, the generator's bound four.
        const Pole fields[] = {
            {"StringGrid1", "12,5x", "", "Vložený text „12,5x“ nie je číslo."},
            {"StringGrid1", "123456789,25", "", "Vložený text „123456789,25“ je dlhší ako 8 znakov."},
            {"StringGrid1", "2.5", "2,5", ""},
            {"StringGrid1", "1e5", "1e5", ""},
            {"EditKonst", "abc-1.5", "", "Vložený text „abc-1.5“ nie je číslo."},
            {"EditKonst", "-1.5", "-1,5", ""},
            {"Form2.Edit1", "34", "", "Vložený text „34“ je dlhší ako 1 znak."},
            {"Form2.Edit1", "3", "3", ""},
            {"generovatFrm.Edit1", "-123456", "", "Vložený text „-123456“ je dlhší ako 4 znaky."},
            {"generovatFrm.Edit1", "-12", "-12", ""},
        };
        const std::pair<const char*, Sposob> ways[] = {{"Ctrl+V", Sposob::CtrlV},
                                                       {"Shift+Insert", Sposob::ShiftInsert},
                                                       {"context menu", Sposob::KontextoveMenu},
                                                       {"middle button", Sposob::StrednyKlik}};
        for (const Pole& f : fields)
            for (const auto& [label, how] : ways)
                QTest::addRow("%s %s by %s", f.Name, f.Pasted, label)
                    << QString(f.Name) << QString::fromUtf8(f.Pasted) << QString::fromUtf8(f.Kept)
                    << QString::fromUtf8(f.Box) << how;
    }
    void paste() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, box);
        QFETCH(Sposob, how);
        QLineEdit* edit = nullptr;
        std::function<std::string()> model;
        if (field == "StringGrid1") {
            E->KlikNaBunku(1, 2);
            edit = E->Grid()->Editor();
            model = [this] { return E->M().StringGrid1.Cell(2, 1); };
        } else if (field == "EditKonst") {
            edit = E->W().EditKonst;
            model = [this] { return E->M().EditKonst.Text; };
        } else if (field == "Form2.Edit1") {
            E->Menu("Elementrneriadkovopercie1");
            edit = E->P->Form2->Edit1;
            model = [this] { return E->P->Aplikacia.Form2.Edit1.Text; };
        } else {
            E->Menu("generovatMaticu");
            edit = E->P->generovatFrm->Edit1;
            model = [this] { return E->P->Aplikacia.generovatFrm.Edit1.Text; };
        }
        QVERIFY(edit);
        edit->window()->activateWindow();
        edit->setFocus();
        // An empty field, emptied with keys as a user would.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        Vloz(edit, pasted, how);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(QString::fromStdString(model()), kept);
        if (box.isEmpty()) {
            QVERIFY(E->Boxes.empty());
        } else {
            QCOMPARE(E->Boxes.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(E->Boxes[0].Text), box);
            QCOMPARE(E->Boxes[0].Caption, std::string("Chyba vstupu"));
        }
    }

    // A refused paste leaves the cell as the user can go on typing in it.
    void refusedPasteLeavesTheCellTypable() {
        E->KlikNaBunku(0, 0);
        QLineEdit* edit = E->Grid()->Editor();
        QVERIFY(edit);
        Pis(edit, "12");
        Vloz(edit, "abc 123456789", Sposob::CtrlV);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(E->Boxes[0].Text),
                 QString::fromUtf8("Hodnota „abc“ v 1. riadku a 1. stĺpci nie je číslo."));
        QCOMPARE(edit->text(), QString("12"));
        Pis(edit, "3");
        QCOMPARE(E->Mriezka()[0][0], QString("123"));
    }

    // A value pasted at the caret is judged on the text it gives.
    void pasteAtTheCaretIsJudgedOnTheWholeText() {
        E->KlikNaBunku(0, 0);
        QLineEdit* edit = E->Grid()->Editor();
        QVERIFY(edit);
        Pis(edit, "12");
        edit->setCursorPosition(1);
        Vloz(edit, ".5", Sposob::CtrlV);
        QVERIFY(E->Boxes.empty());
        QCOMPARE(E->Mriezka()[0][0], QString("1,52"));
        edit->setCursorPosition(4);
        Vloz(edit, "e", Sposob::CtrlV);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(E->Boxes[0].Text), QString::fromUtf8("Vložený text „1,52e“ nie je číslo."));
        QCOMPARE(E->Mriezka()[0][0], QString("1,52"));
    }
};

QTEST_MAIN(Vkladanie)
#include "test_ui_vkladanie.moc"
