// How the windows look beyond their layout: one font in menus and boxes, the
// whole text of a value that a cell or the log cuts, and the names that a
// screen reader speaks.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include "Pomocnik.h"
#include "ui/Pismo.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// The tooltip that a pause of the mouse at that point of the widget shows.
QString Tip(QWidget* w, QPoint at) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The program's own names of controls ("Button1", "BtnGEM", "UpDown1.Up",
// "StringGrid1.InplaceEdit"), which mean nothing to a user.
bool MenoProgramu(const QString& name) {
    static const QRegularExpression program(
        "^(Btn|Button|Edit|Label|RadioButton|UpDown|GroupBox|ComboBox|RichEdit|Image|ListBox|StringGrid|CheckBox|"
        "Bevel|MEnu|Npoveda|Form|ClientArea)\\w*(\\.\\w+)*$");
    return program.match(name).hasMatch();
}

// Every accessible object below a window that a screen reader announces as a
// control, with its name; the texts of cells and list lines are content.
void Ovladace(QAccessibleInterface* i, const QString& path, QStringList& wrong) {
    if (!i) return;
    const QAccessible::Role role = i->role();
    const bool content = role == QAccessible::Cell || role == QAccessible::ListItem || role == QAccessible::Separator ||
                         role == QAccessible::ScrollBar || role == QAccessible::RowHeader ||
                         role == QAccessible::ColumnHeader || role == QAccessible::Border;
    if (content) return;
    const QString name = i->text(QAccessible::Name);
    const bool container = role == QAccessible::Client || role == QAccessible::Pane || role == QAccessible::Grouping ||
                           role == QAccessible::MenuBar;
    if ((name.trimmed().isEmpty() && !container) || MenoProgramu(name))
        wrong << path + " (" + QString::number(role, 16) + "): \"" + name + "\"";
    // A drop-down list's items are its values, spoken with it.
    if (role == QAccessible::ComboBox) return;
    for (int k = 0; k < i->childCount(); ++k)
        Ovladace(i->child(k), path + "/" + (name.isEmpty() ? QString::number(k) : name), wrong);
}

bool RovnakePismo(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold();
}

} // namespace

class Vzhlad : public QObject, Skuska {
    Q_OBJECT
    QFont Povodne;

private slots:
    // The application's default font before any window was made.
    void initTestCase() { Povodne = QApplication::font(); }
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    // A cut value shows its whole text under the mouse; one that fits, the grid's hint.
    void cellsThatDoNotFitShowTheirText() {
        E->M().StringGrid1.SetCell(0, 0, "-156774193,548");
        E->M().StringGrid1.SetCell(1, 0, "-1,5");
        E->P->RefreshAll();
        auto* view = E->Grid();
        const auto center = [view](int row, int col) {
            return view->visualRect(view->model()->index(row, col)).center();
        };
        QCOMPARE(Tip(view->viewport(), center(0, 0)), QString("-156774193,548"));
        QCOMPARE(Tip(view->viewport(), center(0, 1)), QString("Sem zadajte maticu"));
    }

