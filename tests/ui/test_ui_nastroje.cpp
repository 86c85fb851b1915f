// The four tool windows, opened from the main menu and used with real keys
// and clicks.
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

#include "Pomocnik.h"
#include "workspace/Nastavenia.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// The fragments of the Help text shown in blue bold, joined per line.
QStringList ModreTucne(QTextEdit* view) {
    QStringList found;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            // A fragment ends wherever the character format changes, so one heading may arrive in
            // pieces and is put together with +=. Both the weight and the exact blue must match;
            // bold text in another colour is left out.
            if (c.fontWeight() == QFont::Bold && c.foreground().color() == QColor(0, 0, 255)) line += f.text();
        }
        // A line without blue bold text adds no entry, so callers can compare the whole list of
        // headings exactly.
        if (!line.isEmpty()) found << line;
    }
    return found;
}

} // namespace

// Qt Test runs each private slot as one test, with init() before it and cleanup() after it, so no
// test may lean on what an earlier one left behind. QObject has to stay the first base, because
// moc requires it.
class NastrojoveOkna : public QObject, Skuska {
    Q_OBJECT

private slots:
    void init() { Zacni(); }
    void cleanup() {
        // Skonci() returns a text that is empty when all went well. Checking it here makes a late
        // problem fail the test that has just run, with the text as the message.
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void elementaryOperationExchangesRows() {
        E->Spinner("UpDown1", false, 2); // 2 x 2
        E->NapisMaticu({{"1", "2"}, {"3", "4"}});
        E->Menu("Elementrneriadkovopercie1");
        auto* f = E->P->Form2.get();
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QString::fromUtf8(" Elementárne operácie"));
        QCOMPARE(f->size(), QSize(352, 248));
        // Both buttons are checked at once, so they must belong to separate exclusive groups. The
        // row exchange below relies on these defaults and clicks neither.
        QVERIFY(f->RadioButton[0]->isChecked());
        QVERIFY(f->RadioButton[3]->isChecked());
        // A and B take one digit 1..9; "é" (0) types nothing, "ľ" types 2.
        Prepis(f->Edit1, "\b");
        Pis(f->Edit1, QString::fromUtf8("é"));
        QCOMPARE(f->Edit1->text(), QString());
        // "+" shares its key with 1 on the Slovak keyboard and is taken as 1. In the next line "ľ"
        // gives 2, and the 3 after it is dropped because the field already holds its one digit.
        Prepis(f->Edit1, "+");
        Prepis(f->Edit2, QString::fromUtf8("ľ3"));
        QCOMPARE(f->Edit1->text(), QString("1"));
        QCOMPARE(f->Edit2->text(), QString("2"));
        // The typed text must also have reached the form object inside Aplikacia, not just the Qt
        // field.
        QCOMPARE(E->P->Aplikacia.Form2.Edit2.Text, std::string("2"));
        E->Klik(f->Button1);
        QVERIFY(E->Boxes.empty());
        const std::vector<std::vector<QString>> swapped{{"3", "4"}, {"1", "2"}};
        QCOMPARE(E->Mriezka(), swapped);
        // The log is compared as a whole, so the length of the rule, the two leading spaces and
        // the empty last entry all count.
        const std::vector<QString> log{QString::fromUtf8("Elementárne operácie:"), "------------------------------",
                                       QString::fromUtf8("  Prehodil som riadky 1 a 2."), ""};
        QCOMPARE(E->Log(), log);
        QVERIFY(E->W().BtnSpat->isEnabled());
    }

    void elementaryOperationMultipliesAColumn() {
        E->Spinner("UpDown2", false, 1); // 3 x 5 -> 3 x 2
        E->Spinner("UpDown3", false, 3);
        E->NapisMaticu({{"1", "2"}, {"3", "4"}, {"5", "6"}});
        E->Menu("Elementrneriadkovopercie1");
        auto* f = E->P->Form2.get();
        E->Klik(f->RadioButton[4]);
        QVERIFY(f->RadioButton[4]->isChecked());
        QVERIFY(f->RadioButton[0]->isChecked()); // the other group keeps its choice
        // The choice is carried by the Tag of Button2: the button at index 4 gives 5.
        QCOMPARE(E->P->Aplikacia.Form2.Button2.Tag, 5);
        Prepis(f->Edit1, "1");
        Prepis(f->Edit3, QString::fromUtf8("ľ.5"));
        // "ľ" is taken as 2 and the point becomes a decimal comma, so "ľ.5" reads 2,5.
        QCOMPARE(f->Edit3->text(), QString("2,5"));
        E->Klik(f->Button2);
        QVERIFY(E->Boxes.empty());
        // Column 1 is multiplied by 2,5: 1, 3 and 5 become 2,5, 7,5 and 12,5. Column 2 must stay
        // as typed.
        const std::vector<std::vector<QString>> result{{"2,5", "2"}, {"7,5", "4"}, {"12,5", "6"}};
        QCOMPARE(E->Mriezka(), result);
    }

