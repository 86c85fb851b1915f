// The latency of a key in the real main window: from the click on "JEM" of a
// 7 x 8 matrix to the end of the repaint of the grid and of the step log, and
// the same with the step report window open, whose view must then also have
// been painted and flushed. A
// Qt Test program in benchmark mode: it checks that the click did its work and
// reports the time through QTest::setBenchmarkResult; no time is asserted.
//
// The end of the repaint is the moment the window's backing store has been
// painted and flushed: the return of the update request (or expose) of the
// main window during which the later of the two views was painted (and, with
// the report open, the same of the report window and its view).
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "forms/Aplikacia.h"
#include "ui/Mriezka.h"
#include "ui/Postup.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace {

using Hodiny = std::chrono::steady_clock;

// Sees every event on its way in and out, so that it can tell when a paint
// has been finished and flushed rather than only begun.
class MeracieApp : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* Okno = nullptr;
    QWidget* Mriezka = nullptr;
    QWidget* Zoznam = nullptr;
    // The report window and its view, when the report is measured too.
    QWidget* Postup = nullptr;
    QWidget* Obsah = nullptr;

    bool Merat = false;
    bool MriezkaVykreslena = false;
    bool ZoznamVykresleny = false;
    bool ObsahVykresleny = false;
    Hodiny::time_point KoniecOkna{}, KoniecPostupu{};

    void Zacni() {
        MriezkaVykreslena = ZoznamVykresleny = ObsahVykresleny = false;
        KoniecOkna = KoniecPostupu = {};
        Merat = true;
    }
    bool Hotovo() const {
        return KoniecOkna != Hodiny::time_point{} && (!Postup || KoniecPostupu != Hodiny::time_point{});
    }
    Hodiny::time_point Koniec() const { return Postup ? std::max(KoniecOkna, KoniecPostupu) : KoniecOkna; }

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type typ = event->type();
        const bool vysledok = QApplication::notify(receiver, event);
        if (!Merat) return vysledok;
        if (typ == QEvent::Paint) {
            if (receiver == Mriezka) MriezkaVykreslena = true;
            if (receiver == Zoznam) ZoznamVykresleny = true;
            if (Obsah && receiver == Obsah) ObsahVykresleny = true;
        } else if (typ == QEvent::UpdateRequest || typ == QEvent::Expose) {
            const auto je = [receiver](QWidget* w) { return w && (receiver == w || receiver == w->windowHandle()); };
            if (je(Okno) && MriezkaVykreslena && ZoznamVykresleny && KoniecOkna == Hodiny::time_point{})
                KoniecOkna = Hodiny::now();
            if (je(Postup) && ObsahVykresleny && KoniecPostupu == Hodiny::time_point{}) KoniecPostupu = Hodiny::now();
        }
        return vysledok;
    }
};

// The same kind of matrix as the engine benchmark: integers -9..9, fixed
// seed, its 7 x 7 block regular (checked by the result below: JEM reaches the
// unit matrix and writes no refusal).
std::vector<std::string> Matica78() {
    std::mt19937 g(1000);
    std::vector<std::string> t;
    for (int i = 0; i < 7 * 8; ++i)
        t.push_back(std::to_string(static_cast<int>(g() % 19u) - 9));
    return t;
}

class KlavesJEM : public QObject {
    Q_OBJECT

private slots:
    void jem();
};

struct Casy {
    std::vector<double> Ms;
    int Nevykreslene = 0;
};

// Clicks JEM on the typed matrix again and again, each time from a window that
// has painted everything queued before.
Casy Klikaj(zorvik::qt::Program& program, QPushButton* jem, int opakovania) {
    auto* app = static_cast<MeracieApp*>(qApp);
    zorvik::TForm1& m = program.Aplikacia.Form1;
    const std::vector<std::string> texty = Matica78();
    Casy casy;
    for (int i = 0; i < opakovania; ++i) {
        // The user has typed the matrix; everything queued so far is painted.
        m.PocetRiadkov = 7;
        m.PocetStlpcov = 8;
        m.ZmenRozmer(7, 8);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 8; ++c)
                m.StringGrid1.SetCell(c, r, texty[static_cast<std::size_t>(r * 8 + c)]);
        program.RefreshAll();
        QTest::qWait(30);

        app->Zacni();
        const auto zaciatok = Hodiny::now();
        QTest::mouseClick(jem, Qt::LeftButton);
        // The click has run the handler; the repaint it asked for follows.
        const auto limit = Hodiny::now() + std::chrono::seconds(2);
        while (!app->Hotovo() && Hodiny::now() < limit)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        app->Merat = false;
        if (!app->Hotovo()) {
            ++casy.Nevykreslene;
            continue;
        }
        casy.Ms.push_back(std::chrono::duration<double, std::milli>(app->Koniec() - zaciatok).count());
    }
    std::sort(casy.Ms.begin(), casy.Ms.end());
    return casy;
}

