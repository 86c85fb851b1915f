// Start-up to the first paint. Built twice from this one source: as
// zorvik_start, which starts the real program exactly as ui/zorvik.cpp does
// (the application's names and icon, all five windows created in the
// program's order, the main window shown), and as prazdne_okno, a minimal Qt
// Widgets program that shows one empty window. Both stop when their window's
// first paint has reached the screen, print the time since the process was
// started and the peak resident memory, and end at once.
//
// The process start is the moment zorvik_spustac took just before it spawned
// the process (ZORVIK_BENCH_T0, CLOCK_MONOTONIC nanoseconds), so that loading
// the Qt libraries counts.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#ifdef ZORVIK_START_PROGRAM
#include "forms/Aplikacia.h"
#include "ui/Program.h"
#include "ui/Unit1.h"
#endif

namespace {

long long TerazNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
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
        const long long teraz = TerazNs();
        const char* t0 = std::getenv("ZORVIK_BENCH_T0");
        const double ms = t0 ? static_cast<double>(teraz - std::atoll(t0)) / 1e6 : -1.0;
        // The peak, and what is resident now split into the process's own
        // memory (heap, stacks, the backing store) and pages of files (the
        // libraries' code and data, the fonts), which other programs share.
        std::printf("first_paint_ms %.3f peak_rss_kb %lld rss_anon_kb %lld rss_file_kb %lld\n", ms,
                    Polozka("/proc/self/status", "VmHWM"), Polozka("/proc/self/status", "RssAnon"),
                    Polozka("/proc/self/status", "RssFile"));
        std::fflush(stdout);
        // Nothing after the first paint is measured; tearing down the windows
        // would only add noise to the launcher's wait.
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    MeracieApp app(argc, argv);
#ifdef ZORVIK_START_PROGRAM
    // The program's own start routine.
    zorvik::qt::NastavAplikaciu();

    zorvik::qt::Program program;
    app.Sledovane = program.Form1.get();
    program.Form1->show();
#else
    QWidget okno;
    okno.resize(850, 326); // the main window's client size, so both paint as much
    app.Sledovane = &okno;
    okno.show();
#endif
    return QApplication::exec();
}
