// The step report of the largest JEM (7 x 8) and the largest inverse (7 x 7),
// fractions and exact replay included, beside the operation itself. Timings
// are printed, never asserted.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "forms/Aplikacia.h"
#include "postup/Vystup.h"
#include "postup/Zostavenie.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace {

// Fixed pseudo-random one-decimal numbers -9,9..9,9: every typed value a
// fraction with 10 below, so that the exact entries grow as a student's would.
struct Program {
    // Declared before App, which is constructed with a reference to it; members are built in this
    // order and destroyed in reverse, so the platform outlives the application.
    zorvik::TTichaPlatforma Platforma;
    zorvik::TAplikacia App{Platforma};
    Program(int riadky, int stlpce) {
        auto& f = App.Form1;
        f.Postup.Zapnuty = true;
        f.ZmenRozmer(riadky, stlpce);
        // Vypln() takes its loop bounds from these two counts, so they must be set before the call
        // at the end of the constructor.
        f.PocetRiadkov = riadky;
        f.PocetStlpcov = stlpce;
        std::mt19937 g(12);
        for (int r = 0; r < riadky; ++r)
            for (int c = 0; c < stlpce; ++c) {
                // The remainder 0..198 is cast to int before 99 is subtracted, giving -99..99; in
                // unsigned arithmetic the negative half would wrap around.
                const int x = static_cast<int>(g() % 199u) - 99;
                // The sign is written separately because the whole part can be zero: x = -7 gives
                // "-0,7", while -7 / 10 alone would give 0 and lose the minus.
                std::string s = x < 0 ? "-" : "";
                s += std::to_string(std::abs(x) / 10);
                s += ',';
                s += std::to_string(std::abs(x) % 10);
                Texty[static_cast<std::size_t>(r * 8 + c)] = std::move(s);
            }
        Vypln();
    }
    // Writes the stored texts back into the grid, column first in SetCell, so that every run
    // starts from the same typed matrix.
    void Vypln() {
        for (int r = 0; r < App.Form1.PocetRiadkov; ++r)
            for (int c = 0; c < App.Form1.PocetStlpcov; ++c)
                App.Form1.StringGrid1.SetCell(c, r, Texty[static_cast<std::size_t>(r * 8 + c)]);
    }
    // Rows are 8 apart whatever the width: the last cell of 7 x 8 is 6 * 8 + 7 = 55, and a 7 x 7
    // matrix leaves every eighth text empty.
    std::array<std::string, 56> Texty;
};

void Operacia(benchmark::State& state, int riadky, int stlpce, void (zorvik::TForm1::*klaves)()) {
    Program p(riadky, stlpce);
    // Without the report's sink: what keeping the steps costs the operation.
    if (state.range(0) == 0) p.App.Form1.Postup.Zapnuty = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled with the clock stopped, so only the key's handler is timed.
        p.Vypln();
        state.ResumeTiming();
        (p.App.Form1.*klaves)();
    }
}

// Presses the key once, with recording on, then times only building the report from that record.
void Postup(benchmark::State& state, int riadky, int stlpce, void (zorvik::TForm1::*klaves)()) {
    Program p(riadky, stlpce);
    (p.App.Form1.*klaves)();
    std::size_t zlomky = 0;
    for (auto _ : state) {
        const zorvik::TPostup postup = zorvik::ZostavPostup(p.App.Form1.Postup, p.App.Form1.Oddelovac);
        // front() needs at least one step in the report.
        benchmark::DoNotOptimize(&postup.Kroky.front());
        // Holds the number of steps, kept from the last pass for the counter below.
        zlomky = postup.Kroky.size();
    }
    state.counters["kroky"] = static_cast<double>(zlomky);
}

void TextPostupu(benchmark::State& state, int riadky, int stlpce, void (zorvik::TForm1::*klaves)()) {
    Program p(riadky, stlpce);
    (p.App.Form1.*klaves)();
    // Built once outside the loop, so only the HTML rendering is timed.
    const zorvik::TPostup postup = zorvik::ZostavPostup(p.App.Form1.Postup, p.App.Form1.Oddelovac);
    for (auto _ : state)
        benchmark::DoNotOptimize(zorvik::PostupAkoHtml(postup, true));
}

// Argument 0 runs with recording off, 1 with it on; the difference is the cost of keeping the
// steps.
BENCHMARK_CAPTURE(Operacia, JEM_7x8, 7, 8, &zorvik::TForm1::BtnJEMClick)
    ->ArgName("so_zberom")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Postup, JEM_7x8, 7, 8, &zorvik::TForm1::BtnJEMClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TextPostupu, JEM_7x8_html, 7, 8, &zorvik::TForm1::BtnJEMClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operacia, Inverzna_7x7, 7, 7, &zorvik::TForm1::BtnInverznaClick)
    ->ArgName("so_zberom")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Postup, Inverzna_7x7, 7, 7, &zorvik::TForm1::BtnInverznaClick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TextPostupu, Inverzna_7x7_html, 7, 7, &zorvik::TForm1::BtnInverznaClick)
    ->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
