// The main window: its start state, the binding of its controls to the core,
// and whole calculations done with real clicks and keystrokes.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorSpace>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "Pomocnik.h"
#include "ui/KresbaMatice.h"
#include "ui/Obrazky.h"
#include "ui/Spinner.h"
#include "workspace/Texty.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

class HlavneOkno : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void startState() {
        auto& w = E->W();
        QCOMPARE(w.windowTitle(), QString("Zorvik"));
        QCOMPARE(w.centralWidget()->size(), QSize(850, 326));
        QCOMPARE(E->Grid()->model()->rowCount(), 4);
        QCOMPARE(E->Grid()->model()->columnCount(), 5);
        for (const auto& row : E->Mriezka())
            for (const auto& text : row)
                QVERIFY(text.isEmpty());
        QCOMPARE(w.Edit1->text(), QString("4"));
        QVERIFY(!w.Edit1->isEnabled());
        QCOMPARE(w.Edit2->text(), QString("4"));
        QCOMPARE(w.Edit3->text(), QString("5"));
        QCOMPARE(w.EditMod->text(), QString("5"));
        QVERIFY(!w.EditMod->isEnabled());
        QVERIFY(!w.UpDown4->isEnabled());
        QVERIFY(!w.BtnSpat->isEnabled());
        QVERIFY(!w.BtnMR->isEnabled());
        QVERIFY(w.BtnGEM->isEnabled());
        QCOMPARE(w.BtnVelkost->text(), QString("Zmenšiť"));
        QCOMPARE(w.BtnDeterminant->text(), QString("k = det A"));
        QCOMPARE(w.BtnSpat->text(), QString("Späť"));
        QVERIFY(!w.BtnInverzna->icon().isNull());
        QCOMPARE(w.ListBox1->count(), 0);
        QCOMPARE(w.StringGrid1->toolTip(), QString("Sem zadajte maticu"));
        QCOMPARE(w.findChild<QCheckBox*>("CheckBox1")->text(), QString("Modulo"));
        QVERIFY(!w.Vdynavrchu2->isChecked());
        QVERIFY(w.Automatickyeditovahodnoty1->isChecked());
        QCOMPARE(w.findChild<QPushButton*>("BtnGEM"), w.BtnGEM);
        // A screen reader hears the caption; the program name is the object's.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.BtnGEM)->text(QAccessible::Name), QString("GEM"));
        // ... and the hint as its description, for a key, a field, a spinner,
        // the grid and the log.
        for (QWidget* c :
             {static_cast<QWidget*>(w.BtnGEM), static_cast<QWidget*>(w.EditKonst), static_cast<QWidget*>(w.UpDown3),
              static_cast<QWidget*>(w.StringGrid1), static_cast<QWidget*>(w.ListBox1)}) {
            QVERIFY(!c->toolTip().isEmpty());
            QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description), c->toolTip());
        }
        // The labels are as large as Qt would make them for their text.
        const QList<QLabel*> labels = w.centralWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), 5);
        for (QLabel* l : labels)
            QCOMPARE(l->size(), l->sizeHint());
        // Only the main window is shown.
        QVERIFY(!E->P->Form2->isVisible());
        QVERIFY(!E->P->generovatFrm->isVisible());
        QVERIFY(!E->P->form_napoveda->isVisible());
        QVERIFY(!E->P->Form_vlastnosti->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.BtnVelkost));
    }

    // Every window shows the application's icon, whose pixels the build took
    // from its PNG: they must be the PNG's as a pixmap holds them. (The PNG's
    // gamma, which Qt keeps as the image's colour space, is left behind: no
    // widget paints with it.)
    void theIconIsItsPngsPicture() {
        const QImage png(QStringLiteral(ZORVIK_IKONA_PNG));
        QVERIFY(!png.isNull());
        QImage expected = QPixmap::fromImage(png).toImage();
        expected.setColorSpace(QColorSpace());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{png.size()});
        QCOMPARE(QApplication::windowIcon().pixmap(png.size()).toImage(), expected);
        QCOMPARE(E->W().windowIcon().pixmap(png.size()).toImage(), expected);
    }

    // The pictures of the transposed and inverse keys were drawn when the
    // program was built; drawn again now, with the fonts of this desktop, they
    // must be the same pixels, enabled and disabled.
    void theKeyPicturesAreAsDrawnNow() {
        for (const char* superscript : {"T", "-1"}) {
            const QIcon icon = ObrazokMatice(superscript);
            for (const bool enabled : {true, false}) {
                const QImage drawn = KresbaMatice(superscript, enabled).toImage();
                QCOMPARE(icon.pixmap(drawn.size(), enabled ? QIcon::Normal : QIcon::Disabled).toImage(), drawn);
            }
        }
        QCOMPARE(E->W().BtnInverzna->icon().pixmap(QSize(30, 18)).toImage(), KresbaMatice("-1", true).toImage());
    }

    // The program's style reads the menu bar's overflow arrow itself; it must
    // be the picture its base style has, in both directions, and every other
    // picture must come from the base style unchanged.
    void theStyleKeepsItsBaseStylesPictures() {
        auto* styl = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(styl);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(styl->baseStyle()->name()));
        QVERIFY(base);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            for (const QStyle::StandardPixmap picture :
                 {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowLeft}) {
                const QIcon ours = styl->standardIcon(picture, &option);
                const QIcon theirs = base->standardIcon(picture, &option);
                QVERIFY(!theirs.isNull());
                QCOMPARE(ours.availableSizes(), theirs.availableSizes());
                for (const QSize size : theirs.availableSizes())
                    QCOMPARE(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());
            }
        }
        // The menu bar's own arrow, as the menu bar asked for it.
        auto* arrow = E->W().menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(arrow);
        const QIcon theirs = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(arrow->icon().pixmap(QSize(16, 10)).toImage(), theirs.pixmap(QSize(16, 10)).toImage());
    }

    void geometryOfTheGrid() {
        // 8 columns of 64 and 7 rows of 20 pixels, with lines between, fill 523 x 150.
        QCOMPARE(E->Grid()->geometry(), QRect(32, 32, 523, 150));
        QCOMPARE(E->Grid()->viewport()->size(), QSize(519, 146));
        QCOMPARE(E->Grid()->visualRect(E->Grid()->model()->index(1, 2)), QRect(130, 21, 64, 20));
        QCOMPARE(E->W().ListBox1->geometry(), QRect(564, 8, 281, 313));
        QCOMPARE(E->W().BtnRovnaSa->geometry(), QRect(480, 296, 75, 25));
        // At 7 x 8 the last cell ends on the viewport's last pixel column and row.
        E->Spinner("UpDown2", true, 3);
        E->Spinner("UpDown3", true, 3);
        QCOMPARE(E->Grid()->model()->rowCount(), 7);
        QCOMPARE(E->Grid()->model()->columnCount(), 8);
        QCOMPARE(E->Grid()->visualRect(E->Grid()->model()->index(6, 7)), QRect(455, 126, 64, 20));
    }

    void fontsAreInstalledFaces() {
        QCOMPARE(QFontInfo(E->W().BtnGEM->font()).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(E->W().BtnGEM->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(E->P->form_napoveda->RichEdit1->font()).family(), QString("Liberation Mono"));
        // Courier New's whole-pixel advance, so that the Help lines wrap where they did.
        const QFontMetricsF help(E->P->form_napoveda->RichEdit1->font());
        QCOMPARE(qRound(help.horizontalAdvance(QString(10, 'm'))), 70);
    }

    void tabOrder() {
        const QStringList expected{
            "BtnVelkost", "ListBox1",         "StringGrid1", "EditKonst", "CheckBox1",      "BtnSpat",
            "Button1",    "BtnTransponovana", "BtnInverzna", "BtnGEM",    "BtnJEM",         "BtnC",
            "BtnMS",      "Button6",          "Button7",     "Button8",   "Button9",        "BtnCE",
            "BtnMR",      "BtnPlus",          "BtnMinus",    "BtnKrat",   "BtnDeterminant", "BtnRovnaSa"};
        QStringList chain;
        QWidget* w = E->W().BtnVelkost;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == &E->W() && w->objectName() != "ClientArea")
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != E->W().BtnVelkost && chain.size() < 60);
        QCOMPARE(chain, expected);
    }

    // Every key of the window, reached from the first stop with Tab alone,
    // passing the stops in the window's order, and pressed with Space or Enter.
    void everyKeyByKeyboard_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("press");
        for (const char* name :
             {"BtnVelkost", "BtnSpat", "Button1",  "BtnTransponovana", "BtnInverzna",    "BtnGEM",    "BtnJEM",
              "BtnC",       "BtnMS",   "Button6",  "Button7",          "Button8",        "Button9",   "BtnCE",
              "BtnMR",      "BtnPlus", "BtnMinus", "BtnKrat",          "BtnDeterminant", "BtnRovnaSa"})
            for (const auto& [label, press] : {std::pair{"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}})
                QTest::addRow("%s %s", name, label) << QString(name) << int(press);
    }
    void everyKeyByKeyboard() {
        QFETCH(QString, key);
        QFETCH(int, press);
        // A 2 x 2 matrix, stored and eliminated, so that MR and Späť are enabled too.
        E->Spinner("UpDown1", false, 2);
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        E->Klik(E->W().BtnMS);
        E->Klik(E->W().BtnGEM);
        const QStringList order{
            "BtnVelkost", "ListBox1",         "StringGrid1", "EditKonst", "CheckBox1",      "BtnSpat",
            "Button1",    "BtnTransponovana", "BtnInverzna", "BtnGEM",    "BtnJEM",         "BtnC",
            "BtnMS",      "Button6",          "Button7",     "Button8",   "Button9",        "BtnCE",
            "BtnMR",      "BtnPlus",          "BtnMinus",    "BtnKrat",   "BtnDeterminant", "BtnRovnaSa"};
        auto* target = E->W().findChild<QPushButton*>(key);
        QVERIFY(target && target->isEnabled());
        QSignalSpy pressed(target, &QPushButton::clicked);

        E->W().BtnVelkost->setFocus(Qt::TabFocusReason);
        QStringList passed;
        for (int i = 0; i < order.size(); ++i) {
            passed << QString::fromStdString(E->P->Platforma.NameOf(QApplication::focusWidget()));
            if (QApplication::focusWidget() == target) break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(passed, order.mid(0, passed.size()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        QTest::keyClick(target, static_cast<Qt::Key>(press));
        QCOMPARE(pressed.count(), 1);
    }

    // Enter commits the editor's text: Escape afterwards goes back to it, not
    // to the text the cell had before.
    void enterCommitsTheCell() {
        E->Napis(0, 0, "5");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Return);
        QVERIFY(E->Grid()->Editor());
        QVERIFY(E->Grid()->Editor()->hasSelectedText());
        Pis(E->Grid()->Editor(), "7");
        QCOMPARE(E->M().StringGrid1.Cell(0, 0), std::string("7"));
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(E->Grid()->Editor()->text(), QString("5"));
        QCOMPARE(E->M().StringGrid1.Cell(0, 0), std::string("5"));
        // Without Enter, Escape drops what was typed.
        E->Napis(1, 0, "8");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Escape);
        QCOMPARE(E->M().StringGrid1.Cell(0, 1), std::string());
        QCOMPARE(E->Mriezka()[1][0], QString());
    }

    void tabLeavesTheGridForEditKonst() {
        E->KlikNaBunku(1, 1);
        QVERIFY(E->Grid()->Editor());
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(E->W().EditKonst));
        // Leaving the grid makes the top left cell current.
        QCOMPARE(E->M().StringGrid1.Col, 0);
        QCOMPARE(E->M().StringGrid1.Row, 0);
        QCOMPARE(E->Grid()->currentIndex().row(), 0);
    }

    void windowSizeKey() {
        auto& w = E->W();
        E->Klik(w.BtnVelkost);
        QCOMPARE(w.centralWidget()->size(), QSize(560, 218));
        QCOMPARE(w.BtnVelkost->text(), QString("Zväčšiť"));
        QVERIFY(E->Grid()->HasFocusWithin());
        // What the small window does not show, Tab does not reach either.
        QVERIFY(!w.ListBox1->isVisible());
        QVERIFY(!w.BtnGEM->isVisible());
        QVERIFY(!w.BtnRovnaSa->isVisible());
        QVERIFY(w.BtnSpat->isVisible());
        QVERIFY(w.CheckBox1->isVisible());
        QVERIFY(w.EditKonst->isVisible());
        w.BtnSpat->setEnabled(true);
        w.BtnSpat->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.BtnSpat, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w.Button1);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
        E->Klik(w.BtnVelkost);
        QCOMPARE(w.centralWidget()->size(), QSize(850, 326));
        QCOMPARE(w.BtnVelkost->text(), QString("Zmenšiť"));
        QVERIFY(E->Grid()->HasFocusWithin());
        QVERIFY(w.ListBox1->isVisible());
        QVERIFY(w.BtnGEM->isVisible());
    }

    void typingPassesTheKeyFilter() {
        // "+" and the Slovak number row type digits, "." the locale's separator,
        // a letter nothing, a second separator nothing.
        E->Napis(0, 0, QString::fromUtf8("+ľ.a5,"));
        QCOMPARE(E->Grid()->Editor()->text(), QString("12,5"));
        QCOMPARE(E->M().StringGrid1.Cell(0, 0), std::string("12,5"));
        // Eight characters fill a cell; only backspace goes in then.
        E->Napis(1, 0, "123456789");
        QCOMPARE(E->Grid()->Editor()->text(), QString("12345678"));
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Backspace);
        QCOMPARE(QString::fromStdString(E->M().StringGrid1.Cell(0, 1)), QString("1234567"));
        // The constant k has the same filter.
        Prepis(E->W().EditKonst, QString::fromUtf8("-šť.é"));
        QCOMPARE(E->W().EditKonst->text(), QString("-35,0"));
        QCOMPARE(E->M().EditKonst.Text, std::string("-35,0"));
        // A character composed by the input method passes the same filter.
        for (const char* composed : {"\xc3\xa4", "\xc3\xad"}) { // "ä" is refused, "í" types 9
            QInputMethodEvent im;
            im.setCommitString(QString::fromUtf8(composed));
            QApplication::sendEvent(E->W().EditKonst, &im);
        }
        QCOMPARE(E->W().EditKonst->text(), QString("-35,09"));
    }

    void arrowKeysMoveBetweenCells() {
        E->Napis(0, 0, "7");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Right);
        QCOMPARE(E->M().StringGrid1.Col, 1);
        Pis(E->Grid()->Editor(), "8");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Down);
        QCOMPARE(E->M().StringGrid1.Row, 1);
        Pis(E->Grid()->Editor(), "9");
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Return);
        const auto g = E->Mriezka();
        QCOMPARE(g[0][0], QString("7"));
        QCOMPARE(g[0][1], QString("8"));
        QCOMPARE(g[1][1], QString("9"));
    }

    void editorNotShownWhenTheOptionIsOff() {
        E->Menu("Automatickyeditovahodnoty1");
        QVERIFY(!E->W().Automatickyeditovahodnoty1->isChecked());
        QVERIFY(!E->M().StringGrid1.AlwaysShowEditor);
        E->KlikNaBunku(2, 3);
        QCOMPARE(E->M().StringGrid1.Col, 3);
        QCOMPARE(E->M().StringGrid1.Row, 2);
        QVERIFY(!E->Grid()->Editor());
        // Typing opens it.
        Pis(E->Grid(), "4");
        QVERIFY(E->Grid()->Editor());
        QTest::keyClick(E->Grid()->Editor(), Qt::Key_Return);
        QCOMPARE(E->Mriezka()[2][3], QString("4"));
        E->Menu("Automatickyeditovahodnoty1");
        QVERIFY(E->W().Automatickyeditovahodnoty1->isChecked());
    }

    void stayOnTop() {
        E->Menu("Vdynavrchu2");
        QVERIFY(E->W().Vdynavrchu2->isChecked());
        QVERIFY(E->W().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(E->W().isVisible());
        E->Menu("Vdynavrchu2");
        QVERIFY(!E->W().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void webGuide() {
        E->Menu("Podrobnnvodnawebe1");
        QCOMPARE(E->Opened.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(E->Opened[0]).endsWith("/zorvik-navod.html"));
    }

    void koniecEndsTheProgram() {
        // The tool windows close with the main window.
        E->Menu("Elementrneriadkovopercie1");
        E->Menu("Nvod1");
        QVERIFY(E->P->Form2->isVisible());
        E->Menu("Koniec1");
        QVERIFY(!E->W().isVisible());
        QVERIFY(E->M().Ended);
        QVERIFY(!E->P->Form2->isVisible());
        QVERIFY(!E->P->form_napoveda->isVisible());
    }

    void closeBoxEndsTheProgram() {
        E->W().close();
        QVERIFY(E->M().Ended);
        QVERIFY(!E->M().Visible);
    }

    void emptyGridIsReported() {
        E->Napis(0, 0, "1");
        E->Klik(E->W().BtnGEM);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->Boxes[0].Icon, zorvik::Ikona::Warning);
        QCOMPARE(E->Boxes[0].Caption, std::string(zorvik::Texty::ChybaVstupu));
        QCOMPARE(E->Boxes[0].Text, std::string(zorvik::Texty::NevyplnenaMatica));
        // The first empty cell is current and the grid has the focus again.
        QCOMPARE(E->Grid()->currentIndex(), E->Grid()->model()->index(0, 1));
        QVERIFY(E->Grid()->HasFocusWithin());
        QCOMPARE(E->W().ListBox1->count(), 0);
    }

    void theStandardBox() {
        // This test expects the one modal box it provokes, so the guard stands down.
        Straz.reset();
        E->P->Platforma.ShowBox = &QtPlatforma::ShowMessageBox;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        E->Klik(E->W().Button1);
        QCOMPARE(title, QString("Chyba vstupu"));
        QCOMPARE(text, QString::fromUtf8(zorvik::Texty::NevyplnenaMatica.data()));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!QApplication::activeModalWidget());
        // After the box the grid has the window's focus (the window itself
        // becomes active again when the desktop says so).
        QWidget* focus = E->W().focusWidget();
        QVERIFY(focus == E->Grid() || E->Grid()->isAncestorOf(focus));
    }

    void dimensionSpinners() {
        E->Spinner("UpDown1", true, 1);
        QCOMPARE(E->W().Edit1->text(), QString("5"));
        QVERIFY(E->W().Edit1->isEnabled());
        QCOMPARE(E->Grid()->model()->rowCount(), 5);
        QCOMPARE(E->Grid()->model()->columnCount(), 5);
        E->Spinner("UpDown3", false, 2);
        QCOMPARE(E->W().Edit3->text(), QString("3"));
        QCOMPARE(E->W().Edit1->text(), QString("3"));
        QVERIFY(!E->W().Edit1->isEnabled());
        QCOMPARE(E->Grid()->model()->columnCount(), 3);
    }

    void residueMode() {
        auto* box = E->W().findChild<QCheckBox*>("CheckBox1");
        E->Klik(box);
        QVERIFY(box->isChecked());
        QVERIFY(E->M().CheckBox1.Checked);
        QVERIFY(E->W().EditMod->isEnabled());
        QVERIFY(E->W().UpDown4->isEnabled());
        E->Spinner("UpDown4", true, 1);
        QCOMPARE(E->W().EditMod->text(), QString("7"));
    }

    void gemShowsTheStepsAndTheLines() {
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2);
        E->NapisMaticu({{"2", "4", "6"}, {"1", "3", "5"}});
        E->Klik(E->W().BtnGEM);
        QVERIFY(E->Boxes.empty());
        const std::vector<QString> log = E->Log();
        const std::vector<QString> expected{QString::fromUtf8("Úprava matice Gaussovou eliminačnou metódou:"),
                                            "------------------------------",
                                            "",
                                            QString::fromUtf8("  Riadok 1 som predelil číslom 2."),
                                            "",
                                            QString::fromUtf8("  K riadku 2 som pripočítal -1 -násobok 1.riadku."),
                                            ""};
        QCOMPARE(log, expected);
        const std::vector<std::vector<QString>> result{{"1", "2", "3"}, {"0", "1", "2"}};
        QCOMPARE(E->Mriezka(), result);
        QVERIFY(E->W().BtnSpat->isEnabled());
        // The separator in front of the last column: x = 2 x 65, rows 0..41.
        const QImage picture = E->Grid()->viewport()->grab().toImage();
        QCOMPARE(picture.pixelColor(130, 5), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(130, 40), QColor(Qt::black));
        QVERIFY(picture.pixelColor(130, 60) != QColor(Qt::black));
        // A key that the filter discards types nothing, and the lines stay.
        E->Napis(0, 0, "a");
        QCOMPARE(E->M().StringGrid1.Lines().size(), std::size_t{1});
        QCOMPARE(E->Grid()->viewport()->grab().toImage().pixelColor(130, 5), QColor(Qt::black));
        QCOMPARE(E->Mriezka(), result);
        // A typed key changes a text, and the lines go.
        E->Napis(0, 0, "5");
        QVERIFY(E->M().StringGrid1.Lines().empty());
        QVERIFY(E->Grid()->viewport()->grab().toImage().pixelColor(130, 5) != QColor(Qt::black));
    }

    void multiplicationOfTwoMatrices() {
        // A is 2 x 3; "x" asks for B with 3 rows; B gets 2 columns; "=" gives A B.
        E->Spinner("UpDown2", false, 2);
        E->Spinner("UpDown3", false, 2);
        E->NapisMaticu({{"1", "2", "3"}, {"4", "5", "6"}});
        E->Klik(E->W().BtnKrat);
        QVERIFY(E->Boxes.empty());
        QCOMPARE(E->Grid()->model()->rowCount(), 3);
        QVERIFY(E->W().ListBox1->count() > 0);
        // The row spinner is frozen now: a click beeps.
        E->Spinner("UpDown2", true, 1);
        QCOMPARE(E->Beeps, 1);
        QCOMPARE(E->Grid()->model()->rowCount(), 3);
        E->Spinner("UpDown3", false, 1);
        QCOMPARE(E->Grid()->model()->columnCount(), 2);
        E->NapisMaticu({{"1", "0"}, {"0", "1"}, {"1", "1"}});
        E->Klik(E->W().BtnRovnaSa);
        QVERIFY(E->Boxes.empty());
        const std::vector<std::vector<QString>> product{{"4", "5"}, {"10", "11"}};
        QCOMPARE(E->Mriezka(), product);
        QCOMPARE(E->W().Edit2->text(), QString("2"));
        QCOMPARE(E->W().Edit3->text(), QString("2"));
    }
};

QTEST_MAIN(HlavneOkno)
#include "test_ui_hlavne_okno.moc"
