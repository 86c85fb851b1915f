// Widgets that go while they are handling their own event, or while their
// window goes. A real box shown from a control's event runs an event loop of
// its own, and taking the focus it closes the grid's cell editor, which the
// view deletes from that loop: a context menu that belongs to the editor must
// not go with it while its item is still being handled (Qt writes to the menu
// once the item's handler has returned).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Pomocnik.h"
#include "ui/Postup.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// The real box, answered by its OK key once it is shown; what was alive then.
struct Odpoved {
    int Boxes = 0;
    bool MenuAlive = false, ActionAlive = false, EditorAlive = false;
};

QAction* PolozkaVlozit(QMenu* menu) {
    const QString vlozit = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions())
        if (a->text().section('\t', 1) == vlozit) return a;
    return nullptr;
}

} // namespace

class TestZivotnost : public QObject, public Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        if (!chyba.isEmpty()) QFAIL(qPrintable(chyba));
    }

    // The cell editor's own context menu, its paste item, a block that the
    // grid refuses: the box of the refusal is shown from inside the menu's
    // click, and the menu is still there while it is open.
    void cellEditorMenuOutlivesTheBoxOfItsPaste() {
        Straz.reset(); // the box is wanted here, and answered below
        Odpoved o;
        QPointer<QMenu> menu;
        QPointer<QAction> vlozit;
        QPointer<QLineEdit> editor;
        E->P->Platforma.ShowBox = [&](zorvik::Ikona icon, std::string_view caption, std::string_view text) {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                ++o.Boxes;
                // Let the box's loop run as a user's reading does.
                QTest::qWait(50);
                o.MenuAlive = !menu.isNull();
                o.ActionAlive = !vlozit.isNull();
                o.EditorAlive = !editor.isNull();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            QtPlatforma::ShowMessageBox(icon, caption, text);
        };
        E->Napis(0, 0, "5");
        editor = E->Grid()->Editor();
        QVERIFY(editor);
        QApplication::clipboard()->setText("1\tx\n2\t3");
        const QPoint at = editor->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
        QApplication::sendEvent(editor, &event);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString("KontextoveMenu"));
        vlozit = PolozkaVlozit(menu);
        QVERIFY(vlozit);
        // A click on the item, as the user makes it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(vlozit).center());
        QTRY_COMPARE(o.Boxes, 1);
        // What makes the case: the box took the focus, and the view deleted
        // the editor from the box's loop.
        QVERIFY2(!o.EditorAlive, "the cell editor outlived the box; this case no longer tests anything");
        QVERIFY2(o.MenuAlive, "the context menu was destroyed inside its own click");
        QVERIFY(o.ActionAlive);
        // Nothing was pasted, and the menu goes once it is done with.
        QCOMPARE(E->Mriezka()[0][0], QString("5"));
        QTRY_VERIFY(menu.isNull());
    }

    // The main window's close box ends the program; the step report's window
    // closes with it at once, before the event loop runs again.
    void reportWindowClosesWithTheMainWindow() {
        E->Menu("Postupsmaticami1");
        QVERIFY(E->P->Postup);
        QVERIFY(E->P->Postup->isVisible());
        E->W().close();
        QVERIFY(!E->W().isVisible());
        QVERIFY(!E->P->Postup->isVisible());
    }

    // The program ended with its main window shown and the cell editor
    // focused (as when the event loop is left from elsewhere): the controls
    // go with the QWidget part of the window, the focused one hands the focus
    // on as it goes, and the signal of that must not reach the window's own
    // handler any more (the sanitizer build catches the call).
    void programEndsWithAControlFocused() {
        E->Napis(0, 0, "5");
        QVERIFY(E->Grid()->Editor());
        QTRY_VERIFY(E->Grid()->Editor()->hasFocus());
        QPointer<QWidget> okno = E->P->Form1.get();
        E->P.reset();
        QVERIFY(okno.isNull());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
};

QTEST_MAIN(TestZivotnost)
#include "test_ui_zivotnost.moc"
