// The captions as the window system gets them: what a window manager draws in
// the title bar and what a task bar lists is the window's _NET_WM_NAME, read
// here with xprop from a real X server.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "Pomocnik.h"
#include "forms/Texty.h"
#include "workspace/Texty.h"

using namespace zorvik::qt;
using namespace zorvik::qt::test;

namespace {

// The UTF-8 name that the X server holds for the window, as xprop prints it.
QString NazovOkna(QWidget* w) {
    QApplication::processEvents();
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(w->winId()), "_NET_WM_NAME"});
    if (!xprop.waitForFinished(5000)) return "xprop did not answer";
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

QString Ocakavany(std::string_view caption) {
    return "_NET_WM_NAME(UTF8_STRING) = \"" + QString::fromUtf8(caption.data(), qsizetype(caption.size())) + "\"";
}

} // namespace

class Titulky : public QObject, Skuska {
    Q_OBJECT

private slots:
    // What the program sets on the application at start.
    void initTestCase() { NastavAplikaciu(); }
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void windowsHaveTheirOwnCaptions() {
        QCOMPARE(NazovOkna(&E->W()), Ocakavany("Zorvik"));
        const struct {
            const char* menu;
            QWidget* window;
            std::string_view caption;
        } cases[] = {
            {"Elementrneriadkovopercie1", E->P->Form2.get(), zorvik::TextyOkien::Form2Caption},
            {"generovatMaticu", E->P->generovatFrm.get(), zorvik::TextyOkien::GenerovatCaption},
            {"Nvod1", E->P->form_napoveda.get(), zorvik::TextyOkien::NapovedaCaption},
            {"Oprograme1", E->P->Form_vlastnosti.get(), zorvik::TextyOkien::VlastnostiCaption},
        };
        for (const auto& c : cases) {
            E->Menu(c.menu);
            QVERIFY(QTest::qWaitForWindowExposed(c.window));
            QCOMPARE(NazovOkna(c.window), Ocakavany(c.caption));
        }
    }

    void messageBoxesHaveTheirOwnCaptions() {
        Straz.reset();
        QString seen;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                seen = "no box";
                return;
            }
            if (!QTest::qWaitForWindowExposed(box)) qWarning("the box was not shown");
            seen = NazovOkna(box);
            box->accept();
        });
        QtPlatforma::ShowMessageBox(zorvik::Ikona::Warning, zorvik::Texty::ChybaVstupu, "text");
        QCOMPARE(seen, Ocakavany(zorvik::Texty::ChybaVstupu));
    }
};

QTEST_MAIN(Titulky)
#include "test_ui_titulky.moc"