void Vypis(const char* nazov, const std::vector<double>& ms) {
    std::printf("%s median %.3f min %.3f max %.3f p90 %.3f runs %zu\n", nazov, ms[ms.size() / 2], ms.front(), ms.back(),
                ms[ms.size() * 9 / 10], ms.size());
    std::fflush(stdout);
}

void KlavesJEM::jem() {
    auto* app = static_cast<MeracieApp*>(qApp);
    // Qt Test may call this again for a longer measurement: nothing is left of
    // the windows of the call before.
    app->Postup = app->Obsah = nullptr;
    zorvik::qt::Program program;
    int boxy = 0;
    program.Platforma.ShowBox = [&](zorvik::Ikona, std::string_view, std::string_view) { ++boxy; };
    program.Platforma.SoundBeep = [] {};
    program.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.Form1.get()));

    auto* jem = program.Form1->findChild<QPushButton*>("BtnJEM");
    QVERIFY(jem);
    app->Okno = program.Form1.get();
    app->Mriezka = program.Form1->StringGrid1->viewport();
    app->Zoznam = program.Form1->ListBox1->viewport();

    zorvik::TForm1& m = program.Aplikacia.Form1;
    const int opakovania = qEnvironmentVariableIntValue("ZORVIK_BENCH_KLIKY") > 0
                               ? qEnvironmentVariableIntValue("ZORVIK_BENCH_KLIKY")
                               : 51;
    const Casy bez = Klikaj(program, jem, opakovania);

    // The same with the step report open beside the main window, which it
    // does not cover.
    program.ZobrazPostup();
    QVERIFY(program.Postup);
    program.Postup->move(program.Form1->frameGeometry().right() + 20, 0);
    QVERIFY(QTest::qWaitForWindowExposed(program.Postup.get()));
    app->Postup = program.Postup.get();
    app->Obsah = program.Postup->Obsah->viewport();
    const Casy s = Klikaj(program, jem, opakovania);
    // And with the exact fractions shown, whose texts are longer.
    program.Postup->Zlomky->setChecked(true);
    const Casy z = Klikaj(program, jem, opakovania);

    // The key did its work: the step log heads with JEM, no box was shown, and
    // the grid holds the unit block of a regular matrix; the report shows its
    // steps.
    const auto& log = m.ListBox1.Items();
    QVERIFY(!log.empty());
    QCOMPARE(QString::fromStdString(log.front()), QString::fromUtf8("Úprava matice Jordanovou eliminačnou metódou:"));
    QCOMPARE(boxy, 0);
    QCOMPARE(QString::fromStdString(m.StringGrid1.Cell(0, 0)), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(m.StringGrid1.Cell(1, 0)), QStringLiteral("0"));
    QVERIFY(!program.Postup->Postup().Kroky.empty());
    QCOMPARE(bez.Nevykreslene, 0);
    QCOMPARE(s.Nevykreslene, 0);
    QCOMPARE(z.Nevykreslene, 0);
    // The fractions are shown as far as the exact run follows the program's
    // (not to the end on this matrix).
    const auto& kroky = program.Postup->Postup().Kroky;
    QVERIFY(std::any_of(kroky.begin(), kroky.end(), [](const auto& k) { return k.Zlomky.has_value(); }));

    Vypis("klaves_jem_ms", bez.Ms);
    Vypis("klaves_jem_postup_ms", s.Ms);
    Vypis("klaves_jem_zlomky_ms", z.Ms);
    QTest::setBenchmarkResult(s.Ms[s.Ms.size() / 2], QTest::WalltimeMilliseconds);
}

} // namespace

int main(int argc, char* argv[]) {
    MeracieApp app(argc, argv);
    // As ui/zorvik.cpp sets up the application.
    zorvik::qt::NastavAplikaciu();
    KlavesJEM test;
    return QTest::qExec(&test, argc, argv);
}

#include "KlavesJEM.moc"
