// The window "Postup s maticami": opened from the menu and by a double click
// on the step log, made only then, following every operation; the switch of
// fractions; copying, LaTeX, HTML and PDF. Pictures are saved for a person to
// look at.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "Pomocnik.h"
#include "ui/PohladPostupu.h"
#include "ui/Postup.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

QString Text(TPostup* p) { return p->Obsah->Text(); }

} // namespace

class OknoPostupu : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void madeOnFirstUseAndFollowsEveryOperation() {
        QVERIFY(!E->P->Postup);
        E->Spinner("UpDown2", false, 2); // 2 x 5
        E->Spinner("UpDown3", false, 2); // 2 x 3
        E->NapisMaticu({{"2", "4", "6"}, {"1", "3", "5"}});
        E->Klik(E->W().BtnGEM);
        // Still not made: nothing has asked for it.
        QVERIFY(!E->P->Postup);
        QCOMPARE(E->W().Postupsmaticami1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QString::fromUtf8("Postup s maticami"));
        QVERIFY(Text(p).contains(QString::fromUtf8("Riadok 1 som predelil číslom 2.")));
        QVERIFY(Text(p).contains(QString::fromUtf8("K riadku 2 som pripočítal -1 -násobok 1.riadku.")));
        QCOMPARE(p->Postup().Kroky.size(), std::size_t{3});
        // A screen reader reads what the view shows.
        QAccessibleInterface* citac = QAccessible::queryAccessibleInterface(p->Obsah);
        QVERIFY(citac);
        QVERIFY(citac->text(QAccessible::Value).contains(QString::fromUtf8("Riadok 1 som predelil číslom 2.")));

