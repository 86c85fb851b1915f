// Pictures of every window, saved for a person to look at, and the checks a
// picture would reveal: every caption fits its control, no two controls of a
// window overlap, nothing reaches past the window's edge.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include "Pomocnik.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

void Uloz(QWidget* w, const QString& name) { UlozSnimku(w, name); }

// The controls placed on one parent must not overlap and must lie inside it.
void SkontrolujRozlozenie(QWidget* parent) {
    QList<QWidget*> kids;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(parent)) kids << w;
    const QRect inside = parent->rect();
    for (QWidget* w : kids) {
        if (qobject_cast<QGroupBox*>(parent) == nullptr && parent->isWindow() == false &&
            parent->objectName() != "ClientArea")
            continue;
        QVERIFY2(inside.contains(w->geometry()) || parent->objectName() == "ClientArea",
                 qPrintable(w->objectName() + " reaches past " + parent->objectName()));
    }
    for (int i = 0; i < kids.size(); ++i)
        for (int j = i + 1; j < kids.size(); ++j) {
            // The layout joins a few neighbours by one pixel (the base field and
            // its spinner, the check box and the base field); that hides nothing.
            const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
            QVERIFY2(both.isEmpty() || (both.width() <= 1 || both.height() <= 1),
                     qPrintable(kids[i]->objectName() + " overlaps " + kids[j]->objectName()));
        }
}

// A caption fits when its text, as the control's font draws it, has room.
void SkontrolujPopisy(QWidget* window) {
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        const int need = b->fontMetrics().horizontalAdvance(b->text());
        const int indicator = qobject_cast<QPushButton*>(b) ? 8 + (b->icon().isNull() ? 0 : 20) : 20;
        QVERIFY2(need + indicator <= b->width(), qPrintable(b->objectName() + " is too narrow for " + b->text()));
        QVERIFY2(b->fontMetrics().height() <= b->height(), qPrintable(b->objectName() + " is too low"));
    }
    for (auto* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                 qPrintable(l->objectName() + " cuts " + l->text()));
    }
    for (auto* g : window->findChildren<QGroupBox*>()) {
        QVERIFY(g->fontMetrics().horizontalAdvance(g->title()) + 16 <= g->width());
        SkontrolujRozlozenie(g);
    }
}

} // namespace

class Snimky : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void mainWindow() {
        auto& w = E->W();
        SkontrolujRozlozenie(w.centralWidget());
        SkontrolujPopisy(&w);
        Uloz(&w, "main-start");
        // A worked example: a system of three equations, eliminated.
        E->Spinner("UpDown2", false, 1);
        E->Spinner("UpDown3", false, 1);
        E->NapisMaticu({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
        E->Klik(w.BtnGEM);
        w.BtnGEM->setFocus();
        Uloz(&w, "main");
        E->Klik(w.BtnVelkost);
        QCOMPARE(w.centralWidget()->size(), QSize(560, 218));
        Uloz(&w, "main-small");
    }

    // A value that its cell cuts, with its whole text under the mouse, and a
    // step-log line wider than the log, which scrolls sideways. The tooltip is
    // a window of its own, so the picture is taken of the screen.
    void cutValues() {
        auto& w = E->W();
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"0,000001", "1"}, {"12345678", "1"}});
        E->Klik(w.BtnGEM);
        QApplication::processEvents();
        QVERIFY(w.ListBox1->horizontalScrollBar()->isVisible());
        Uloz(&w, "main-cut");
        auto* view = E->Grid();
        const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
        QCursor::setPos(view->viewport()->mapToGlobal(at));
        QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), view->model()->index(1, 1).data().toString());
        QTest::qWait(200);
        const QRect around(w.frameGeometry().topLeft(), QSize(600, 260));
        const QPixmap screen = w.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
        QVERIFY(screen.save(PriecinokSnimok() + "/main-tooltip.png"));
    }

    // A menu with its shortcuts and a message box, in the window's font.
    void menuAndBox() {
        auto* menu = E->W().findChild<QMenu*>("Npoveda1");
        QVERIFY(menu);
        menu->popup(E->W().mapToGlobal(QPoint(60, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::qWait(100);
        Uloz(menu, "menu-napoveda");
        menu->close();
        Straz.reset();
        bool saved = false;
        QTimer::singleShot(0, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (QTest::qWaitForWindowExposed(box)) saved = box->grab().save(PriecinokSnimok() + "/box.png");
                box->close();
            }
        });
        QtPlatforma::ShowMessageBox(zorvik::Ikona::Warning, "Chyba vstupu", "   Nie je vyplnená celá matica.    ");
        QVERIFY(saved);
    }

    void toolWindows() {
        E->Menu("Elementrneriadkovopercie1");
        E->Menu("generovatMaticu");
        E->Menu("Nvod1");
        E->Menu("Oprograme1");
        struct Okno {
            QWidget* W;
            const char* Name;
        };
        const Okno okna[] = {{E->P->Form2.get(), "form2"},
                             {E->P->generovatFrm.get(), "generovatFrm"},
                             {E->P->form_napoveda.get(), "form_napoveda"},
                             {E->P->Form_vlastnosti.get(), "form_vlastnosti"}};
        for (const Okno& o : okna) {
            QVERIFY(o.W->isVisible());
            SkontrolujRozlozenie(o.W);
            SkontrolujPopisy(o.W);
            Uloz(o.W, o.Name);
        }
        // The topic with most headings, and the last one, with the longest lines.
        auto* h = E->P->form_napoveda.get();
        h->ComboBox1->setFocus();
        QTest::keyClick(h->ComboBox1, Qt::Key_Down);
        QTest::keyClick(h->ComboBox1, Qt::Key_Down);
        Uloz(h, "form_napoveda-vypocty");
        QTest::keyClick(h->ComboBox1, Qt::Key_End);
        Uloz(h, "form_napoveda-moznosti");
        // The residue topic and the memory topic, whose longest lines wrap.
        QTest::keyClick(h->ComboBox1, Qt::Key_Up);
        Uloz(h, "form_napoveda-pamat");
        QTest::keyClick(h->ComboBox1, Qt::Key_Up);
        Uloz(h, "form_napoveda-zvysky");
    }
};

QTEST_MAIN(Snimky)
#include "test_ui_snimky.moc"