    // A log line wider than the log: the log scrolls sideways, and the line
    // shows its whole text under the mouse.
    void logLinesThatDoNotFit() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"0,000001", "1"}, {"12345678", "1"}});
        E->Klik(E->W().BtnGEM);
        QListWidget* log = E->W().ListBox1;
        QListWidgetItem* longest = nullptr;
        for (int i = 0; i < log->count(); ++i)
            if (!longest || log->item(i)->text().size() > longest->text().size()) longest = log->item(i);
        QVERIFY(longest);
        QVERIFY2(log->fontMetrics().horizontalAdvance(longest->text()) > log->viewport()->width(),
                 qPrintable(longest->text()));
        QApplication::processEvents();
        QVERIFY(log->horizontalScrollBar()->isVisible());
        QVERIFY(log->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(Tip(log->viewport(), log->visualItemRect(longest).center()), longest->text());
        QCOMPARE(Tip(log->viewport(), log->visualItemRect(log->item(0)).center()), QString("Postup pri výpočte"));
    }

    // The elementary operations append to a log that is not empty: the new
    // lines come into view.
    void appendedLinesScrolledIntoView() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        E->Klik(E->W().Button1);
        E->Menu("Elementrneriadkovopercie1");
        auto* vykonat = E->P->Form2->findChild<QPushButton*>("Button1");
        QVERIFY(vykonat);
        for (int i = 0; i < 20; ++i)
            E->Klik(vykonat);
        QVERIFY(E->Boxes.empty());
        QListWidget* log = E->W().ListBox1;
        QApplication::processEvents();
        QVERIFY(log->verticalScrollBar()->maximum() > 0);
        const QRect last = log->visualItemRect(log->item(log->count() - 2));
        QVERIFY2(log->viewport()->rect().contains(last), qPrintable(log->item(log->count() - 2)->text()));
    }

    // A screen reader speaks what a sighted user reads, never "Button1".
    void accessibleNames() {
        for (const char* menu : {"Elementrneriadkovopercie1", "generovatMaticu", "Nvod1", "Oprograme1"})
            E->Menu(menu);
        QStringList wrong;
        for (QWidget* w :
             {static_cast<QWidget*>(&E->W()), static_cast<QWidget*>(E->P->Form2.get()),
              static_cast<QWidget*>(E->P->generovatFrm.get()), static_cast<QWidget*>(E->P->form_napoveda.get()),
              static_cast<QWidget*>(E->P->Form_vlastnosti.get())}) {
            QVERIFY(w->isVisible());
            Ovladace(QAccessible::queryAccessibleInterface(w), w->objectName(), wrong);
        }
        // The menus are windows of their own.
        for (const char* menu : {"MEnu1", "Npoveda1"})
            Ovladace(QAccessible::queryAccessibleInterface(E->W().findChild<QMenu*>(menu)), menu, wrong);
        for (const QString& w : wrong)
            qWarning("%s", qPrintable(w));
        QVERIFY(wrong.isEmpty());
        // The program names stay the objects' names, for tests.
        QCOMPARE(E->W().findChild<QPushButton*>("BtnGEM"), E->W().BtnGEM);
    }

    // The main window is a window to a screen reader, not a pane, with its
    // menu bar and its client area inside.
    void mainWindowAnnouncedAsWindow() {
        QAccessibleInterface* okno = QAccessible::queryAccessibleInterface(&E->W());
        QVERIFY(okno);
        QCOMPARE(okno->role(), QAccessible::Window);
        QCOMPARE(okno->text(QAccessible::Name), QString("Zorvik"));
        QStringList roles;
        for (int i = 0; i < okno->childCount(); ++i)
            roles << QString::number(okno->child(i)->role(), 16);
        QVERIFY2(roles.contains(QString::number(QAccessible::MenuBar, 16)), qPrintable(roles.join(' ')));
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

    // The main window is made with its font as the application's default;
    // afterwards the default and the class fonts are as they were, so that
    // the tooltips, Qt's dialogs and the windows without a font of their own
    // look as the desktop has them.
    void defaultFontGivenBack() {
        QCOMPARE(QApplication::font(), Povodne);
        QVERIFY(!RovnakePismo(QApplication::font(), PismoOkna()));
        QApplication::setFont(QFont("Liberation Mono", 17), "QToolTip");
        {
            const WindowFontAsDefault font;
            QVERIFY(RovnakePismo(QApplication::font(), PismoOkna()));
            QVERIFY(RovnakePismo(QApplication::font("QMenu"), PismoOkna()));
            QCOMPARE(QApplication::font("QToolTip").pointSize(), 17);
        }
        QCOMPARE(QApplication::font(), Povodne);
        QCOMPARE(QApplication::font("QToolTip").pointSize(), 17);
        QVERIFY(RovnakePismo(QApplication::font("QMenu"), PismoOkna()));
        QApplication::setFont(Povodne, "QToolTip");
    }

    // A Windows font name asks for the installed face it stands for: itself
    // where the desktop has it, else its first installed substitute; a name
    // with neither is left to Qt.
    void windowsFontNamesResolved() {
        const struct {
            const char* Name;
            const char* Family;
        } cases[] = {{"MS Sans Serif", "Liberation Sans"},
                     {"Tahoma", "Liberation Sans"},
                     {"Courier New", "Liberation Mono"},
                     {"DejaVu Sans", "DejaVu Sans"},
                     {"Zorvik Nonexistent", "Zorvik Nonexistent"}};
        for (const auto& c : cases) {
            const QFont f = Pismo(c.Name, 11);
            QCOMPARE(f.family(), QString(c.Family));
            QCOMPARE(QFontInfo(f).family(), QFontInfo(QFont(c.Family)).family());
        }
        QCOMPARE(PismoOkna().family(), QString("Liberation Sans"));
    }

    // Qt's translation is read when Qt first needs one of its texts, and then
    // gives them as the file has them.
    void qtTextsInSlovak() {
        QTranslator subor;
        QVERIFY(subor.load("qtbase_sk", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QString kopirovat = subor.translate("QLineEdit", "&Copy");
        QVERIFY(!kopirovat.isEmpty() && kopirovat != "&Copy");
        std::unique_ptr<QMenu> context(E->W().EditKonst->createStandardContextMenu());
        QStringList texts;
        for (const QAction* a : context->actions())
            texts << a->text().section('\t', 0, 0);
        QVERIFY2(texts.contains(kopirovat), qPrintable(texts.join(" | ")));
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
