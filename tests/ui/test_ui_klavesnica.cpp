// What a keyboard user meets: where the focus goes when the focused key
// disables itself, typing over a selection, the keys right after the click that
// activates the window, and the shortcuts of a desktop program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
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
};

QTEST_MAIN(Klavesnica)
#include "test_ui_klavesnica.moc"
