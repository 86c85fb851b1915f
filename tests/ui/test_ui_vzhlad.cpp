// How the windows look beyond their layout: one font in menus and boxes, the
// whole text of a value that a cell or the log cuts, and the names that a
// screen reader speaks.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Pomocnik.h"
#include "ui/Pismo.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

bool RovnakePismo(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold();
}

} // namespace

class Vzhlad : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void menusInTheWindowFont() {
        const QFont okno = E->W().font();
        for (const char* name : {"MEnu1", "Npoveda1"}) {
            auto* menu = E->W().findChild<QMenu*>(name);
            QVERIFY(menu);
            QVERIFY2(RovnakePismo(menu->font(), okno), name);
        }
        // As it is about to be shown.
        std::unique_ptr<QMenu> context(E->W().EditKonst->createStandardContextMenu());
        context->ensurePolished();
        QVERIFY(RovnakePismo(context->font(), okno));
    }

    void boxesInTheWindowFontWithoutPictures() {
        Straz.reset();
        QString seen;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                seen = "no box";
                return;
            }
            if (!RovnakePismo(box->font(), PismoOkna())) seen += "font " + box->font().toString() + "; ";
            for (QAbstractButton* b : box->buttons())
                if (!b->icon().isNull()) seen += b->text() + " has a picture; ";
            box->accept();
        });
        QtPlatforma::ShowMessageBox(zorvik::Ikona::Warning, "Chyba vstupu", "text");
        QCOMPARE(seen, QString());
    }
};

QTEST_MAIN(Vzhlad)
#include "test_ui_vzhlad.moc"
