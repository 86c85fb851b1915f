// The latency of a key in the real main window: from the click on "JEM" of a
// 7 x 8 matrix to the end of the repaint of the grid and of the step log, and
// the same with the step report window open, whose view must then also have
// been painted and flushed; and the latency of "Skontrolovať" in the window
// "Kontrola postupu" on a 7 x 8 step, to the end of the repaint of its
// verdict. A
// Qt Test program in benchmark mode: it checks that the click did its work and
// reports the time through QTest::setBenchmarkResult; no time is asserted.
//
// The end of the repaint is the moment the window's backing store has been
// painted and flushed: the return of the update request (or expose) of the
// main window during which the later of the two views was painted (and, with
// the report open, the same of the report window and its view).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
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
#include "ui/Kontrola.h"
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
    // The check's window and its verdict, when the check is measured instead.
    QWidget* Kontrola = nullptr;
    QWidget* Posudok = nullptr;

    bool Merat = false;
    bool MriezkaVykreslena = false;
    bool ZoznamVykresleny = false;
    bool ObsahVykresleny = false;
    bool PosudokVykresleny = false;
    Hodiny::time_point KoniecOkna{}, KoniecPostupu{}, KoniecKontroly{};

    void Zacni() {
        MriezkaVykreslena = ZoznamVykresleny = ObsahVykresleny = PosudokVykresleny = false;
        KoniecOkna = KoniecPostupu = KoniecKontroly = {};
        Merat = true;
    }
    bool Hotovo() const {
        if (Kontrola) return KoniecKontroly != Hodiny::time_point{};
        return KoniecOkna != Hodiny::time_point{} && (!Postup || KoniecPostupu != Hodiny::time_point{});
    }
    Hodiny::time_point Koniec() const {
        if (Kontrola) return KoniecKontroly;
        return Postup ? std::max(KoniecOkna, KoniecPostupu) : KoniecOkna;
    }

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type typ = event->type();
        const bool vysledok = QApplication::notify(receiver, event);
        if (!Merat) return vysledok;
        if (typ == QEvent::Paint) {
            if (receiver == Mriezka) MriezkaVykreslena = true;
            if (receiver == Zoznam) ZoznamVykresleny = true;
            if (Obsah && receiver == Obsah) ObsahVykresleny = true;
            if (Posudok && receiver == Posudok) PosudokVykresleny = true;
        } else if (typ == QEvent::UpdateRequest || typ == QEvent::Expose) {
            const auto je = [receiver](QWidget* w) { return w && (receiver == w || receiver == w->windowHandle()); };
            if (je(Okno) && MriezkaVykreslena && ZoznamVykresleny && KoniecOkna == Hodiny::time_point{})
                KoniecOkna = Hodiny::now();
            if (je(Postup) && ObsahVykresleny && KoniecPostupu == Hodiny::time_point{}) KoniecPostupu = Hodiny::now();
            if (je(Kontrola) && PosudokVykresleny && KoniecKontroly == Hodiny::time_point{})
                KoniecKontroly = Hodiny::now();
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
    void kontrola();
};

struct Casy {
    std::vector<double> Ms;
    int Nevykreslene = 0;
};

// The matrix above typed into the main grid, and every window refreshed.
void NapisMaticu(zorvik::qt::Program& program, const std::vector<std::string>& texty) {
    zorvik::TForm1& m = program.Aplikacia.Form1;
    m.PocetRiadkov = 7;
    m.PocetStlpcov = 8;
    m.ZmenRozmer(7, 8);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            m.StringGrid1.SetCell(c, r, texty[static_cast<std::size_t>(r * 8 + c)]);
    program.RefreshAll();
}

