// What a keyboard user meets: where the focus goes when the focused key
// disables itself, typing over a selection, the keys right after the click that
// activates the window, and the shortcuts of a desktop program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "Pomocnik.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

void Stlac(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) QFAIL("nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

class Klavesnica : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void spatPressedTwiceRunsNothingElse() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        const std::vector<std::vector<QString>> before{{"1", "2"}, {"3", "4"}};
        E->Klik(E->W().Button1);
        QVERIFY(E->Mriezka() != before);
        E->W().BtnSpat->setFocus(Qt::TabFocusReason);
        Stlac(Qt::Key_Space);
        QCOMPARE(E->Mriezka(), before);
        QVERIFY(!E->W().BtnSpat->isEnabled());
        // The undo key names no place for the focus: it goes to the grid.
        QVERIFY2(E->Grid()->HasFocusWithin(), qPrintable(QApplication::focusWidget()->objectName()));
        Stlac(Qt::Key_Space);
        QCOMPARE(E->Mriezka(), before);
        QCOMPARE(E->W().ListBox1->count(), 0);
    }

    void degreeFieldDisabledHandsTheFocusToTheGrid() {
        // A click puts the caret into the read-only degree field; a shape that is
        // not square disables it.
        E->Spinner("UpDown1", true, 1);
        QVERIFY(E->W().Edit1->isEnabled());
        QTest::mouseClick(E->W().Edit1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(E->W().Edit1));
        E->Spinner("UpDown3", false, 1);
        QVERIFY(!E->W().Edit1->isEnabled());
        QVERIFY(E->Grid()->HasFocusWithin());
    }

    void newShapeKeepsTheFocusInTheGrid() {
        // The spinners take no focus, so the cell being typed keeps it; the
        // new shape must not pass it to the next control.
        E->Napis(1, 2, "7");
        E->Spinner("UpDown3", false, 1);
        QVERIFY(E->Grid()->HasFocusWithin());
        Pis(QApplication::focusWidget(), "8");
        QCOMPARE(E->Mriezka()[1][2], QString("8"));
    }

    // A key is judged on the text it would leave: over a selection that it
    // replaces, a full field takes it, and so does a second separator.
    void typingOverTheSelection_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        for (const char* field : {"StringGrid1", "EditKonst", "Form2.Edit3"}) {
            QTest::newRow(qPrintable(QString(field) + " full")) << field << "12345678"
                                                                << "9"
                                                                << "9";
            QTest::newRow(qPrintable(QString(field) + " separator")) << field << "1,5"
                                                                     << ",25"
                                                                     << ",25";
        }
        // Fields with a length of their own.
        QTest::newRow("generovatFrm.Edit1 full") << "generovatFrm.Edit1"
                                                 << "-999"
                                                 << "7"
                                                 << "7";
        QTest::newRow("Form2.Edit1 full") << "Form2.Edit1"
                                          << "1"
                                          << "3"
                                          << "3";
    }
    void typingOverTheSelection() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        if (field == "StringGrid1") {
            E->Napis(0, 0, text);
            E->KlikNaBunku(1, 0);
            // Back to the full cell: its editor opens with the text selected.
            E->KlikNaBunku(0, 0);
            QLineEdit* editor = E->Grid()->Editor();
            QVERIFY(editor);
            QCOMPARE(editor->selectedText(), text);
            Pis(editor, keys);
            QCOMPARE(E->Mriezka()[0][0], result);
            return;
        }
        if (field.startsWith("Form2.")) E->Menu("Elementrneriadkovopercie1");
        if (field == "generovatFrm.Edit1") E->Menu("generovatMaticu");
        auto* edit = qobject_cast<QLineEdit*>(E->P->Platforma.Find(field.toStdString()));
        QVERIFY(edit);
        edit->window()->activateWindow();
        edit->setFocus();
        edit->clear();
        Pis(edit, text);
        QCOMPARE(edit->text(), text);
        Prepis(edit, keys);
        QCOMPARE(edit->text(), result);
    }

    // The click on the current cell of an inactive window: the desktop
    // activates the window after the button has come up, while the view waits
    // to tell a click from a double click. Whatever is typed meanwhile belongs
    // to the cell.
    void keysRightAfterTheActivatingClick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("Ctrl+V") << "^V"
                                << "5";
        QTest::newRow("Ctrl+A, a digit") << "^A7"
                                         << "7";
        QTest::newRow("a digit") << "7"
                                 << "7";
    }
    void keysRightAfterTheActivatingClick() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        E->Napis(0, 0, "1");
        E->KlikNaBunku(1, 0);
        E->KlikNaBunku(0, 0);
        E->Menu("Elementrneriadkovopercie1");
        QVERIFY(QTest::qWaitForWindowActive(E->P->Form2.get()));
        // The cell editor closed as the window lost the focus; a click within a
        // double click's time of that would be taken for part of it.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QApplication::clipboard()->setText("5");
        const QRect cell = E->Grid()->visualRect(E->Grid()->model()->index(0, 0));
        QTest::mouseClick(E->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        E->W().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&E->W()));
        for (int i = 0; i < typed.size(); ++i) {
            if (typed[i] == '^') {
                // Each event goes where the keyboard's focus is at that moment.
                ++i;
                QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
                Stlac(static_cast<Qt::Key>(typed[i].unicode()), Qt::ControlModifier);
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
            } else {
                Pis(QApplication::focusWidget(), typed.mid(i, 1));
            }
        }
        QCOMPARE(E->Mriezka()[0][0], result);
    }

    // Ctrl+Z is "Späť" wherever the focus is in the main window, except in a
    // field that has typing of its own to take back.
    void ctrlZ() {
        E->Spinner("UpDown1", false, 2);
        const std::vector<std::vector<QString>> before{{"1", "2"}, {"3", "4"}};
        E->NapisMaticu(before);
        E->Klik(E->W().Button1);
        const auto after = E->Mriezka();
        QVERIFY(after != before);
        E->KlikNaBunku(0, 1);
        Pis(E->Grid()->Editor(), "9");
        Stlac(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(E->Mriezka(), after);
        QVERIFY(E->W().BtnSpat->isEnabled());
        Stlac(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(E->Mriezka(), before);
        QVERIFY(!E->W().BtnSpat->isEnabled());
        // Disabled, the key does nothing, and neither does its shortcut.
        E->W().Button1->setFocus();
        Stlac(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(E->Mriezka(), before);
    }

    void f1ShowsTheHelp() {
        Stlac(Qt::Key_F1);
        QVERIFY(E->P->form_napoveda->isVisible());
        QVERIFY(E->P->Aplikacia.form_napoveda.Visible);
        QVERIFY(E->W().Nvod1->shortcut() == QKeySequence(Qt::Key_F1));
    }

    void altOpensTheMenus() {
        const struct {
            Qt::Key key;
            const char* menu;
            QString caption;
        } cases[] = {{Qt::Key_M, "MEnu1", "Možnosti"}, {Qt::Key_N, "Npoveda1", "Nápoveda"}};
        // From a key and from the cell being typed, whose filter must not eat the letter.
        for (bool inCell : {false, true}) {
            if (inCell) E->KlikNaBunku(0, 0);
            for (const auto& c : cases) {
                auto* menu = E->W().findChild<QMenu*>(c.menu);
                QVERIFY(menu);
                QCOMPARE(menu->title().remove('&'), c.caption);
                Stlac(c.key, Qt::AltModifier);
                QTRY_VERIFY2(menu->isVisible(), c.menu);
                menu->close();
            }
        }
        QCOMPARE(E->Mriezka()[0][0], QString());
    }

    void escapeClosesAToolWindow_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form2") << "Elementrneriadkovopercie1"
                               << "Form2";
        QTest::newRow("generovatFrm") << "generovatMaticu"
                                      << "generovatFrm";
        QTest::newRow("form_napoveda") << "Nvod1"
                                       << "form_napoveda";
        QTest::newRow("Form_vlastnosti") << "Oprograme1"
                                         << "Form_vlastnosti";
    }
    void escapeClosesAToolWindow() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        E->Menu(qPrintable(menu));
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) window = w;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The About window has no control that takes the focus; the key goes to the window.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(E->W().isVisible());
    }
};

QTEST_MAIN(Klavesnica)
#include "test_ui_klavesnica.moc"
