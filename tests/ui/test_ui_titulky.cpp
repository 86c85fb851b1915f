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
    void init() { Zacni(); }
    void cleanup() {
        const QString chyba = Skonci();
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }

    void windowsHaveTheirOwnCaptions() {
        QCOMPARE(NazovOkna(&E->W()), Ocakavany("Zorvik"));
        const struct {
            const char* menu;
            const char* window;
            std::string_view caption;
        } cases[] = {
            {"Elementrneriadkovopercie1", "Form2", zorvik::TextyOkien::Form2Caption},
            {"generovatMaticu", "generovatFrm", zorvik::TextyOkien::GenerovatCaption},
            {"Nvod1", "form_napoveda", zorvik::TextyOkien::NapovedaCaption},
            {"Oprograme1", "Form_vlastnosti", zorvik::TextyOkien::VlastnostiCaption},
        };
        for (const auto& c : cases) {
            E->Menu(c.menu);
            // A tool window is made when it is first shown.
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == c.window) window = w;
            QVERIFY2(window, c.window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(NazovOkna(window), Ocakavany(c.caption));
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
