// Qt's own dialogs as the program opens them: the file dialogs of "Otvoriť
// maticu..." and "Uložiť maticu...", the question before a file is replaced,
// and the print dialog of the step report with its options. No key a user
// sees there may keep Qt's English text: each dialog is opened once as the
// program has it and once with the program's translations taken away, and
// no visible key may read as one of the English dialog's, but where the two
// languages write it alike.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include "Pomocnik.h"
#include "ui/Postup.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// The visible keys of a dialog with their texts, in the dialog's order; what
// is the same in Slovak ("OK", "…") is left out.
QStringList Klavesy(QWidget* dialog) {
    static const QSet<QString> rovnake{"OK"};
    QStringList out;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        const QString text = QString(b->text()).remove('&').trimmed();
        if (text.contains(QRegularExpression("\\p{L}")) && !rovnake.contains(text))
            out << QString(dialog->metaObject()->className()) + ": " + text;
    }
    return out;
}

// Runs what opens the dialogs; each modal dialog that opens meanwhile is given
// to the handler, which reads it and closes it (or opens the next).
void VDialogoch(const std::function<void()>& otvor, const std::function<void(QWidget*)>& citaj) {
    QSet<QWidget*> videne;
    QTimer hladac;
    QObject::connect(&hladac, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || videne.contains(m)) return;
        videne.insert(m);
        citaj(m);
    });
    hladac.start(20);
    otvor();
    hladac.stop();
}

// Takes the program's translations away for a while, and puts them back.
class BezPrekladov {
public:
    BezPrekladov() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            Odobrate << t;
        }
    }
    ~BezPrekladov() {
        for (QTranslator* t : Odobrate)
            QCoreApplication::installTranslator(t);
    }

private:
    QList<QTranslator*> Odobrate;
};

} // namespace

class Dialogy : public QObject, Skuska {
    Q_OBJECT

    // The keys of every dialog that the program's action opens; with a name,
    // a picture of each for a person to look at.
    QStringList KlavesyPri(const std::function<void()>& otvor, const QString& nahradit, const QString& snimka) {
        QStringList keys;
        int dialogov = 0;
        VDialogoch(otvor, [&](QWidget* m) {
            keys << Klavesy(m);
            if (!snimka.isEmpty()) UlozSnimku(m, QString("dialog-%1-%2").arg(snimka).arg(++dialogov));
            auto* subory = qobject_cast<QFileDialog*>(m);
            if (subory && !nahradit.isEmpty() && subory->acceptMode() == QFileDialog::AcceptSave) {
                // A file that is there already: the question whether to replace it comes.
                subory->selectFile(nahradit);
                QTimer::singleShot(0, subory, [subory] { static_cast<QDialog*>(subory)->accept(); });
                return;
            }
            if (auto* tlac = qobject_cast<QPrintDialog*>(m)) {
                // The options, and each of their pages.
                for (QAbstractButton* b : tlac->findChildren<QPushButton*>())
                    if (b->isVisible() && b->text().contains(">>")) b->click();
                for (QTabWidget* tabs : tlac->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        keys << Klavesy(m);
                        if (!snimka.isEmpty()) UlozSnimku(m, QString("dialog-%1-moznosti-%2").arg(snimka).arg(i + 1));
                    }
            }
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                // Not replaced; the file dialog that asked is closed after it.
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::No); });
                QTimer::singleShot(50, [] {
                    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
                });
                return;
            }
            QTimer::singleShot(0, m, [m] { static_cast<QDialog*>(m)->reject(); });
        });
        return keys;
    }

private slots:
    void init() {
        Zacni();
        // The dialogs are expected here; each is read and closed.
        Straz.reset();
    }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void noEnglishKeys_data() {
        QTest::addColumn<QString>("co");
        QTest::newRow("Otvoriť maticu") << "otvorit";
        QTest::newRow("Uložiť maticu, nahradiť súbor") << "ulozit";
        QTest::newRow("Tlačiť postup") << "tlacit";
    }

    void noEnglishKeys() {
        QFETCH(QString, co);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString subor = dir.filePath("matica.csv");
        {
            QFile f(subor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1;2\n3;4\n");
        }
        // A whole matrix, which saving and the report need.
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"2", "1"}, {"1", "1"}});
        E->Klik(E->W().BtnInverzna);
        std::function<void()> otvor;
        if (co == "otvorit") otvor = [this] { E->Menu("Otvoritmaticu1"); };
        if (co == "ulozit") otvor = [this] { E->Menu("Ulozitmaticu1"); };
        if (co == "tlacit")
            otvor = [this] {
                E->Menu("Postupsmaticami1");
                QTest::mouseClick(E->P->Postup->Tlacit, Qt::LeftButton);
            };
        const QStringList slovenske = KlavesyPri(otvor, subor, co);
        QStringList anglicke;
        {
            const BezPrekladov bez;
            anglicke = KlavesyPri(otvor, subor, {});
        }
        QVERIFY2(!slovenske.isEmpty(), "no dialog was seen");
        // The question before replacing a file was asked.
        if (co == "ulozit") QVERIFY2(slovenske.join('|').contains("QMessageBox"), qPrintable(slovenske.join(" | ")));
        // A key is English when its text is one that the English dialog shows.
        const QSet<QString> anglickeTexty(anglicke.begin(), anglicke.end());
        QStringList anglicky;
        for (const QString& k : slovenske)
            if (anglickeTexty.contains(k)) anglicky << k;
        QVERIFY2(anglicky.isEmpty(), qPrintable("English keys: " + anglicky.join(" | ")));
        // Every key's English text came from Qt, so the comparison could fail.
        QVERIFY2(anglicke.filter("Cancel").size() > 0, qPrintable(anglicke.join(" | ")));
    }
};

QTEST_MAIN(Dialogy)
#include "test_ui_dialogy.moc"
