// Start-up to the first paint. Built three times from this one source: as
// zorvik_start, which starts the real program exactly as ui/zorvik.cpp does
// (the application's names and icon, the core with its five window models,
// the main window shown); as prazdne_okno, a minimal Qt Widgets program that
// shows one empty window of the main window's size; and as rovnake_widgety,
// the same-widgets floor: a window of that size with one label and one
// 7 x 8 table of the grid's size and place, so that it opens the font
// database and draws text as any real window must. All three stop when their
// window's first paint has reached the screen, print the time since the
// process was started, the peak resident memory and the time of each phase of
// their start, and end at once.
//
// The process start is the moment zorvik_spustac took just before it spawned
// the process (ZORVIK_BENCH_T0, CLOCK_MONOTONIC nanoseconds), so that loading
// the Qt libraries counts. With ZORVIK_BENCH_MAPY set, what is resident at the
// paint is listed file by file on the standard error.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#if defined(ZORVIK_START_PROGRAM)
#include "forms/Aplikacia.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#elif defined(ZORVIK_START_ROVNAKE)
#include <QLabel>
#include <QTableWidget>
#endif

namespace {

long long TerazNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double OdStartuMs() {
    const char* t0 = std::getenv("ZORVIK_BENCH_T0");
    return t0 ? static_cast<double>(TerazNs() - std::atoll(t0)) / 1e6 : -1.0;
}

// A value in kB from one of the kernel's "Name:   123 kB" lists.
long long Polozka(const char* subor, const char* meno) {
    std::ifstream zoznam(subor);
    std::string riadok;
    const std::string hladane = std::string(meno) + ":";
    while (std::getline(zoznam, riadok))
        if (riadok.rfind(hladane, 0) == 0) return std::atoll(riadok.c_str() + hladane.size());
    return -1;
}

// The moments the phases of the start ended, in the order they were taken.
std::vector<std::pair<const char*, double>> Fazy;
void Faza(const char* meno) { Fazy.emplace_back(meno, OdStartuMs()); }

// What the process has resident at the paint, file by file (anonymous memory
// under its kernel name), in kB: where its memory went.
void VypisMapy() {
    std::ifstream mapy("/proc/self/smaps");
    std::map<std::string, long long> rss;
    std::string riadok, subor;
    while (std::getline(mapy, riadok)) {
        if (riadok.rfind("Rss:", 0) == 0) {
            rss[subor] += std::atoll(riadok.c_str() + 4);
        } else if (!riadok.empty() && std::isxdigit(static_cast<unsigned char>(riadok[0])) &&
                   riadok.find('-') < riadok.find(' ')) {
            // "start-end perms offset dev inode   path"
            std::istringstream polia(riadok);
            std::string pole;
            for (int i = 0; i < 5; ++i)
                polia >> pole;
            std::getline(polia >> std::ws, subor);
            if (subor.empty()) subor = "[anon]";
        }
    }
    for (const auto& [cesta, kb] : rss)
        if (kb > 0) std::fprintf(stderr, "mapped %lld %s\n", kb, cesta.c_str());
}

// Every event passes notify(). The window's first paint is done when the
// expose or update request that painted the watched widget has been handled:
// by then the backing store has been flushed to the screen.
class MeracieApp : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* Sledovane = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type typ = event->type();
        if (Sledovane && typ == QEvent::Paint && receiver == Sledovane) Vykreslene = true;
        const bool vysledok = QApplication::notify(receiver, event);
        if (Sledovane && Vykreslene && (typ == QEvent::Expose || typ == QEvent::UpdateRequest) &&
            receiver == Sledovane->windowHandle())
            Koniec();
        return vysledok;
    }

private:
    bool Vykreslene = false;

    [[noreturn]] void Koniec() {
        const double ms = OdStartuMs();
        // The peak, and what is resident now split into the process's own
        // memory (heap, stacks, the backing store) and pages of files (the
        // libraries' code and data, the fonts), which other programs share.
        std::printf("first_paint_ms %.3f peak_rss_kb %lld rss_anon_kb %lld rss_file_kb %lld", ms,
                    Polozka("/proc/self/status", "VmHWM"), Polozka("/proc/self/status", "RssAnon"),
                    Polozka("/proc/self/status", "RssFile"));
        for (const auto& [meno, t] : Fazy)
            std::printf(" %s %.3f", meno, t);
        std::printf("\n");
        std::fflush(stdout);
        if (std::getenv("ZORVIK_BENCH_MAPY")) VypisMapy();
        // Nothing after the first paint is measured; tearing down the windows
        // would only add noise to the launcher's wait.
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // The libraries are loaded and their constructors have run.
    Faza("main");
    MeracieApp app(argc, argv);
    Faza("app");
#if defined(ZORVIK_START_PROGRAM)
    // The program's own start routine.
    zorvik::qt::NastavAplikaciu();
    Faza("setup");
    zorvik::qt::Program program;
    Faza("windows");
    app.Sledovane = program.Form1.get();
    program.Form1->show();
#elif defined(ZORVIK_START_ROVNAKE)
    QWidget okno;
    okno.resize(850, 326);
    auto* popis = new QLabel(QStringLiteral("A ="), &okno);
    popis->move(8, 100);
    auto* tabulka = new QTableWidget(7, 8, &okno);
    tabulka->setGeometry(32, 32, 523, 150);
    Faza("windows");
    app.Sledovane = &okno;
    okno.show();
#else
    QWidget okno;
    okno.resize(850, 326); // the main window's client size, so both paint as much
    Faza("windows");
    app.Sledovane = &okno;
    okno.show();
#endif
    Faza("show");
    return QApplication::exec();
}
