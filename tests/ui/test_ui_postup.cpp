// The window "Postup s maticami": opened from the menu and by a double click
// on the step log, made only then, following every operation; the switch of
// fractions; copying, LaTeX, HTML and PDF. Pictures are saved for a person to
// look at.
#include <algorithm>
#include <functional>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "Pomocnik.h"
#include "postup/Vystup.h"
#include "ui/PohladPostupu.h"
#include "ui/Postup.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

QString Text(TOknoPostupu* p) { return p->Obsah->Text(); }

// poppler's pdftotext with its options, over a PDF file.
QString PdfText(const QString& pdf, const QStringList& volby) {
    QProcess proces;
    proces.start("pdftotext", volby + QStringList{"-enc", "UTF-8", pdf, "-"});
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0) return {};
    return QString::fromUtf8(proces.readAllStandardOutput());
}

} // namespace

class OknoPostupu : public QObject, Skuska {
    Q_OBJECT

    // A matrix larger than typing it key by key is worth: its texts straight
    // into the grid's model, shown at once.
    void Matica(int riadkov, int stlpcov, const std::function<std::string(int, int)>& text) {
        zorvik::TForm1& m = E->M();
        m.PocetRiadkov = riadkov;
        m.PocetStlpcov = stlpcov;
        m.ZmenRozmer(riadkov, stlpcov);
        for (int r = 0; r < riadkov; ++r)
            for (int c = 0; c < stlpcov; ++c)
                m.StringGrid1.SetCell(c, r, text(r, c));
        E->P->RefreshAll();
    }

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
        TOknoPostupu* p = E->P->Postup.get();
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
        TOknoPostupu* p = E->P->Postup.get();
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
        // The view grew with each step, the steps before kept: it shows what a
        // view of the whole report shows, and so does what a reader reads.
        TPohladPostupu cely;
        cely.resize(p->Obsah->size());
        cely.Nastav(&p->Postup(), p->Zlomky->isChecked(), TPohladPostupu::Posun::Koniec);
        QCOMPARE(p->Obsah->Text(), cely.Text());
        QCOMPARE(p->Obsah->TextCitacky(), cely.TextCitacky());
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
        TOknoPostupu* p = E->P->Postup.get();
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
        // The notes and the conclusion on paper, for a person to look at.
        QVERIFY(p->UlozPdf(PriecinokSnimok() + "/postup-zlomky.pdf").Uspesny());
    }

    void aLongFractionIsShortenedAndWholeInItsTooltip() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"1", "0"}, {"0", "1"}});
        // No key types an exponent; the text comes as a paste would bring it.
        E->M().StringGrid1.SetCell(0, 0, "1E300");
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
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
        Matica(7, 8, [](int r, int c) { return std::to_string((r * 5 + c * 3) % 11 - 5) + (c % 3 == 0 ? ",5" : ""); });
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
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

    void thePdfKeepsEveryFractionWholeAndInsideThePage() {
        // A 7 x 7 inverse whose determinant has eight digits: 14 columns of
        // fractions such as -1087/24.
        Matica(7, 7, [](int r, int c) { return std::to_string((r * r + 3 * c * c + 5 * r * c + c) % 19 - 9); });
        E->Klik(E->W().BtnInverzna);
        QVERIFY(E->Boxes.empty());
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
        p->Zlomky->setChecked(true);
        QVERIFY(p->Postup().Kroky.back().Zlomky);
        const QString pdf = PriecinokSnimok() + "/postup-inverzna-7x7.pdf";
        QVERIFY(p->UlozPdf(pdf).Uspesny());

        // Every entry of every matrix stands whole on its line of the page.
        const QString text = PdfText(pdf, {"-layout"});
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) read nothing");
        const QStringList slova = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        const QSet<QString> vsetky(slova.begin(), slova.end());
        int zlomkov = 0;
        for (const auto& krok : p->Postup().Kroky)
            for (const auto& riadok : *krok.Zlomky)
                for (const auto& cislo : riadok) {
                    const QString t = QString::fromStdString(zorvik::SkratenyZlomok(cislo));
                    QVERIFY2(vsetky.contains(t), qPrintable("broken or missing: " + t));
                    zlomkov += t.contains('/');
                }
        QVERIFY(zlomkov > 500);

        // No word beyond the page's margins of 15 mm (42.5 pt) on A4 (595 pt).
        const QString slovaPdf = PdfText(pdf, {"-bbox"});
        const QRegularExpression slovo("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<");
        int pocet = 0;
        for (auto it = slovo.globalMatch(slovaPdf); it.hasNext(); ++pocet) {
            const auto z = it.next();
            QVERIFY2(z.captured(1).toDouble() >= 42 && z.captured(2).toDouble() <= 595 - 42,
                     qPrintable("in the margin: " + z.captured(3) + " at " + z.captured(1) + ".." + z.captured(2)));
        }
        QVERIFY(pocet > 1000);

        // Every page ends with its number, and no matrix is cut by the end of
        // a page: each page holds whole matrices of 7 rows (a row is a line of
        // numbers only).
        const QRegularExpression cislo("^-?[0-9]+(/[0-9]+)?$");
        const QStringList strany = text.split('\f');
        int riadkov = 0;
        for (int i = 0; i < strany.size(); ++i) {
            QStringList riadky = strany[i].split('\n');
            while (!riadky.isEmpty() && riadky.last().trimmed().isEmpty())
                riadky.removeLast();
            if (riadky.isEmpty()) continue; // after the last page
            QCOMPARE(riadky.takeLast().trimmed(), QString::number(i + 1));
            int naStrane = 0;
            for (const QString& r : riadky) {
                const QStringList slova = r.split(' ', Qt::SkipEmptyParts);
                naStrane += !slova.isEmpty() && std::all_of(slova.begin(), slova.end(), [&](const QString& s) {
                    return cislo.match(s).hasMatch();
                });
            }
            QVERIFY2(naStrane % 7 == 0, qPrintable(QString("page %1: %2 rows").arg(i + 1).arg(naStrane)));
            riadkov += naStrane;
        }
        QCOMPARE(riadkov, 7 * static_cast<int>(p->Postup().Kroky.size()));
    }

    void theReportFinishesTheReductionAndConcludes() {
        E->Spinner("UpDown2", false, 1);
        E->Spinner("UpDown3", false, 1); // 3 x 4
        E->NapisMaticu({{"1", "2", "3", "4"}, {"2", "4", "7", "9"}, {"1", "2", "4", "5"}});
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
        p->resize(820, 640);
        p->Zlomky->setChecked(true);
        const QString text = Text(p);
        // The program's log ends where JEM stopped; the report's own steps
        // follow under their heading, then the conclusion.
        const auto kde = [&](const char* s) { return text.indexOf(QString::fromUtf8(s)); };
        QVERIFY(kde("Túto maticu neviem ďalej upraviť.") >= 0);
        QVERIFY(kde("Dokončenie na redukovaný stupňovitý tvar (presne):") > kde("Túto maticu neviem ďalej upraviť."));
        QVERIFY(kde("K riadku 1 som pripočítal -3 -násobok 2.riadku.") > kde("Dokončenie na redukovaný"));
        QVERIFY(kde("Záver") > kde("K riadku 3 som pripočítal -1 -násobok 2.riadku."));
        QVERIFY(kde("x = (1, 0, 1) + t₁·(-2, 1, 0)") > kde("Záver"));
        QScrollBar* v = p->Obsah->verticalScrollBar();
        v->setValue(v->maximum());
        UlozSnimku(p, "postup-riesenie");
    }

    void residueModeShowsResidues() {
        E->Klik(E->W().CheckBox1); // modulo 5
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2); // 2 x 3
        E->NapisMaticu({{"1", "2", "3"}, {"3", "4", "0"}});
        E->Klik(E->W().BtnJEM);
        E->Menu("Postupsmaticami1");
        TOknoPostupu* p = E->P->Postup.get();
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
        TOknoPostupu* p = E->P->Postup.get();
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
        TOknoPostupu* p = E->P->Postup.get();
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
        QVERIFY(p->UlozHtml(dir.filePath("postup.html")).Uspesny());
        QFile html(dir.filePath("postup.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(html.readAll()).contains(QString::fromUtf8("Riadok 1 som predelil číslom 2.")));
        QVERIFY(p->UlozPdf(dir.filePath("postup.pdf")).Uspesny());
        QFile pdf(dir.filePath("postup.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // A folder that cannot be written is refused, not reported as saved.
        QVERIFY(!p->UlozHtml(dir.filePath("nie/je/postup.html")).Uspesny());
    }
};

QTEST_MAIN(OknoPostupu)
#include "test_ui_postup.moc"
