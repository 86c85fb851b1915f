// What a screen reader finds in the windows, through Qt's accessibility
// interfaces: the step report as a text it reads line by line, the grid's
// editor named by its cell and the focus where the keyboard is, the windows as
// windows, the spinners as spin buttons with a value, the line across the main
// window as a separator, the keys of the elementary operations by what they
// do, and the About window's link reached and opened from the keyboard. The
// events that reach the accessibility bus are checked end to end (e2e.py).
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "Pomocnik.h"
#include "ui/PohladPostupu.h"
#include "ui/Postup.h"
#include "ui/Spinner.h"
#include "workspace/Nastavenia.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

QAccessibleInterface* Pristup(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The text of a text interface line by line, as a screen reader walks it.
QStringList Riadky(QAccessibleTextInterface* t) {
    QStringList out;
    int offset = 0;
    while (offset < t->characterCount()) {
        int start = -1, end = -1;
        const QString line = t->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start != offset || end <= offset) {
            out << QString("(no line at %1: %2..%3)").arg(offset).arg(start).arg(end);
            break;
        }
        out << (line.endsWith('\n') ? line.chopped(1) : line);
        offset = end;
    }
    return out;
}

// Whether the lines hold these, in this order, others between them allowed.
bool PoPoradi(const QStringList& lines, const QStringList& wanted) {
    auto it = lines.begin();
    for (const QString& w : wanted) {
        it = std::find(it, lines.end(), w);
        if (it == lines.end()) return false;
        ++it;
    }
    return true;
}

QList<QAccessibleInterface*> FokusovaneBunky(QAccessibleInterface* table) {
    QList<QAccessibleInterface*> out;
    QAccessibleTableInterface* t = table->tableInterface();
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->cellAt(r, c)->state().focused) out << t->cellAt(r, c);
    return out;
}

} // namespace

