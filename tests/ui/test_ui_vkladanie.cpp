// Pasting into the grid's cell editor and the number fields, in every way a
// desktop offers: Ctrl+V, Shift+Insert, the context menu and the middle
// button (the X selection, hence a real X server). Pasted text skips the key
// filter; only a field with a length of its own cuts it.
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
        QTest::addColumn<Sposob>("how");
        struct Pole {
            const char* Name;
            const char* Pasted;
            const char* Kept;
        };
        // The grid and k take any text, longer than eight characters too;
        // A of the elementary operations keeps one character, the generator's
        // bound four.
        const Pole fields[] = {{"StringGrid1", "12,5x", "12,5x"},
                               {"StringGrid1", "123456789,25", "123456789,25"},
                               {"EditKonst", "abc-1.5", "abc-1.5"},
                               {"Form2.Edit1", "34", "3"},
                               {"generovatFrm.Edit1", "-123456", "-123"}};
        const std::pair<const char*, Sposob> ways[] = {{"Ctrl+V", Sposob::CtrlV},
                                                       {"Shift+Insert", Sposob::ShiftInsert},
                                                       {"context menu", Sposob::KontextoveMenu},
                                                       {"middle button", Sposob::StrednyKlik}};
        for (const Pole& f : fields)
            for (const auto& [label, how] : ways)
                QTest::addRow("%s %s by %s", f.Name, f.Pasted, label)
                    << QString(f.Name) << QString(f.Pasted) << QString(f.Kept) << how;
    }
    void paste() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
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
    }

    // A bad pasted text is caught where the grid is read, with its warning.
    void badPastedTextIsReportedWhenRead() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        E->KlikNaBunku(1, 0);
        QLineEdit* edit = E->Grid()->Editor();
        QVERIFY(edit);
        Vloz(edit, "3x", Sposob::CtrlV);
        E->Klik(E->W().BtnGEM);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->Boxes[0].Text, std::string(zorvik::Texty::NespravnaHodnota));
        QCOMPARE(E->Grid()->currentIndex(), E->Grid()->model()->index(1, 0));
        QCOMPARE(E->Mriezka()[1][0], QString("3x"));
    }
};

QTEST_MAIN(Vkladanie)
#include "test_ui_vkladanie.moc"
