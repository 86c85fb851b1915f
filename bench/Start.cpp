// Start-up to the first paint. Built three times from this one source: as
// zorvik_start, which starts the real program exactly as ui/zorvik.cpp does
// (the application's names and icon, the core with its five window models,
// the main window shown); as prazdne_okno, a minimal Qt Widgets program that
// shows one empty window of the main window's size; as rovnake_widgety,
// the same-widgets floor: a window of that size with one label and one
// 7 x 8 table of the grid's size and place, so that it opens the font
// database and draws text as any real window must; and as rovnake_ovladace,
// the same-controls floor: the main window's controls as plain Qt widgets,
// with their captions, fonts, places and states at start (the menu bar and
// its menus, the labels, fields, spinner arrows, check box, line, grid, log
// and the 20 keys), without the program's core, its own widget classes or
// anything it does besides. All four stop when their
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
#elif defined(ZORVIK_START_OVLADACE)
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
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

#if defined(ZORVIK_START_OVLADACE)
// The menu bar's overflow arrow, which its constructor asks for, is read
// only when it is drawn, never at start: the style would otherwise load every
// image plugin to read it.
class BezSipkyMenu : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// The main window's controls at start, as a plain Qt program would make them,
// with the economies of the program's start that any program could have: the
// window's font is the application's (no second face for the fields' empty
// text), the menu bar's arrow is not read, and the grid's headers, which it
// never shows, are hidden before its model comes (else they are measured in
// a bold face).
void OknoOvladacov(QWidget& okno) {
    QApplication::setStyle(new BezSipkyMenu);
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(11);
    QApplication::setFont(pismo);
    okno.setFont(pismo);
    auto* klient = new QWidget(&okno);
    auto* lista = new QMenuBar(&okno);
    auto* rozlozenie = new QVBoxLayout(&okno);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    rozlozenie->setMenuBar(lista);
    rozlozenie->addWidget(klient);
    klient->setFixedSize(850, 326);
    QMenu* moznosti = lista->addMenu(QStringLiteral("&Možnosti"));
    for (const char* t : {"Elementárne riadkové operácie", "Generovať maticu", "Vždy navrchu",
                          "Automaticky editovať hodnoty", "Postup s maticami", "Koniec"})
        moznosti->addAction(QString::fromUtf8(t));
    QMenu* napoveda = lista->addMenu(QStringLiteral("&Nápoveda"));
    for (const char* t : {"Návod", "Podrobný návod na webe", "O programe"})
        napoveda->addAction(QString::fromUtf8(t));

    const auto popis = [klient](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), klient);
        l->move(x, y);
        l->adjustSize();
    };
    const auto pole = [klient](const char* text, int x, int y, int w, bool povolene) {
        auto* e = new QLineEdit(QString::fromUtf8(text), klient);
        e->setGeometry(x, y, w, 21);
        e->setEnabled(povolene);
    };
    const auto sipky = [klient](int x, int y, bool povolene) {
        for (int i = 0; i < 2; ++i) {
            auto* b = new QToolButton(klient);
            b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
            b->setIconSize(QSize(7, 5));
            b->setGeometry(x, y + i * 12, 17, i == 0 ? 12 : 13);
            b->setEnabled(povolene);
        }
    };
    const auto klaves = [klient](const char* text, int x, int y, int w, bool povolene) {
        auto* b = new QPushButton(QString::fromUtf8(text), klient);
        b->setGeometry(x, y, w, 25);
        b->setEnabled(povolene);
        return b;
    };

    popis("Stupeň:", 32, 9);
    pole("4", 74, 6, 20, false);
    sipky(94, 4, false);
    popis("Riadky:", 290, 9);
    pole("4", 334, 6, 20, true);
    sipky(354, 4, true);
    popis("Stĺpce:", 382, 9);
    pole("5", 422, 6, 20, true);
    sipky(442, 4, true);
    klaves("Zmenšiť", 480, 4, 75, true)->setFocus();

    popis("A =", 8, 100);
    auto* mriezka = new QTableView(klient);
    mriezka->horizontalHeader()->hide();
    mriezka->verticalHeader()->hide();
    mriezka->setModel(new QStandardItemModel(4, 5, mriezka));
    mriezka->horizontalHeader()->setDefaultSectionSize(65);
    mriezka->verticalHeader()->setDefaultSectionSize(21);
    mriezka->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    mriezka->setLineWidth(2);
    mriezka->setGeometry(32, 32, 523, 150);
    mriezka->setCurrentIndex(mriezka->model()->index(0, 0));

    popis("k = ", 8, 195);
    pole("", 32, 192, 137, true);
    auto* modulo = new QCheckBox(QStringLiteral("Modulo"), klient);
    modulo->setGeometry(192, 194, 65, 17);
    pole("5", 256, 192, 25, false);
    sipky(280, 190, false);
    QImage sipka(16, 16, QImage::Format_ARGB32_Premultiplied);
    sipka.fill(Qt::transparent);
    klaves("Späť", 480, 190, 75, false)->setIcon(QIcon(QPixmap::fromImage(sipka)));

    auto* ciara = new QFrame(klient);
    ciara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    ciara->setGeometry(32, 222, 521, 2);

    QImage obrazok(30, 18, QImage::Format_ARGB32_Premultiplied);
    obrazok.fill(Qt::transparent);
    const QIcon matica(QPixmap::fromImage(obrazok));
    const int x[] = {32, 123, 212, 301, 390, 480};
    const char* klavesy[3][6] = {{"Trojuholník", "", "", "GEM", "JEM", "C"},
                                 {"MS", "A + k", "A - k", "A x k", "A / k", "CE"},
                                 {"MR", "+", "-", "x", "k = det A", "="}};
    QFont velke = pismo;
    velke.setPixelSize(13);
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 6; ++s) {
            QPushButton* b = klaves(klavesy[r][s], x[s], 232 + 32 * r, s == 0 ? 76 : 75, !(r == 2 && s == 0));
            if (r == 0 && (s == 1 || s == 2)) {
                b->setIcon(matica);
                b->setIconSize(QSize(30, 18));
            }
            if (r == 2 && (s == 1 || s == 2)) b->setFont(velke);
        }

    auto* log = new QListWidget(klient);
    log->setGeometry(564, 8, 281, 313);
    log->setUniformItemSizes(true);
}
#endif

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
#elif defined(ZORVIK_START_OVLADACE)
    QWidget okno;
    OknoOvladacov(okno);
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
