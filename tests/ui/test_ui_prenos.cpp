// Matrices in and out of the real windows: Ctrl+C and Ctrl+V of blocks in the
// grid, the log copied, the context menus (with pictures to look at), the
// file items of "Možnosti" and a dropped file, and the real X clipboard with
// xclip on the other side. Under a real X server.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "Pomocnik.h"
#include "ui/Schranka.h"
#include "workspace/Texty.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

void Uloz(QWidget* w, const QString& name) { UlozSnimku(w, name); }

// The popup that a right click at `at` in w opens.
QMenu* Kontext(QWidget* w, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Polozky(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text().section('\t', 0, 0));
    return texts;
}

QString Precitaj(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return QString::fromUtf8(f.readAll());
}

void Zapis(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The boxes shown for real, each saved as a picture and closed; `text` gets
// the text of the last one.
void SkutocneBoxy(Prostredie& e, QString& text, const QString& snimka) {
    e.P->Platforma.ShowBox = [&text, snimka](zorvik::Ikona icon, std::string_view caption, std::string_view t) {
        text = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        QTimer::singleShot(100, [snimka] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Uloz(box, snimka);
                box->accept();
            }
        });
        QtPlatforma::ShowMessageBox(icon, caption, t);
    };
}

// xclip on the other side of the X clipboard; the event loop runs meanwhile,
// so that this program can answer its requests.
QString Xclip(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start("xclip", args);
    if (!p.waitForStarted(5000)) return "(xclip did not start)";
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000)) {
        p.kill();
        return "(xclip did not finish)";
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class Prenos : public QObject, Skuska {
    Q_OBJECT

    // A 2 x 2 matrix typed into the grid.
    void Matica2x2() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1,5", "-2"}, {"3", "4"}});
    }

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void ctrlCCopiesTheBlockAsTextAndHtml() {
        Matica2x2();
        E->KlikNaBunku(0, 1);
        QLineEdit* editor = E->Grid()->Editor();
        QVERIFY(editor && editor->selectedText() == "-2");
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), QString("1,5\t-2\n3\t4\n"));
        QVERIFY(mime->hasHtml());
        QVERIFY2(mime->html().contains("<tr><td>1,5</td><td>-2</td></tr>"), qPrintable(mime->html()));
        // A piece of a cell's text selected copies just that, as in any field.
        editor->setSelection(1, 1);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("2"));
    }

    void ctrlVPastesABlockAndEnlargesTheMatrix() {
        QApplication::clipboard()->setText("1\t2,5\n3\t4\n");
        E->KlikNaBunku(3, 4);
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(E->Boxes.empty());
        QCOMPARE(E->W().Edit2->text(), QString("5"));
        QCOMPARE(E->W().Edit3->text(), QString("6"));
        const auto m = E->Mriezka();
        QCOMPARE(m.size(), std::size_t(5));
        QCOMPARE(m[3][4], QString("1"));
        QCOMPARE(m[3][5], QString("2,5"));
        QCOMPARE(m[4][4], QString("3"));
        QCOMPARE(m[4][5], QString("4"));
    }

    // Without the editor always shown, Ctrl+V and Ctrl+C go to the grid itself.
    void withoutTheEditorTheGridTakesTheKeys() {
        E->Menu("Automatickyeditovahodnoty1");
        E->KlikNaBunku(1, 1);
        QVERIFY(!E->Grid()->Editor());
        QApplication::clipboard()->setText("5 6\n7 8");
        QTest::keyClick(E->Grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(E->Mriezka()[1][1], QString("5"));
        QCOMPARE(E->Mriezka()[2][2], QString("8"));
        QApplication::clipboard()->clear();
        QTest::keyClick(E->Grid(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith("\t\t\t\t\n\t5\t6\t\t\n"));
    }

    // The refusal names the first offending value; the grid is as it was. The
    // box itself, shown for real, is saved as a picture.
    void refusedBlockPasteShowsTheBox() {
        Matica2x2();
        const auto pred = E->Mriezka();
        QApplication::clipboard()->setText("7\t8\n9\tx\n");
        Straz.reset();
        QString text;
        SkutocneBoxy(*E, text, "prenos-odmietnute-vlozenie");
        E->KlikNaBunku(0, 0);
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text, QString::fromUtf8("Hodnota „x“ v 2. riadku a 2. stĺpci nie je číslo."));
        QCOMPARE(E->Mriezka(), pred);
        QVERIFY(!E->W().BtnSpat->isEnabled());
    }

    // Escape in the cell whose editor was open when a block was pasted goes
    // back to what the paste left, not to the text before it: the grid never
    // holds half a block.
    void escapeAfterAPasteKeepsThePaste() {
        using Texty = std::vector<std::vector<QString>>;
        Matica2x2();
        E->KlikNaBunku(0, 0);
        QLineEdit* editor = E->Grid()->Editor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("1,5"));
        QApplication::clipboard()->setText("7\t8\n9\t10\n");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(E->Mriezka(), (Texty{{"7", "8"}, {"9", "10"}}));
        QVERIFY(E->Grid()->Editor());
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(E->Mriezka(), (Texty{{"7", "8"}, {"9", "10"}}));
        QCOMPARE(E->M().StringGrid1.Cell(0, 0), std::string("7"));

        // One value pasted into the cell, and typing after it: Escape takes
        // back the typing, to the pasted value.
        QApplication::clipboard()->setText("2,5");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(E->Mriezka()[0][0], QString("2,5"));
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(E->Mriezka()[0][0], QString("2,5"));
        QTest::keyClicks(E->Grid()->Editor(), "3");
        QCOMPARE(E->Mriezka()[0][0], QString("3"));
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(E->Mriezka()[0][0], QString("2,5"));
        QCOMPARE(E->M().StringGrid1.Cell(0, 0), std::string("2,5"));
        // And the next operation reads what the window shows.
        E->Klik(E->W().BtnTransponovana);
        QCOMPARE(E->Mriezka(), (Texty{{"2,5", "9"}, {"8", "10"}}));
        QVERIFY(E->Boxes.empty());
    }

    // Ctrl+S on a grid that an operation would refuse says so before it asks
    // for a name.
    void saveChecksTheGridBeforeTheDialog() {
        bool asked = false;
        E->P->Prenos->VyberSubor = [&](const QString&, const QString&, const QString&, bool) {
            asked = true;
            return QString();
        };
        E->W().activateWindow();
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!asked);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->Boxes[0].Text, std::string(zorvik::Texty::NevyplnenaMatica));
        Matica2x2();
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
    }

    // A read-only file is refused with a box and stays as it was; a link is
    // written through. The windows save as the driver does.
    void aReadOnlyFileIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("m.csv");
        Zapis(path, "1;2\r\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QString chosen = path;
        E->P->Prenos->VyberSubor = [&](const QString&, const QString&, const QString&, bool) { return chosen; };
        Matica2x2();
        E->W().activateWindow();
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(E->Boxes[0].Text),
                 QString::fromUtf8("Súbor „m.csv“ je len na čítanie, a tak zostal, aký bol."));
        QCOMPARE(Precitaj(path), QString("1;2\r\n"));

        const QString ciel = dir.filePath("ciel.txt");
        Zapis(ciel, "5\n");
        QVERIFY(QFile::link("ciel.txt", dir.filePath("odkaz.txt")));
        chosen = dir.filePath("odkaz.txt");
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(Precitaj(ciel), QString("1,5\t-2\n3\t4\n"));
        QVERIFY(QFileInfo(dir.filePath("odkaz.txt")).isSymLink());

        // The longest of the file boxes, shown for real and saved as a picture.
        QVERIFY(QDir(dir.path()).mkdir("priecinok.csv"));
        chosen = dir.filePath("priecinok.csv");
        Straz.reset();
        QString text;
        SkutocneBoxy(*E, text, "prenos-nie-je-subor");
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(text, QString::fromUtf8(
                           "Do „priecinok.csv“ sa nedá uložiť: nie je to súbor, ale priečinok. Nič sa nezmenilo."));
        QVERIFY(QFileInfo(chosen).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"ciel.txt", "m.csv", "odkaz.txt", "priecinok.csv"}));
    }

    void contextMenusOfTheGridAndTheLog() {
        Matica2x2();
        E->Klik(E->W().BtnGEM);
        // A cell that is not the current one: the grid's own menu.
        E->KlikNaBunku(0, 0);
        QWidget* viewport = E->Grid()->viewport();
        const QRect cell = E->Grid()->visualRect(E->Grid()->model()->index(1, 1));
        QMenu* menu = Kontext(viewport, cell.center());
        QVERIFY(menu);
        QCOMPARE(Polozky(menu),
                 QStringList({QString::fromUtf8("Kopírovať maticu"), QString::fromUtf8("Kopírovať maticu ako LaTeX"),
                              "-", QString::fromUtf8("Vložiť")}));
        Uloz(menu, "prenos-menu-mriezky");
        // After GEM the LaTeX item writes the augmented matrix with its bar.
        menu->findChild<QAction*>("KopirovatLatex")->trigger();
        menu->close();
        QVERIFY2(QApplication::clipboard()->text().startsWith("\\left[\\begin{array}{r|r}"),
                 qPrintable(QApplication::clipboard()->text()));

        // The cell editor: its own items, and the matrix's below them.
        QLineEdit* editor = E->Grid()->Editor();
        QVERIFY(editor);
        menu = Kontext(editor, editor->rect().center());
        QVERIFY(menu);
        const QStringList items = Polozky(menu);
        QVERIFY2(items.join("|").endsWith(QString::fromUtf8("|-|Kopírovať maticu|Kopírovať maticu ako LaTeX")),
                 qPrintable(items.join("|")));
        Uloz(menu, "prenos-menu-bunky");
        menu->close();

        // The log: the selected lines, or all of them.
        QListWidget* log = E->W().ListBox1;
        QVERIFY(log->count() > 2);
        log->item(0)->setSelected(true);
        log->item(2)->setSelected(true);
        menu = Kontext(log->viewport(), log->visualItemRect(log->item(2)).center());
        QVERIFY(menu);
        QCOMPARE(Polozky(menu),
                 QStringList({QString::fromUtf8("Kopírovať"), QString::fromUtf8("Kopírovať celý postup")}));
        Uloz(menu, "prenos-menu-postupu");
        menu->findChild<QAction*>("Kopirovat")->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), log->item(0)->text() + "\n" + log->item(2)->text() + "\n");
        log->clearSelection();
        log->setFocus();
        QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
        QString vsetko;
        for (int i = 0; i < log->count(); ++i)
            vsetko += log->item(i)->text() + "\n";
        QCOMPARE(QApplication::clipboard()->text(), vsetko);
    }

    void fileItemsSaveAndOpenThroughTheDialog() {
        QTemporaryDir dir;
        QString chosen;
        QString caption;
        E->P->Prenos->VyberSubor = [&](const QString& c, const QString&, const QString&, bool) {
            caption = c;
            return chosen;
        };
        Matica2x2();
        chosen = dir.filePath("m.csv");
        // Ctrl+S is "Uložiť maticu...".
        E->W().activateWindow();
        QTest::keyClick(&E->W(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(caption, QString::fromUtf8("Uložiť maticu"));
        QCOMPARE(Precitaj(chosen), QString("1,5;-2\r\n3;4\r\n"));

        E->Klik(E->W().Button1);
        chosen = dir.filePath("postup.txt");
        E->P->Prenos->Ulozitpostup1->trigger();
        QVERIFY(Precitaj(chosen).startsWith(E->Log().front() + "\n"));

        // Ctrl+O is "Otvoriť maticu...".
        chosen = dir.filePath("m.csv");
        QTest::keyClick(&E->W(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(caption, QString::fromUtf8("Otvoriť maticu"));
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"1,5", "-2"}, {"3", "4"}}));
        QVERIFY(E->Boxes.empty());
        // The menu shows the three items above "Koniec".
        QStringList menu;
        for (QAction* a : E->W().findChild<QMenu*>("MEnu1")->actions())
            menu << (a->isSeparator() ? QString("-") : a->text());
        QMenu* moznosti = E->W().findChild<QMenu*>("MEnu1");
        moznosti->popup(E->W().mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(moznosti));
        Uloz(moznosti, "prenos-menu-moznosti");
        moznosti->close();
        QVERIFY2(menu.join("|").endsWith(
                     QString::fromUtf8("-|Otvoriť maticu...|Uložiť maticu...|Uložiť postup...|-|Koniec")),
                 qPrintable(menu.join("|")));
    }

    void aDroppedFileOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath("m.txt");
        Zapis(path, "1 2 3\n4 5 6\n");
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path)});
        QWidget* target = E->Grid()->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(&E->W(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(&E->W(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"1", "2", "3"}, {"4", "5", "6"}}));
        // A file dropped onto the field k opens too; a text dropped there is a paste.
        Zapis(path, "7\n");
        QDragEnterEvent naPoleVstup(E->W().EditKonst->rect().center(), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(E->W().EditKonst, &naPoleVstup);
        QVERIFY(naPoleVstup.isAccepted());
        QDropEvent naPole(E->W().EditKonst->rect().center(), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(E->W().EditKonst, &naPole);
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"7"}}));
        auto* text = new QMimeData;
        text->setText("abc");
        QDragEnterEvent textVstup(E->W().EditKonst->rect().center(), Qt::CopyAction, text, Qt::LeftButton, {});
        QApplication::sendEvent(E->W().EditKonst, &textVstup);
        QVERIFY(textVstup.isAccepted());
        QDropEvent textNaPole(E->W().EditKonst->rect().center(), Qt::CopyAction, text, Qt::LeftButton, {});
        QApplication::sendEvent(E->W().EditKonst, &textNaPole);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->W().EditKonst->text(), QString());
        // A field of a tool window takes no file, nor its name as a text.
        E->Menu("Elementrneriadkovopercie1");
        QLineEdit* x = E->P->Form2->Edit3;
        QDragEnterEvent naX(x->rect().center(), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(x, &naX);
        QVERIFY(!naX.isAccepted());
        QCOMPARE(x->text(), QString("0"));
        delete mime;
        delete text;
    }

    // "Späť" gives back what was typed, not its number text with three
    // decimals (1,235 / 0 / 12345678 / -0,001).
    void undoGivesBackWhatWasTyped() {
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1,23456", "0,0004"}, {"12345678", "-0,0005"}});
        Prepis(E->W().EditKonst, "1000");
        E->Klik(E->W().Button8);
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"1234,56", "0,4"}, {"12345678000", "-0,5"}}));
        E->Klik(E->W().BtnSpat);
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"1,23456", "0,0004"}, {"12345678", "-0,0005"}}));
        QVERIFY(!E->W().BtnSpat->isEnabled());
    }

    // The real X clipboard: what Ctrl+C offers is what another program gets,
    // and what another program offers pastes as a block.
    void xClipboardWithXclip() {
        if (QStandardPaths::findExecutable("xclip").isEmpty()) QSKIP("xclip is missing (run scripts/setup.sh)");
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        Matica2x2();
        E->KlikNaBunku(0, 0);
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Xclip({"-o", "-selection", "clipboard", "-t", "text/plain"}), QString("1,5\t-2\n3\t4\n"));
        QVERIFY(Xclip({"-o", "-selection", "clipboard", "-t", "TARGETS"}).contains("text/html"));
        QVERIFY(Xclip({"-o", "-selection", "clipboard", "-t", "text/html"}).contains("<td>1,5</td>"));

        // xclip stays in the foreground with -quiet, owning the clipboard.
        QProcess owner;
        owner.start("xclip", {"-i", "-selection", "clipboard", "-quiet"});
        QVERIFY(owner.waitForStarted(5000));
        owner.write("10\t20\n30\t40\n");
        owner.closeWriteChannel();
        QVERIFY(QTest::qWaitFor([] { return QApplication::clipboard()->text() == "10\t20\n30\t40\n"; }, 10000));
        E->KlikNaBunku(0, 0);
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_V, Qt::ControlModifier);
        owner.kill();
        owner.waitForFinished(5000);
        QCOMPARE(E->Mriezka(), (std::vector<std::vector<QString>>{{"10", "20"}, {"30", "40"}}));
    }
};

QTEST_MAIN(Prenos)
#include "test_ui_prenos.moc"