class Pristupnost : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    // Each step's sentences, then its matrix row by row, values whole.
    void reportReadLineByLine() {
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2); // 2 x 3
        E->NapisMaticu({{"2", "4", "6"}, {"1", "3", "5"}});
        E->Klik(E->W().BtnGEM);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
        QAccessibleInterface* i = Pristup(p->Obsah);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Document);
        QVERIFY(i->state().readOnly && i->state().multiLine);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const QStringList lines = Riadky(t);
        QCOMPARE(lines, t->text(0, t->characterCount()).chopped(1).split('\n'));
        // 2 4 6 / 1 3 5: row 1 halved, then taken from row 2; row 2 is 0 1 2.
        QVERIFY2(PoPoradi(lines, {"riadok 1: 2, 4, 6", "riadok 2: 1, 3, 5",
                                  QString::fromUtf8("Riadok 1 som predelil číslom 2."), "riadok 1: 1, 2, 3",
                                  QString::fromUtf8("K riadku 2 som pripočítal -1 -násobok 1.riadku."),
                                  "riadok 1: 1, 2, 3", "riadok 2: 0, 1, 2"}),
                 qPrintable(lines.join(" | ")));
        QCOMPARE(i->text(QAccessible::Value), t->text(0, t->characterCount()));
        // Lines before and after one, as a reader's arrows go.
        const int second = static_cast<int>(lines[0].size()) + 1;
        int start = -1, end = -1;
        QCOMPARE(t->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), lines[1] + '\n');
        QCOMPARE(start, second);
        QCOMPARE(t->textBeforeOffset(second + 2, QAccessible::LineBoundary, &start, &end), lines[0] + '\n');
        QCOMPARE(start, 0);
        // Nothing to select in the report.
        QCOMPARE(t->selectionCount(), 0);
    }

    // The reader's caret moves the view: a line scrolled into view stands
    // where the reader says it is, and a point there is that line's.
    void readersCaretScrollsTheView() {
        zorvik::TForm1& m = E->M();
        m.PocetRiadkov = 7;
        m.PocetStlpcov = 8;
        m.ZmenRozmer(7, 8);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 8; ++c)
                m.StringGrid1.SetCell(c, r, std::to_string((r * 5 + c * 3) % 11 - 5));
        E->P->RefreshAll();
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
        QAccessibleTextInterface* t = Pristup(p->Obsah)->textInterface();
        QScrollBar* v = p->Obsah->verticalScrollBar();
        QCOMPARE(v->value(), 0);
        QVERIFY(v->maximum() > 0);
        // The last matrix row of the report, far below its start.
        const QString text = t->text(0, t->characterCount());
        const int last = static_cast<int>(text.lastIndexOf("\nriadok 7: ")) + 1;
        QVERIFY(last > 0);
        t->setCursorPosition(last + 3);
        QCOMPARE(t->cursorPosition(), last + 3);
        QVERIFY(v->value() > 0);
        const QRect r = t->characterRect(last + 3);
        const QRect view(p->Obsah->viewport()->mapToGlobal(QPoint(0, 0)), p->Obsah->viewport()->size());
        QVERIFY2(view.contains(r),
                 qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        int start = -1, end = -1;
        QVERIFY(t->textAtOffset(last + 3, QAccessible::LineBoundary, &start, &end).startsWith("riadok 7: "));
        QCOMPARE(start, last);
        QCOMPARE(t->offsetAtPoint(r.center()), last);
    }

    // The reader gets a long fraction whole; the view draws it shortened.
    void aLongFractionIsReadWhole() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"1", "0"}, {"0", "1"}});
        E->M().StringGrid1.SetCell(0, 0, "1E300");
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
        p->Zlomky->setChecked(true);
        QVERIFY(p->Obsah->Text().contains(QString::fromUtf8("1/1000…000")));
        const QString text = Pristup(p->Obsah)->text(QAccessible::Value);
        QVERIFY(text.contains("1/1" + QString(300, '0') + ", 0\n"));
        for (const QString& line : text.split('\n'))
            if (line.startsWith("riadok ")) QVERIFY2(!line.contains(QString::fromUtf8("…")), qPrintable(line));
    }

    // The editor is named by its cell and has the focus; no cell has it then,
    // none when the focus has left the grid, and the current one while the
    // grid itself has it.
    void gridEditorNamedByItsCell() {
        E->KlikNaBunku(1, 2);
        QLineEdit* editor = E->Grid()->Editor();
        QVERIFY(editor && editor->hasFocus());
        QAccessibleInterface* e = Pristup(editor);
        QCOMPARE(e->text(QAccessible::Name), QString::fromUtf8("riadok 2, stĺpec 3"));
        QVERIFY(e->state().focused);
        QAccessibleInterface* table = Pristup(E->Grid());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("A"));
        QCOMPARE(table->focusChild(), e);
        QVERIFY(FokusovaneBunky(table).isEmpty());
        // The editor lies over its cell.
        const QRect bunka = table->tableInterface()->cellAt(1, 2)->rect();
        QCOMPARE(table->childAt(bunka.center().x(), bunka.center().y()), e);
        Pis(editor, "7");
        QCOMPARE(table->tableInterface()->cellAt(1, 2)->text(QAccessible::Name), QString("7"));
        QTest::keyClick(editor, Qt::Key_Right);
        QCOMPARE(Pristup(E->Grid()->Editor())->text(QAccessible::Name), QString::fromUtf8("riadok 2, stĺpec 4"));

        // Away to the field k: no cell keeps the focus.
        E->Klik(E->W().EditKonst);
        QVERIFY(E->W().EditKonst->hasFocus());
        QVERIFY(FokusovaneBunky(table).isEmpty());
        QCOMPARE(table->focusChild(), nullptr);

        // Without the editor always shown, the current cell has the focus.
        E->Menu("Automatickyeditovahodnoty1");
        QVERIFY(!E->M().StringGrid1.AlwaysShowEditor);
        E->KlikNaBunku(2, 1);
        QVERIFY(E->Grid()->hasFocus() && !E->Grid()->Editor());
        const auto focused = FokusovaneBunky(table);
        QCOMPARE(focused.size(), 1);
        QCOMPARE(focused[0]->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(focused[0]->tableCellInterface()->columnIndex(), 1);
        QCOMPARE(table->focusChild(), focused[0]);
        QCOMPARE(table->indexOfChild(focused[0]), 2 * 5 + 1);
        QCOMPARE(table->child(2 * 5 + 1), focused[0]);
    }

    // The table is the grid's shape, cell by cell, without headers.
    void gridTableFollowsItsShape() {
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        QAccessibleInterface* table = Pristup(E->Grid());
        QCOMPARE(table->childCount(), 4 * 5);
        QCOMPARE(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QString("4"));
        E->Spinner("UpDown1", false, 2); // 2 x 2
        QCOMPARE(table->childCount(), 2 * 2);
        QCOMPARE(table->tableInterface()->rowCount(), 2);
        QCOMPARE(table->tableInterface()->cellAt(2, 0), nullptr);
        for (int k = 0; k < table->childCount(); ++k)
            QCOMPARE(table->child(k)->role(), QAccessible::Cell);
    }

    void windowsAreWindows() {
        for (const char* menu :
             {"Elementrneriadkovopercie1", "generovatMaticu", "Nvod1", "Oprograme1", "Postupsmaticami1"})
            E->Menu(menu);
        for (QWidget* w :
             {static_cast<QWidget*>(&E->W()), static_cast<QWidget*>(E->P->Form2.get()),
              static_cast<QWidget*>(E->P->generovatFrm.get()), static_cast<QWidget*>(E->P->form_napoveda.get()),
              static_cast<QWidget*>(E->P->Form_vlastnosti.get()), static_cast<QWidget*>(E->P->Postup.get())}) {
            QVERIFY(w && w->isVisible());
            QCOMPARE(Pristup(w)->role(), QAccessible::Window);
            QCOMPARE(Pristup(w)->text(QAccessible::Name), w->windowTitle());
        }
    }

    // A spin button with the count it sets as its value, and its arrows.
    void spinnersAreSpinButtons() {
        struct Pripad {
            const char* Name;
            QString Nazov;
            int Hodnota, Min, Max;
        };
        const Pripad pripady[] = {{"UpDown1", QString::fromUtf8("Stupeň"), 4, 2, 7},
                                  {"UpDown2", "Riadky", 4, 1, 7},
                                  {"UpDown3", QString::fromUtf8("Stĺpce"), 5, 1, 8},
                                  {"UpDown4", "Modulo", 5, 2, 97}};
        for (const auto& c : pripady) {
            auto* s = E->W().findChild<Spinner*>(c.Name);
            QVERIFY(s);
            QAccessibleInterface* i = Pristup(s);
            QCOMPARE(i->role(), QAccessible::SpinBox);
            QCOMPARE(i->text(QAccessible::Name), c.Nazov);
            QAccessibleValueInterface* v = i->valueInterface();
            QVERIFY(v);
            QCOMPARE(v->currentValue().toInt(), c.Hodnota);
            QCOMPARE(v->minimumValue().toInt(), c.Min);
            QCOMPARE(v->maximumValue().toInt(), c.Max);
            QCOMPARE(i->childCount(), 2);
        }
        E->Spinner("UpDown2", false, 1);
        QCOMPARE(Pristup(E->W().UpDown2)->valueInterface()->currentValue().toInt(), 3);
        QCOMPARE(Pristup(E->W().UpDown2)->text(QAccessible::Value), QString("3"));
        QCOMPARE(Pristup(E->W().UpDown1)->valueInterface()->currentValue().toInt(), 3);
    }

    void bevelIsASeparator() {
        auto* bevel = E->W().findChild<QWidget*>("Bevel1");
        QVERIFY(bevel);
        QCOMPARE(Pristup(bevel)->role(), QAccessible::Separator);
    }

    void elementaryKeysSayWhich() {
        E->Menu("Elementrneriadkovopercie1");
        auto* riadky = E->P->Form2->findChild<QPushButton*>("Button1");
        auto* stlpce = E->P->Form2->findChild<QPushButton*>("Button2");
        QCOMPARE(riadky->text(), QString::fromUtf8("Vykonať"));
        QCOMPARE(stlpce->text(), QString::fromUtf8("Vykonať"));
        QCOMPARE(Pristup(riadky)->text(QAccessible::Name), QString::fromUtf8("Vykonať riadkovú operáciu"));
        QCOMPARE(Pristup(stlpce)->text(QAccessible::Name), QString::fromUtf8("Vykonať stĺpcovú operáciu"));
    }

    // The link takes the focus when its window is active and opens with Enter
    // or Space, as with a click; to a screen reader it is a link it can press.
    void aboutLinkByKeyboard() {
        E->Menu("Oprograme1");
        QWidget* okno = E->P->Form_vlastnosti.get();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        QLabel* link = E->P->Form_vlastnosti->Label9;
        QTRY_VERIFY(link->hasFocus());
        const std::string web(zorvik::Nastavenia::WebOtvoreny);
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(E->Opened, std::vector<std::string>{web});
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(E->Opened.size(), std::size_t{2});
        // Other keys open nothing; Escape still closes the window.
        QTest::keyClick(link, Qt::Key_A);
        QCOMPARE(E->Opened.size(), std::size_t{2});
        QAccessibleInterface* i = Pristup(link);
        QCOMPARE(i->role(), QAccessible::Link);
        QCOMPARE(i->text(QAccessible::Name), link->text());
        QVERIFY(i->state().focusable && i->state().focused);
        QAccessibleActionInterface* a = i->actionInterface();
        QVERIFY(a);
        a->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(E->Opened.size(), std::size_t{3});
        // Tab comes back to it, the window's one stop, and shows where it is.
        QTest::keyClick(link, Qt::Key_Tab);
        QVERIFY(link->hasFocus());
        UlozSnimku(okno, "form_vlastnosti-odkaz");
        QTest::keyClick(link, Qt::Key_Escape);
        QVERIFY(!okno->isVisible());
    }
};

QTEST_MAIN(Pristupnost)
#include "test_ui_pristupnost.moc"
