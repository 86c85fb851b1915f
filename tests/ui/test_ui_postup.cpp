// The window "Postup s maticami": opened from the menu and by a double click
// on the step log, made only then, following every operation; the switch of
// fractions; copying, LaTeX, HTML and PDF. Pictures are saved for a person to
// look at.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

#include "Pomocnik.h"
#include "ui/Postup.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

void Uloz(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("ZORVIK_SNIMKY", QDir::currentPath() + "/screenshots");
    QDir().mkpath(dir);
    QApplication::processEvents();
    const QPixmap pm = w->grab();
    QVERIFY(!pm.isNull());
    QVERIFY(pm.save(dir + "/" + name + ".png"));
}

QString Text(TPostup* p) { return p->Obsah->toPlainText(); }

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

    void fractionsAndWhereRoundingChangedTheProcedure() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"0,1", "0,2"}, {"0,3", "0,6"}});
        E->Klik(E->W().BtnInverzna);
        E->Menu("Postupsmaticami1");
        TPostup* p = E->P->Postup.get();
        p->resize(820, 640);
        QVERIFY(Text(p).contains("30043557123305460"));
        QVERIFY(!Text(p).contains("1/10"));
        Uloz(p, "postup-desatinne");
        QTest::mouseClick(p->Zlomky, Qt::LeftButton, {}, QPoint(8, p->Zlomky->height() / 2));
        QVERIFY(p->Zlomky->isChecked());
        QVERIFY(Text(p).contains("1/10"));
        QVERIFY(Text(p).contains(QString::fromUtf8("ľavá polovica riadku 2 presne nulová")));
        QVERIFY(Text(p).contains(QString::fromUtf8("inverzná matica k nej neexistuje")));
        Uloz(p, "postup-zlomky");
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
        // The inverse's 1/10^300 in a matrix cell.
        QTextCursor c = p->Obsah->document()->find(QString::fromUtf8("1/1000…000"));
        while (!c.isNull() && !c.currentTable())
            c = p->Obsah->document()->find(QString::fromUtf8("1/1000…000"), c);
        QVERIFY(!c.isNull());
        QCOMPARE(c.charFormat().toolTip(), "1/1" + QString(300, '0'));
        Uloz(p, "postup-dlhe-zlomky");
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
        Uloz(p, "postup-zvysky");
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
