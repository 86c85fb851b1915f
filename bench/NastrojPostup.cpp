// The tool window's operations one by one with the step report open: each
// press of "Vykonať" on a 7 x 8 matrix appends one operation to the log, and
// the report, built and laid out, follows it. Prints the time per press over
// the first and the last presses of a long run, and the resident memory;
// nothing is asserted.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/Aplikacia.h"
#include "ui/Postup.h"
#include "ui/Program.h"

namespace {

long RezidentnaKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string riadok; std::getline(status, riadok);)
        if (riadok.rfind("VmRSS:", 0) == 0) return std::stol(riadok.substr(6));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorvik::qt::NastavAplikaciu();
    zorvik::qt::Program program;
    auto& f = program.Aplikacia.Form1;
    f.ZmenRozmer(7, 8);
    f.PocetRiadkov = 7;
    f.PocetStlpcov = 8;
    // In the locale's decimal separator, as a user types.
    const std::string polovica = f.Oddelovac == U',' ? ",5" : ".5";
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 8; ++c)
            f.StringGrid1.SetCell(c, r, std::to_string((r * 5 + c * 3) % 11 - 5) + (c % 3 == 0 ? polovica : ""));
    program.ZobrazPostup();
    auto& okno = program.Aplikacia.Form2;
    okno.Edit1.Text = "2";
    okno.Edit2.Text = "1";
    okno.Edit3.Text = "0" + polovica;
    okno.Button1.Tag = 3; // row 2 += 0,5 x row 1
    const int stlacenia = argc > 1 ? std::stoi(argv[1]) : 2000;
    const auto stlac = [&] {
        okno.Button1Click(okno.Button1);
        program.RefreshAll();
        QApplication::processEvents();
    };
    using Hodiny = std::chrono::steady_clock;
    const auto merat = [&](int kolko) {
        const auto od = Hodiny::now();
        for (int i = 0; i < kolko; ++i)
            stlac();
        return std::chrono::duration<double, std::milli>(Hodiny::now() - od).count() / kolko;
    };
    const double prve = merat(100);
    for (int i = 200; i < stlacenia - 100; ++i)
        stlac();
    const double posledne = merat(100);
    std::printf(
        "presses %d: first 100 %.2f ms per press, last 100 %.2f ms per press; report entries %zu; RSS %ld MiB\n",
        stlacenia, prve, posledne, program.Postup->Postup().Kroky.size(), RezidentnaKiB() / 1024);
    return 0;
}