        // The next operation replaces the report at once.
        E->Klik(E->W().BtnJEM);
        QVERIFY(Text(p).contains(QString::fromUtf8("Úprava na jednotkovú maticu:")));
        QVERIFY(Text(p).contains(QString::fromUtf8("K riadku 1 som pripočítal -2 -násobok 2.riadku.")));
        // The clearing key empties the log, and the report with it.
        E->Klik(E->W().BtnC);
        QVERIFY(p->Postup().Kroky.empty());
    }

    void doubleClickOnTheLogOpensIt() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"2", "1"}, {"1", "1"}});
        E->Klik(E->W().BtnInverzna);
        QVERIFY(!E->P->Postup);
        QListWidget* log = E->W().ListBox1;
        const QRect riadok = log->visualItemRect(log->item(0));
        QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, riadok.center());
        QVERIFY(E->P->Postup);
        QVERIFY(E->P->Postup->isVisible());
        QVERIFY(Text(E->P->Postup.get()).contains(QString::fromUtf8("Riadok 2 som vynásobil číslom -1.")));
    }

    void scrollsByKeysAndShowsTheNewestStep() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        p->resize(600, 260);
        QScrollBar* v = p->Obsah->verticalScrollBar();
        // The tool window's operations one by one make one growing log: the
        // view keeps its newest step in sight.
        E->Menu("Elementrneriadkovopercie1");
        for (int i = 0; i < 6; ++i) {
            E->Klik(E->P->Form2->Button1);
            QCOMPARE(v->value(), v->maximum());
        }
        QCOMPARE(p->Postup().Kroky.size(), std::size_t{7});
        QVERIFY(v->maximum() > 0);
        p->activateWindow();
        p->Obsah->setFocus();
        QTest::keyClick(p->Obsah, Qt::Key_Home);
        QCOMPARE(v->value(), 0);
        QTest::keyClick(p->Obsah, Qt::Key_PageDown);
        QCOMPARE(v->value(), std::min(v->pageStep(), v->maximum()));
        QTest::keyClick(p->Obsah, Qt::Key_End);
        QCOMPARE(v->value(), v->maximum());
        // A new operation is shown from its start.
        E->Klik(E->W().BtnGEM);
        QCOMPARE(v->value(), 0);
        QVERIFY(Text(p).contains(QString::fromUtf8("Úprava matice Gaussovou eliminačnou metódou:")));
        // Escape closes the window; the menu opens it again, the view in focus.
        QTest::keyClick(p->Obsah, Qt::Key_Escape);
        QVERIFY(!p->isVisible());
        E->Menu("Postupsmaticami1");
        QVERIFY(p->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(p));
        QCOMPARE(QApplication::focusWidget(), p->Obsah);
    }

    void aNarrowViewWrapsNotesAndScrollsSideways() {
        zorvik::TPostup postup;
        zorvik::TPolozkaPostupu krok;
        krok.Log = {"  K riadku 2 som pripočítal -1/3 -násobok 1.riadku."};
        krok.Matica = {std::vector<std::string>(8, "-123456789,123"), std::vector<std::string>(8, "0")};
        krok.Ciara = 7;
        krok.ZmeneneRiadky = {2};
        krok.Poznamka = "Po tomto kroku je ľavá polovica riadku 2 presne nulová; čísla, ktoré v nej zostali, "
                        "vznikli len zaokrúhľovaním.";
        postup.Kroky = {krok};
        TPohladPostupu view;
        view.Nastav(&postup, false, TPohladPostupu::Posun::Zaciatok);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
        // The long note takes at least three lines where a short one takes one.
        const int dlha = view.VyskaDokumentu();
        zorvik::TPostup kratka = postup;
        kratka.Kroky[0].Poznamka = "Presne nula.";
        view.Nastav(&kratka, false, TPohladPostupu::Posun::Zaciatok);
        QVERIFY(dlha >= view.VyskaDokumentu() + 2 * view.fontMetrics().lineSpacing());
        view.Nastav(&postup, false, TPohladPostupu::Posun::Zaciatok);
        QVERIFY(view.Text().startsWith(QString::fromUtf8("K riadku 2 som pripočítal -1/3 -násobok 1.riadku.\n")));
        QVERIFY(view.Text().contains("-123456789,123\t-123456789,123"));
        UlozSnimku(&view, "postup-uzke");
        // Nothing to show: the view says so.
        view.Nastav(nullptr, false, TPohladPostupu::Posun::Zaciatok);
        QCOMPARE(view.Text(), QString::fromUtf8("Postup sa zobrazí po výpočte.\n"));
    }

    void fractionsAndWhereRoundingChangedTheProcedure() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"0,1", "0,2"}, {"0,3", "0,6"}});
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        p->resize(820, 640);
        QVERIFY(Text(p).contains("30043557123305460"));
        QVERIFY(!Text(p).contains("1/10"));
        UlozSnimku(p, "postup-desatinne");
        QTest::mouseClick(p->Zlomky, Qt::LeftButton, {}, QPoint(8, p->Zlomky->height() / 2));
        QVERIFY(p->Zlomky->isChecked());
        QVERIFY(Text(p).contains("1/10"));
        QVERIFY(Text(p).contains(QString::fromUtf8("Ľavá polovica riadku 2 je presne nulová")));
        QVERIFY(Text(p).contains(QString::fromUtf8("inverzná matica k nej neexistuje")));
        UlozSnimku(p, "postup-zlomky");
    }

    void aLongFractionIsShortenedAndWholeInItsTooltip() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"1", "0"}, {"0", "1"}});
        // No key types an exponent; the text comes as a paste would bring it.
        E->M().StringGrid1.SetCell(0, 0, "1E300");
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        p->Zlomky->setChecked(true);
        // The inverse's 1/10^300 in a matrix cell: the tooltip of the real view.
        const std::optional<QPoint> bunka = p->Obsah->UkazBunku(QString::fromUtf8("1/1000…000"));
        QVERIFY(bunka);
        QHelpEvent tip(QEvent::ToolTip, *bunka, p->Obsah->viewport()->mapToGlobal(*bunka));
        QApplication::sendEvent(p->Obsah->viewport(), &tip);
        QCOMPARE(QToolTip::text(), "1/1" + QString(300, '0'));
        // A cell that is not shortened has none.
        const std::optional<QPoint> jedna = p->Obsah->UkazBunku("1");
        QVERIFY(jedna);
        QHelpEvent ziadny(QEvent::ToolTip, *jedna, p->Obsah->viewport()->mapToGlobal(*jedna));
        QApplication::sendEvent(p->Obsah->viewport(), &ziadny);
        QTRY_VERIFY(!QToolTip::isVisible());
        UlozSnimku(p, "postup-dlhe-zlomky");
    }

    void theLargestMatrixWithFractions() {
        zorvik::TForm1& m = E->M();
        m.PocetRiadkov = 7;
        m.PocetStlpcov = 8;
        m.ZmenRozmer(7, 8);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 8; ++c)
                m.StringGrid1.SetCell(c, r, std::to_string((r * 5 + c * 3) % 11 - 5) + (c % 3 == 0 ? ",5" : ""));
        E->P->Refresh();
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        p->Zlomky->setChecked(true);
        QVERIFY(p->Postup().Kroky.size() > 40);
        // Exactly, row 7 has one non-zero entry by the end of the Gaussian
        // part and is divided by it; a rounding residue keeps the rounded run
        // from it, so the fractions go on to there.
        QVERIFY(p->Postup().Kroky[40].Zlomky);
        QVERIFY(!p->Postup().Kroky[42].Zlomky);
        QScrollBar* v = p->Obsah->verticalScrollBar();
        v->setValue(v->maximum() / 2);
        UlozSnimku(p, "postup-jem-7x8-stred");
        v->setValue(v->maximum());
        UlozSnimku(p, "postup-jem-7x8-koniec");
    }

    void residueModeShowsResidues() {
        E->Klik(E->W().CheckBox1); // modulo 5
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2); // 2 x 3
        E->NapisMaticu({{"1", "2", "3"}, {"3", "4", "0"}});
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        QVERIFY(Text(p).contains(QString::fromUtf8("K riadku 1 som pripočítal 3 -násobok 2.riadku.")));
        QVERIFY(p->Postup().Zvysky);
        QVERIFY(!p->Zlomky->isEnabled());
        QVERIFY(!p->Postup().Kroky.back().Zlomky);
        UlozSnimku(p, "postup-zvysky");
    }

    void printOpensQtsPrintDialog() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"2", "1"}, {"1", "1"}});
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        // The print dialog is expected here; it is looked at and cancelled.
        Straz.reset();
        QString dialog;
        QTimer hladac;
        connect(&hladac, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                dialog = m->metaObject()->className();
                m->close();
            }
        });
        hladac.start(20);
        QTest::mouseClick(p->Tlacit, Qt::LeftButton);
        hladac.stop();
        QCOMPARE(dialog, QString("QPrintDialog"));
        QVERIFY(E->Boxes.empty());
    }

    void copyLatexHtmlAndPdf() {
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2); // 2 x 3
        E->NapisMaticu({{"2", "4", "6"}, {"1", "3", "5"}});
        E->Klik(E->W().BtnGEM);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        QTest::mouseClick(p->Kopirovat, Qt::LeftButton);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasText());
        QVERIFY(data->hasHtml());
        QVERIFY(data->text().contains("  [ 1 2 | 3 ]"));
        QVERIFY(data->html().contains("<table"));
        // The copy key in the view, and the view's menu.
        QApplication::clipboard()->clear();
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QTest::keyClick(p->Obsah, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().contains("  [ 1 2 | 3 ]"));
        QCOMPARE(p->Obsah->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(p->Obsah->actions().size(), 2);
        QApplication::clipboard()->clear();
        p->Obsah->actions().at(1)->trigger();
        QVERIFY(QApplication::clipboard()->text().startsWith("\\documentclass"));
        QTest::mouseClick(p->KopirovatLatex, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().startsWith("\\documentclass"));
        QVERIFY(QApplication::clipboard()->text().contains("\\begin{array}{rr|r}"));

        QTemporaryDir dir;
        QVERIFY(p->UlozHtml(dir.filePath("postup.html")));
        QFile html(dir.filePath("postup.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(html.readAll()).contains(QString::fromUtf8("Riadok 1 som predelil číslom 2.")));
        QVERIFY(p->UlozPdf(dir.filePath("postup.pdf")));
        QFile pdf(dir.filePath("postup.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // A folder that cannot be written is refused, not reported as saved.
        QVERIFY(!p->UlozHtml(dir.filePath("nie/je/postup.html")));
    }
};

QTEST_MAIN(OknoPostupu)
#include "test_ui_postup.moc"
