// The window "Kontrola postupu": made when the menu first asks for it, a right
// step, a wrong step with its cell marked and named for a screen reader, the
// goal reached with the solution; the verdict announced; the worked solution
// copied. Pictures are saved for a person to look at.
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "Pomocnik.h"
#include "ui/Kontrola.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// What the window tells screen readers, caught as an accessibility client
// would receive it.
std::vector<QString> Oznamenia;
void Zachyt(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Alert && e->accessibleInterface())
        Oznamenia.push_back(e->accessibleInterface()->text(QAccessible::Description));
}

} // namespace

class OknoKontroly : public QObject, Skuska {
    Q_OBJECT

    TKontrola& K() { return *E->P->Kontrola; }

    // The verdict as a screen reader has it: the description of the verdict's
    // accessible object, and, where the platform's accessibility is on (a
    // screen reader listens), the last alert sent, which must carry it.
    QString Oznamene() {
        QAccessibleInterface* posudok = QAccessible::queryAccessibleInterface(K().Posudok);
        if (!posudok) return {};
        const QString opis = posudok->text(QAccessible::Description);
        if (QAccessible::isActive() && (Oznamenia.empty() || Oznamenia.back() != opis)) return "no alert";
        return opis;
    }

    // Writes the text into a cell of the student's grid as typed keys, over
    // what the cell holds.
    void Napis(int riadok, int stlpec, const QString& text) {
        QTableWidget* t = K().Dalsia;
        t->setFocus();
        t->setCurrentCell(riadok, stlpec);
        // The current cell opens its editor; it may be open already.
        const QModelIndex index = t->model()->index(riadok, stlpec);
        const auto otvoreny = [&]() -> QLineEdit* {
            for (auto* e : t->viewport()->findChildren<QLineEdit*>("InplaceEdit"))
                if (e->isVisible() && e->geometry().intersects(t->visualRect(index))) return e;
            return nullptr;
        };
        if (!otvoreny()) t->edit(index);
        QLineEdit* editor = otvoreny();
        QVERIFY(editor);
        editor->setFocus();
        Prepis(editor, text);
    }
    void Enter() {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_Return);
    }

private slots:
    void init() {
        Zacni();
        Oznamenia.clear();
        QAccessible::installUpdateHandler(Zachyt);
        QAccessible::setActive(true);
    }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void rightWrongAndTheGoal() {
        E->Spinner("UpDown2", false, 2); // 2 x 5
        E->Spinner("UpDown3", false, 1); // 2 x 4
        E->NapisMaticu({{"1", "2", "3", "4"}, {"2", "5", "7", "11"}});
        QVERIFY(!E->P->Kontrola);
        QCOMPARE(E->W().Skontrolovatmojpostup1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        E->W().Skontrolovatmojpostup1->trigger();
        QVERIFY(E->P->Kontrola);
        QVERIFY(QTest::qWaitForWindowExposed(&K()));
        QVERIFY(K().Ciel[0]->isChecked());
        QCOMPARE(K().Predchadzajuca->item(1, 3)->text(), QString("11"));
        // The next matrix starts as the previous one.
        QCOMPARE(K().Dalsia->item(1, 2)->text(), QString("7"));

        // A right step: row 2 minus twice row 1.
        Napis(1, 0, "0");
        Napis(1, 1, "1");
        Napis(1, 2, "1");
        Napis(1, 3, "3");
        Enter();
        QVERIFY2(K().Posudok->text().contains("K riadku 2 si pripočítal -2 -násobok 1.riadku."),
                 qPrintable(K().Posudok->text()));
        QCOMPARE(K().Predchadzajuca->item(1, 3)->text(), QString("3"));
        QCOMPARE(K().Priebeh->count(), 2);
        QVERIFY(K().Spat->isEnabled());
        QVERIFY(Oznamene().startsWith("Správne."));
        UlozSnimku(&K(), "kontrola-spravne");

        // A wrong one: row 2 is to stay, one entry changed. The cell is
        // marked, and a screen reader names it as wrong.
        Napis(1, 2, "2");
        K().Skontrolovat->click();
        QVERIFY(K().Posudok->text().contains("V 2. riadku a 3. stĺpci má byť 1, máš 2."));
        QVERIFY(Oznamene().startsWith("Nesprávne"));
        QCOMPARE(K().Dalsia->item(1, 2)->background().color(), QColor(255, 205, 205));
        QCOMPARE(K().Dalsia->item(1, 1)->background().style(), Qt::NoBrush);
        QAccessibleInterface* tabulka = QAccessible::queryAccessibleInterface(K().Dalsia);
        QVERIFY(tabulka && tabulka->tableInterface());
        QAccessibleInterface* bunka = tabulka->tableInterface()->cellAt(1, 2);
        QVERIFY(bunka);
        QCOMPARE(bunka->text(QAccessible::Name), QString("2, 2. riadok, 3. stĺpec, chybne"));
        // Not accepted: the previous matrix stays.
        QCOMPARE(K().Predchadzajuca->item(1, 2)->text(), QString("1"));
        UlozSnimku(&K(), "kontrola-chybne");

        // Corrected, and on to the reduced form: the goal and the solution.
        Napis(1, 2, "1");
        Napis(0, 1, "0");
        Napis(0, 2, "1");
        Napis(0, 3, "-2");
        Enter();
        QVERIFY(K().Posudok->text().contains("Matica je v redukovanom stupňovitom tvare."));
        QVERIFY(K().Posudok->text().contains("x = (-2, 3, 0) + t₁·(-1, -1, 1)"));
        QCOMPARE(K().Dalsia->item(1, 2)->background().style(), Qt::NoBrush);
        QCOMPARE(K().Priebeh->count(), 4);
        UlozSnimku(&K(), "kontrola-ciel");

        // The worked solution, the wrong attempt among its steps.
        K().Kopirovat->click();
        const QString text = QApplication::clipboard()->mimeData()->text();
        QVERIFY(text.contains("Pokus, ktorý nebol prijatý:"));
        QVERIFY(text.contains("2. krok:"));
        QVERIFY(QApplication::clipboard()->mimeData()->html().contains("<table"));
        // On paper as the step report is printed, for a person to look at.
        QVERIFY(K().UlozPdf(PriecinokSnimok() + "/kontrola.pdf").Uspesny());

        // Späť takes the last step back.
        K().Spat->click();
        QCOMPARE(K().Predchadzajuca->item(0, 3)->text(), QString("4"));
    }

    void pastedBlockAndEscape() {
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 3); // 2 x 2
        E->NapisMaticu({{"2", "1"}, {"1", "1"}});
        E->W().Skontrolovatmojpostup1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&K()));
        K().Ciel[1]->click();
        K().ZacatZnova->click();
        QCOMPARE(K().Dalsia->columnCount(), 4);
        K().Dalsia->setFocus();
        K().Dalsia->setCurrentCell(0, 0);
        QApplication::clipboard()->setText("1 1 0 1\n2 1 1 0");
        auto* vloz = K().Dalsia->findChild<QAction*>("Vlozit");
        QVERIFY(vloz);
        vloz->trigger();
        QCOMPARE(K().Dalsia->item(1, 2)->text(), QString("1"));
        K().Skontrolovat->click();
        QVERIFY(K().Posudok->text().contains("Vymenil si riadky 1 a 2."));
        QTest::keyClick(&K(), Qt::Key_Escape);
        QVERIFY(!K().isVisible());
        QVERIFY(!E->P->Aplikacia.Kontrola.Visible);
    }
};

QTEST_MAIN(OknoKontroly)
#include "test_ui_kontrola.moc"