    void elementaryOperationRefusal() {
        E->Menu("Elementrneriadkovopercie1");
        auto* f = E->P->Form2.get();
        // The backspace leaves A empty, which is the input the operation has to refuse.
        Prepis(f->Edit1, "\b");
        E->Klik(f->Button1);
        // A failed QCOMPARE returns from the test, so Boxes[0] is not read when no box was shown.
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->Boxes[0].Caption, std::string("ERO"));
        QCOMPARE(E->Boxes[0].Text, std::string("Zadajte premennú A !    "));
        // The focus of the tool window; which window is active is the desktop's business.
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->Edit1));
    }

    void closingHidesAndKeepsTheContents() {
        E->Menu("Elementrneriadkovopercie1");
        auto* f = E->P->Form2.get();
        Prepis(f->Edit3, "42");
        f->close();
        QVERIFY(!f->isVisible());
        QVERIFY(!E->P->Aplikacia.Form2.Visible);
        E->Menu("Elementrneriadkovopercie1");
        // f was taken before the window was closed, so this also requires the menu to show the
        // same object again instead of making a new one.
        QVERIFY(f->isVisible());
        QCOMPARE(f->Edit3->text(), QString("42"));
    }

    void generatorFillsTheGrid() {
        E->Menu("generovatMaticu");
        auto* g = E->P->generovatFrm.get();
        QVERIFY(g->isVisible());
        QCOMPARE(g->size(), QSize(156, 74));
        // A separator typed as "," or "." is discarded.
        Prepis(g->Edit1, "7,");
        Prepis(g->Edit2, ".7");
        QCOMPARE(g->Edit1->text(), QString("7"));
        QCOMPARE(g->Edit2->text(), QString("7"));
        E->Klik(g->Button1);
        QVERIFY(E->Boxes.empty());
        // With both bounds at 7 each cell has a single possible value, so the result can be
        // checked exactly. It also shows that equal bounds are accepted.
        for (const auto& row : E->Mriezka())
            for (const auto& text : row)
                QCOMPARE(text, QString("7"));
        QVERIFY(g->isVisible());
        // Bounds in the wrong order are refused.
        Prepis(g->Edit1, "10");
        Prepis(g->Edit2, "2");
        E->Klik(g->Button1);
        QCOMPARE(E->Boxes.size(), std::size_t(1));
        QCOMPARE(E->Boxes[0].Text, std::string("Hodnota \"od\" by mala byť menšia, alebo rovná hodnote \"do\"."));
    }

    void helpShowsTopicsWithBoldHeadings() {
        E->Menu("Nvod1");
        auto* h = E->P->form_napoveda.get();
        QVERIFY(h->isVisible());
        QCOMPARE(h->windowTitle(), QString::fromUtf8("Nápoveda k programu zorvik"));
        QCOMPARE(h->ComboBox1->count(), 6);
        QCOMPARE(h->ComboBox1->currentText(), QString::fromUtf8("Zadávanie matice"));
        QCOMPARE(ModreTucne(h->RichEdit1), QStringList{QString::fromUtf8("Zadávanie matice")});
        // The keyboard picks the next topics in the closed list.
        h->ComboBox1->setFocus();
        // A closed combo box moves its choice by one item for each Down key, so two presses go
        // from index 0 to index 2.
        QTest::keyClick(h->ComboBox1, Qt::Key_Down);
        QTest::keyClick(h->ComboBox1, Qt::Key_Down);
        QCOMPARE(E->P->Aplikacia.form_napoveda.ItemIndex, 2);
        const QStringList headings{QString::fromUtf8("Výpočet determinantu:"),
                                   QString::fromUtf8("Pričítanie, odčítanie, násobenie a delenie matice konštantou:"),
                                   QString::fromUtf8("Sčítanie, odčítanie a násobenie matíc:")};
        QCOMPARE(ModreTucne(h->RichEdit1), headings);
        QVERIFY(h->RichEdit1->toPlainText().contains(QString::fromUtf8("  4.Stlačte tlačidlo =")));
        QTest::keyClick(h->ComboBox1, Qt::Key_Home);
        QCOMPARE(ModreTucne(h->RichEdit1), QStringList{QString::fromUtf8("Zadávanie matice")});
        // The exact number of blocks after coming back shows that a topic replaces the text before
        // it and is not added to it.
        QCOMPARE(h->RichEdit1->document()->blockCount(), 11);
    }

    void aboutLinkHoverAndClick() {
        E->Menu("Oprograme1");
        auto* a = E->P->Form_vlastnosti.get();
        QVERIFY(a->isVisible());
        QCOMPARE(a->size(), QSize(362, 204));
        QVERIFY(!a->Image1->pixmap().isNull());
        QCOMPARE(a->Image1->size(), QSize(102, 102));
        const QColor navy(0, 0, 128), blue(0, 0, 255);
        QCOMPARE(a->Label9->palette().color(QPalette::WindowText), navy);
        QVERIFY(a->Label9->font().underline());
        QCOMPARE(a->Label9->cursor().shape(), Qt::PointingHandCursor);
        const QPointF inside(3, 3);
        // The event is built by hand and sent straight to the label, so the test does not depend
        // on where the real pointer is. It needs the same point in label, window and screen
        // coordinates.
        QEnterEvent enter(inside, a->Label9->mapTo(a, inside), a->Label9->mapToGlobal(inside));
        QApplication::sendEvent(a->Label9, &enter);
        QCOMPARE(a->Label9->palette().color(QPalette::WindowText), blue);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(a->Label9, &leave);
        QCOMPARE(a->Label9->palette().color(QPalette::WindowText), navy);
        QTest::mouseClick(a->Label9, Qt::LeftButton);
        // Exactly one entry is expected: hovering must open nothing, and one click must open the
        // page once.
        QCOMPARE(E->Opened, std::vector<std::string>{std::string(zorvik::Nastavenia::WebOtvoreny)});
        QVERIFY(a->isVisible());
    }

    // The program makes a tool window's widgets when it is first shown (the
    // other run of these tests makes them at start); either way the main
    // window reaches it once it exists, and showing one makes no other.
    void toolWindowsAreMadeWhereChosen() {
        const bool atStart = NastrojeVTestoch() == ToolWindows::AtStart;
        QCOMPARE(E->P->Form2.get() != nullptr, atStart);
        QCOMPARE(E->P->Form_vlastnosti.get() != nullptr, atStart);
        QCOMPARE(E->P->form_napoveda.get() != nullptr, atStart);
        QCOMPARE(E->P->generovatFrm.get() != nullptr, atStart);
        E->Menu("Nvod1");
        QVERIFY(E->P->form_napoveda.get());
        QVERIFY(E->P->form_napoveda.get()->isVisible());
        // Help has just been shown, yet this window may exist only if it was made at start.
        QCOMPARE(E->P->Form2.get() != nullptr, atStart);
        QCOMPARE(E->W().Tools[2], static_cast<QWidget*>(E->P->form_napoveda.get()));
        // Koniec closes every window that exists.
        E->Menu("Koniec1");
        // Closing only hides the window; its object must still be there to be asked.
        QVERIFY(!E->P->form_napoveda.get()->isVisible());
        QVERIFY(!E->W().isVisible());
    }

    // Each tool window, made when first shown after the main window has been
    // used, draws the same pixels at the same place with the same focus as
    // one made at start.
    void aWindowMadeLateLooksAsOneMadeAtStart() {
        struct Pohlad {
            QImage Obraz;
            QPoint Miesto;
            QString Fokus;
        };
        struct Okno {
            const char* Menu;
            // The window is looked up through a function because it may not exist until the menu
            // has been used, and because each round has a new Program.
            std::function<QWidget*(Program&)> Find;
        };
        const Okno okna[] = {{"Elementrneriadkovopercie1", [](Program& p) { return p.Form2.get(); }},
                             {"generovatMaticu", [](Program& p) { return p.generovatFrm.get(); }},
                             {"Nvod1", [](Program& p) { return p.form_napoveda.get(); }},
                             {"Oprograme1", [](Program& p) { return p.Form_vlastnosti.get(); }}};
        for (const Okno& o : okna) {
            Pohlad pohlad[2];
            for (const ToolWindows made : {ToolWindows::OnFirstShow, ToolWindows::AtStart}) {
                // The old environment is destroyed first. Assigning the new one directly would
                // build it while the old one was still alive.
                E.reset();
                E = std::make_unique<Prostredie>(made);
                E->Spinner("UpDown1", false, 2);
                E->NapisMaticu({{"1", "2"}, {"3", "4"}});
                E->Menu(o.Menu);
                QWidget* w = o.Find(*E->P);
                QVERIFY(w);
                // Place and focus are read only once the window is really on the screen.
                QVERIFY(QTest::qWaitForWindowExposed(w));
                QWidget* focus = w->focusWidget();
                // The comparison serves as the index: false puts the window made late at 0, true
                // puts the one made at start at 1. A window without a focus widget gives an empty
                // name.
                pohlad[made == ToolWindows::AtStart] = {w->grab().toImage(), w->pos(),
                                                        focus ? focus->objectName() : QString()};
            }
            QCOMPARE(pohlad[0].Miesto, pohlad[1].Miesto);
            QCOMPARE(pohlad[0].Fokus, pohlad[1].Fokus);
            // The images are compared by content, and the menu name in the message tells which
            // window differs.
            QVERIFY2(pohlad[0].Obraz == pohlad[1].Obraz, o.Menu);
        }
    }
};

// This supplies main() with a QApplication. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(NastrojoveOkna)
#include "test_ui_nastroje.moc"