// One click of the key from a window that has painted everything queued
// before, timed to the end of the repaint it asked for.
void Zmeraj(QPushButton* klaves, Casy& casy) {
    auto* app = static_cast<MeracieApp*>(qApp);
    QTest::qWait(30);
    app->Zacni();
    const auto zaciatok = Hodiny::now();
    QTest::mouseClick(klaves, Qt::LeftButton);
    // The click has run the handler; the repaint it asked for follows.
    const auto limit = Hodiny::now() + std::chrono::seconds(2);
    while (!app->Hotovo() && Hodiny::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    app->Merat = false;
    if (app->Hotovo())
        casy.Ms.push_back(std::chrono::duration<double, std::milli>(app->Koniec() - zaciatok).count());
    else
        ++casy.Nevykreslene;
}

// Clicks JEM on the typed matrix again and again.
Casy Klikaj(zorvik::qt::Program& program, QPushButton* jem, int opakovania) {
    const std::vector<std::string> texty = Matica78();
    Casy casy;
    for (int i = 0; i < opakovania; ++i) {
        NapisMaticu(program, texty);
        Zmeraj(jem, casy);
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
    app->Okno = app->Mriezka = app->Zoznam = app->Postup = app->Obsah = nullptr;
}

// The check of a 7 x 8 step: the matrix above in the main grid, the window
// "Kontrola postupu" opened on it with the goal of a system, the student's
// grid written with row 2 minus a multiple of row 1 (exact fractions), once
// right and once with one wrong entry; each click of "Skontrolovať" on the
// same grid again (a right step is taken back by "Späť" before the next).
void KlavesJEM::kontrola() {
    auto* app = static_cast<MeracieApp*>(qApp);
    // Nothing is left of the windows of the JEM measurement.
    app->Okno = app->Mriezka = app->Zoznam = app->Postup = app->Obsah = app->Kontrola = app->Posudok = nullptr;
    zorvik::qt::Program program;
    int boxy = 0;
    program.Platforma.ShowBox = [&](zorvik::Ikona, std::string_view, std::string_view) { ++boxy; };
    program.Platforma.SoundBeep = [] {};
    program.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.Form1.get()));
    const std::vector<std::string> texty = Matica78();
    NapisMaticu(program, texty);
    program.Form1->Skontrolovatmojpostup1->trigger();
    QVERIFY(program.Kontrola);
    zorvik::qt::TKontrola& okno = *program.Kontrola;
    okno.move(program.Form1->frameGeometry().right() + 20, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    app->Kontrola = &okno;
    app->Posudok = okno.Posudok;

    // Row 2 - (a21 / a11) row 1, written as the student would, in fractions.
    const auto cislo = [&](int r, int c) { return std::stoi(texty[static_cast<std::size_t>(r * 8 + c)]); };
    const int a = cislo(0, 0), b = cislo(1, 0);
    QVERIFY(a != 0);
    std::vector<std::string> riadok2;
    for (int c = 0; c < 8; ++c)
        // The denominator of a typed fraction has no sign.
        riadok2.push_back(std::to_string((cislo(1, c) * a - b * cislo(0, c)) * (a < 0 ? -1 : 1)) + "/" +
                          std::to_string(a < 0 ? -a : a));
    const int opakovania = qEnvironmentVariableIntValue("ZORVIK_BENCH_KLIKY") > 0
                               ? qEnvironmentVariableIntValue("ZORVIK_BENCH_KLIKY")
                               : 51;
    QString nespravnyPosudok;
    const auto klikaj = [&](bool spravne) {
        Casy casy;
        for (int i = 0; i < opakovania; ++i) {
            // As typing does: each cell's text into the model, then every window refreshed.
            for (int c = 0; c < 8; ++c)
                okno.M.Mriezka.ZmenText(c, 1, riadok2[static_cast<std::size_t>(c)]);
            if (!spravne) okno.M.Mriezka.ZmenText(5, 1, "1234/7");
            program.RefreshAll();
            Zmeraj(okno.Skontrolovat, casy);
            // The verdict is the one meant; a right step is taken back.
            if (spravne != okno.Posudok->text().startsWith(QString::fromUtf8("Správne"))) {
                nespravnyPosudok = okno.Posudok->text();
                break;
            }
            if (spravne) QTest::mouseClick(okno.Spat, Qt::LeftButton);
        }
        std::sort(casy.Ms.begin(), casy.Ms.end());
        return casy;
    };
    const Casy spravne = klikaj(true);
    const Casy chybne = klikaj(false);
    QVERIFY2(nespravnyPosudok.isEmpty(), qPrintable(nespravnyPosudok));
    QCOMPARE(boxy, 0);
    QCOMPARE(spravne.Nevykreslene, 0);
    QCOMPARE(chybne.Nevykreslene, 0);
    Vypis("klaves_kontrola_spravne_ms", spravne.Ms);
    Vypis("klaves_kontrola_chybne_ms", chybne.Ms);
    app->Kontrola = app->Posudok = nullptr;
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
