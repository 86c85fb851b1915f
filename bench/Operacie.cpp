// Every operation of the main window on the largest matrix it takes, in real
// and in residue mode, step log included, beside its floor: the program's own
// routine (TUprava) on a matrix in memory with a sink that listens to nothing,
// and the number text and the text-to-real conversion beside std::to_chars and
// std::strtod on the same numbers.
//
// An operation is timed from the key to the grid written, as its handler runs:
// reading the grid's texts, the elimination, the sentences, the texts written
// back. Filling the grid before each key is not timed (the user types that).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Uprava.h"
#include "forms/Aplikacia.h"
#include "workspace/Form1.h"
#include "workspace/TichaPlatforma.h"

namespace {

using zorvik::TMatica;
using zorvik::TOperacia;
using zorvik::TUprava;

// p = 0 is real mode; otherwise the residues modulo the prime p.
struct Rezim {
    int p = 0;
    bool Zvysky() const { return p != 0; }
    zorvik::Rezim Mod() const { return {Zvysky(), p}; }
};

// The routine of an operation over A, telling its steps to no one: the bare
// arithmetic of the program, without the grid's texts and the log's sentences.
// f is called with the routine of the mode's arithmetic.
template <class F> decltype(auto) Holy(TMatica& A, int riadky, int stlpce, Rezim rezim, F&& f) {
    zorvik::TZiadneKroky nikto;
    if (rezim.Zvysky()) {
        TUprava<zorvik::TZvyskova> U(A, riadky, stlpce, zorvik::TZvyskova{rezim.p}, nikto);
        return f(U);
    }
    TUprava<zorvik::TRealna> U(A, riadky, stlpce, zorvik::TRealna{}, nikto);
    return f(U);
}

// The largest prime base: residues 0..96, the widest spread of values.
constexpr int Prvocislo = 97;
constexpr int MaxR = zorvik::MaxRiadkov;   // 7
constexpr int MaxS = zorvik::MaxStlpcovUI; // 8

// Fixed pseudo-random integers: -9..9 in real mode (so that exchanges, unit
// pivots and fractions all occur), residues 0..p-1 in residue mode. mt19937's
// sequence is fixed by the standard, so every machine gets the same matrices.
TMatica NahodnaMatica(std::uint32_t seed, int riadky, int stlpce, Rezim rezim) {
    std::mt19937 g(seed);
    TMatica A{};
    for (int r = 1; r <= riadky; ++r)
        for (int c = 1; c <= stlpce; ++c)
            A(r, c) = rezim.Zvysky() ? static_cast<double>(g() % static_cast<unsigned>(rezim.p))
                                     : static_cast<double>(static_cast<int>(g() % 19u) - 9);
    return A;
}

// Regular: the determinant of the leading n x n block is not zero. The matrix
// holds small integers, so in real mode the determinant is an integer too and
// a magnitude of 1/2 tells it from rounding noise; residues are exact.
bool JeRegularna(TMatica A, int n, Rezim rezim) {
    const double d = Holy(A, n, n, rezim, [](auto& U) { return U.Determinant(); });
    return rezim.Zvysky() ? zorvik::Zmoduluj(rezim.p, d) != 0 : std::fabs(d) > 0.5;
}

// The first seed from `seed` on whose 7 x 7 block is regular, so that GEM and
// JEM run every step and the inverse exists.
TMatica RegularnaMatica(std::uint32_t seed, int riadky, int stlpce, Rezim rezim) {
    for (;; ++seed) {
        TMatica A = NahodnaMatica(seed, riadky, stlpce, rezim);
        if (JeRegularna(A, std::min(riadky, stlpce), rezim)) return A;
    }
}

using TextyMriezky = std::array<std::string, MaxR * MaxS>;

TextyMriezky NaTexty(const TMatica& A, int riadky, int stlpce) {
    TextyMriezky t;
    for (int r = 1; r <= riadky; ++r)
        for (int c = 1; c <= stlpce; ++c)
            t[static_cast<std::size_t>((r - 1) * MaxS + (c - 1))] = std::to_string(static_cast<int>(A(r, c)));
    return t;
}

const char* MenoRezimu(Rezim r) { return r.Zvysky() ? "zvysky" : "realne"; }

// The five windows' models as the program creates them, with a platform that
// answers every box at once and counts it: a box means the benchmark timed a
// refusal, not the operation.
struct Pracovisko {
    zorvik::TTichaPlatforma Platforma;
    zorvik::TAplikacia Aplikacia{Platforma};
    zorvik::TForm1& F = Aplikacia.Form1;
    Rezim Mod;

    explicit Pracovisko(Rezim rezim) : Mod(rezim) {
        if (rezim.Zvysky()) {
            F.CheckBox1.Checked = true;
            F.CheckBox1Click();
            F.UpDown4.Position = rezim.p;
            F.EditMod.Text = std::to_string(rezim.p);
        }
    }
    // As the dimension spinners leave it.
    void Rozmer(int riadky, int stlpce) {
        F.PocetRiadkov = riadky;
        F.PocetStlpcov = stlpce;
        F.ZmenRozmer(riadky, stlpce);
    }
    void Vypln(const TextyMriezky& t, int riadky, int stlpce) {
        for (int r = 0; r < riadky; ++r)
            for (int c = 0; c < stlpce; ++c)
                F.StringGrid1.SetCell(c, r, t[static_cast<std::size_t>(r * MaxS + c)]);
    }
};

struct Matice {
    TMatica A78, B78, A77;
    TextyMriezky TA78, TB78, TA77;
    explicit Matice(Rezim rezim)
        : A78(RegularnaMatica(rezim.Zvysky() ? 2000 : 1000, MaxR, MaxS, rezim)),
          B78(NahodnaMatica(rezim.Zvysky() ? 2500 : 1500, MaxR, MaxS, rezim)),
          A77(RegularnaMatica(rezim.Zvysky() ? 3000 : 3100, MaxR, MaxR, rezim)), TA78(NaTexty(A78, MaxR, MaxS)),
          TB78(NaTexty(B78, MaxR, MaxS)), TA77(NaTexty(A77, MaxR, MaxR)) {}
};

using Krok = std::function<void(Pracovisko&)>;

// Times `akcia` alone; `priprava` puts the grid and the workspace where the
// user would have them just before the key.
void RegistrujOperaciu(const std::string& meno, Rezim rezim, Krok priprava, Krok akcia) {
    benchmark::RegisterBenchmark((meno + "/" + MenoRezimu(rezim)).c_str(),
                                 [rezim, priprava, akcia](benchmark::State& state) {
                                     auto w = std::make_unique<Pracovisko>(rezim);
                                     std::size_t riadkyLogu = 0;
                                     for (auto _ : state) {
                                         priprava(*w);
                                         const auto t0 = std::chrono::steady_clock::now();
                                         akcia(*w);
                                         const auto t1 = std::chrono::steady_clock::now();
                                         state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
                                         riadkyLogu = w->F.ListBox1.Count();
                                         if (w->Platforma.Spravy != 0) {
                                             state.SkipWithError("the operation showed a message box");
                                             break;
                                         }
                                     }
                                     state.counters["riadky_logu"] = static_cast<double>(riadkyLogu);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// The floor: the routine on a copy of the matrix in memory, with the empty
// sink. The copy (896 bytes) is timed with it, which only makes the floor higher.
template <class F> void RegistrujHolu(const std::string& meno, Rezim rezim, F kernel) {
    benchmark::RegisterBenchmark(("Hola/" + meno + "/" + MenoRezimu(rezim)).c_str(), [kernel](benchmark::State& state) {
        for (auto _ : state)
            kernel();
    })->Unit(benchmark::kMicrosecond);
}

void RegistrujOperacie(Rezim rezim) {
    const auto m = std::make_shared<const Matice>(rezim);

    const auto matica78 = [m](Pracovisko& w) {
        w.Rozmer(MaxR, MaxS);
        w.Vypln(m->TA78, MaxR, MaxS);
    };
    const auto matica77 = [m](Pracovisko& w) {
        w.Rozmer(MaxR, MaxR);
        w.Vypln(m->TA77, MaxR, MaxR);
    };

    RegistrujOperaciu("Trojuholnik/7x8", rezim, matica78, [](Pracovisko& w) { w.F.Button1Click(); });
    RegistrujOperaciu("GEM/7x8", rezim, matica78, [](Pracovisko& w) { w.F.BtnGEMClick(); });
    RegistrujOperaciu("JEM/7x8", rezim, matica78, [](Pracovisko& w) { w.F.BtnJEMClick(); });
    RegistrujOperaciu("Inverzna/7x7", rezim, matica77, [](Pracovisko& w) { w.F.BtnInverznaClick(); });
    RegistrujOperaciu("Determinant/7x7", rezim, matica77, [](Pracovisko& w) { w.F.BtnDeterminantClick(); });

    // k = 2.5 in real mode gives fractions for every key; a residue must be 0..p-1.
    const std::string k = rezim.Zvysky() ? "3" : "2,5";
    const double kHodnota = rezim.Zvysky() ? 3.0 : 2.5;
    const char* kMena[] = {"A+k", "A-k", "Axk", "A/k"};
    for (int tag = 1; tag <= 4; ++tag) {
        const auto sK = [matica78, k](Pracovisko& w) {
            matica78(w);
            w.F.EditKonst.Text = k;
        };
        RegistrujOperaciu(std::string(kMena[tag - 1]) + "/7x8", rezim, sK, [tag](Pracovisko& w) {
            const zorvik::TKey* klavesy[] = {&w.F.Button6, &w.F.Button7, &w.F.Button8, &w.F.Button9};
            w.F.Button6Click(*klavesy[tag - 1]);
        });
        RegistrujHolu(std::string(kMena[tag - 1]) + "/7x8", rezim, [m, tag, kHodnota, rezim] {
            constexpr TOperacia operacie[] = {TOperacia::PricitanieKonstanty, TOperacia::OdcitanieKonstanty,
                                              TOperacia::NasobenieKonstantou, TOperacia::DelenieKonstantou};
            TMatica A = m->A78;
            Holy(A, MaxR, MaxS, rezim, [&](auto& U) { U.SKonstantou(operacie[tag - 1], kHodnota); });
            benchmark::DoNotOptimize(A);
        });
    }

    // "=": the operator key and the second operand are typed before it.
    const auto poOperatore = [m](int tag) {
        return [m, tag](Pracovisko& w) {
            const zorvik::TKey* klavesy[] = {&w.F.BtnPlus, &w.F.BtnMinus, &w.F.BtnKrat};
            if (tag == 3) {
                w.Rozmer(MaxR, MaxR);
                w.Vypln(m->TA77, MaxR, MaxR);
                w.F.BtnPlusClick(*klavesy[tag - 1]);
                // The column spinner raised to 8, the one change a pending product allows.
                w.F.PocetStlpcov = MaxS;
                w.F.ZmenRozmer(w.F.PocetRiadkov, MaxS);
            } else {
                w.Rozmer(MaxR, MaxS);
                w.Vypln(m->TA78, MaxR, MaxS);
                w.F.BtnPlusClick(*klavesy[tag - 1]);
            }
            w.Vypln(m->TB78, MaxR, MaxS);
        };
    };
    const auto rovnaSa = [](Pracovisko& w) { w.F.BtnRovnaSaClick(); };
    RegistrujOperaciu("RovnaSa+/7x8", rezim, poOperatore(1), rovnaSa);
    RegistrujOperaciu("RovnaSa-/7x8", rezim, poOperatore(2), rovnaSa);
    RegistrujOperaciu("RovnaSax/7x7x8", rezim, poOperatore(3), rovnaSa);

    RegistrujHolu("Trojuholnik/7x8", rezim, [m, rezim] {
        TMatica A = m->A78;
        benchmark::DoNotOptimize(Holy(A, MaxR, MaxS, rezim, [](auto& U) { return U.Trojuholnik(); }));
        benchmark::DoNotOptimize(A);
    });
    RegistrujHolu("GEM/7x8", rezim, [m, rezim] {
        TMatica A = m->A78;
        benchmark::DoNotOptimize(Holy(A, MaxR, MaxS, rezim, [](auto& U) {
            U.GEM();
            return U.Hodnost();
        }));
        benchmark::DoNotOptimize(A);
    });
    RegistrujHolu("JEM/7x8", rezim, [m, rezim] {
        TMatica A = m->A78;
        benchmark::DoNotOptimize(Holy(A, MaxR, MaxS, rezim, [](auto& U) {
            U.GEM();
            benchmark::DoNotOptimize(U.JEM());
            return U.Hodnost();
        }));
        benchmark::DoNotOptimize(A);
    });
    RegistrujHolu("Inverzna/7x7", rezim, [m, rezim] {
        TMatica A = m->A77;
        benchmark::DoNotOptimize(Holy(A, MaxR, MaxR, rezim, [](auto& U) { return U.Inverzna(); }));
        benchmark::DoNotOptimize(A);
    });
    RegistrujHolu("Determinant/7x7", rezim, [m, rezim] {
        TMatica A = m->A77;
        benchmark::DoNotOptimize(Holy(A, MaxR, MaxR, rezim, [](auto& U) { return U.Determinant(); }));
    });
    for (int tag = 1; tag <= 3; ++tag) {
        const char* mena[] = {"RovnaSa+/7x8", "RovnaSa-/7x8", "RovnaSax/7x7x8"};
        constexpr TOperacia operacie[] = {TOperacia::Sucet, TOperacia::Rozdiel, TOperacia::Sucin};
        RegistrujHolu(mena[tag - 1], rezim, [m, tag, rezim, op = operacie[tag - 1]] {
            TMatica R{};
            // A product is 7 x 7 times 7 x 8; the sum and difference are 7 x 8.
            const TMatica& A = tag == 3 ? m->A77 : m->A78;
            Holy(R, MaxR, MaxS, rezim, [&](auto& U) { U.DveMatice(op, A, m->B78, MaxR); });
            benchmark::DoNotOptimize(R);
        });
    }
}

// ---- number text and text-to-real conversion ----------------------------------

// Values as the operations leave them: fractions with a full 17-digit
// expansion (quotients of the eliminations), integers, and a few magnitudes
// from small to large.
std::vector<double> Cisla() {
    std::mt19937 g(42);
    std::vector<double> v;
    for (int i = 0; i < 48; ++i)
        v.push_back(static_cast<double>(static_cast<int>(g() % 1999u) - 999) / static_cast<double>(1 + g() % 97u));
    for (int i = 0; i < 8; ++i)
        v.push_back(static_cast<double>(static_cast<int>(g() % 199u) - 99));
    for (double x : {1e-7, -3.25e-4, 0.0005, 123456.789, -98765432.1, 7.5e12, 1.2345e17, 4.2e19})
        v.push_back(x);
    return v;
}

struct CiselneTexty {
    std::vector<std::string> Ciarka; // the grid's texts, decimal comma
    std::vector<std::string> Bodka;  // the same texts with a point, for strtod
};

// The texts the grid holds: the number texts of the values above (at most 8
// characters typed, but a result written back may be longer).
CiselneTexty Texty(const zorvik::TForm1& f, const std::vector<double>& v) {
    CiselneTexty t;
    for (double x : v) {
        std::string s = f.ReToStr(x, 3);
        t.Ciarka.push_back(s);
        for (char& c : s)
            if (c == ',') c = '.';
        t.Bodka.push_back(s);
    }
    return t;
}

void RegistrujCisla() {
    const auto cisla = std::make_shared<const std::vector<double>>(Cisla());
    const auto n = static_cast<std::int64_t>(cisla->size());

    const auto realne = std::make_shared<Pracovisko>(Rezim{});
    const auto zvysky = std::make_shared<Pracovisko>(Rezim{Prvocislo});
    const auto texty = std::make_shared<const CiselneTexty>(Texty(realne->F, *cisla));

    benchmark::RegisterBenchmark("Text/ReToStr/realne", [=](benchmark::State& state) {
        for (auto _ : state)
            for (double x : *cisla)
                benchmark::DoNotOptimize(realne->F.ReToStr(x, 3));
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Text/ReToStr/zvysky", [=](benchmark::State& state) {
        for (auto _ : state)
            for (double x : *cisla)
                benchmark::DoNotOptimize(zvysky->F.ReToStr(std::trunc(x), 3));
        state.SetItemsProcessed(state.iterations() * n);
    });
    // The baselines write into a buffer on the stack and make no std::string.
    benchmark::RegisterBenchmark("Text/to_chars/najkratsi", [=](benchmark::State& state) {
        char buf[64];
        for (auto _ : state)
            for (double x : *cisla) {
                benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, x).ptr);
                benchmark::ClobberMemory();
            }
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Text/to_chars/fixed3", [=](benchmark::State& state) {
        char buf[400];
        for (auto _ : state)
            for (double x : *cisla) {
                benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 3).ptr);
                benchmark::ClobberMemory();
            }
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Text/to_chars/scientific17", [=](benchmark::State& state) {
        char buf[64];
        for (auto _ : state)
            for (double x : *cisla) {
                benchmark::DoNotOptimize(
                    std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17).ptr);
                benchmark::ClobberMemory();
            }
        state.SetItemsProcessed(state.iterations() * n);
    });
    // The residue and its digits; p is read at run time as the program reads
    // it, so that the remainder is a real division here too.
    benchmark::RegisterBenchmark("Text/to_chars/int", [=](benchmark::State& state) {
        char buf[16];
        int p = Prvocislo;
        benchmark::DoNotOptimize(p);
        for (auto _ : state)
            for (double x : *cisla) {
                benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, zorvik::Zmoduluj(p, std::trunc(x))).ptr);
                benchmark::ClobberMemory();
            }
        state.SetItemsProcessed(state.iterations() * n);
    });

    // The same two, returning the std::string that every number text of the
    // program is: the part of a text's cost that no digit routine can remove.
    benchmark::RegisterBenchmark("Text/to_chars/fixed3_string", [=](benchmark::State& state) {
        for (auto _ : state)
            for (double x : *cisla) {
                char buf[400];
                const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 3);
                benchmark::DoNotOptimize(std::string(buf, r.ptr));
            }
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Text/to_chars/int_string", [=](benchmark::State& state) {
        int p = Prvocislo;
        benchmark::DoNotOptimize(p);
        for (auto _ : state)
            for (double x : *cisla) {
                char buf[16];
                const auto r = std::to_chars(buf, buf + sizeof buf, zorvik::Zmoduluj(p, std::trunc(x)));
                benchmark::DoNotOptimize(std::string(buf, r.ptr));
            }
        state.SetItemsProcessed(state.iterations() * n);
    });

    benchmark::RegisterBenchmark("Prevod/PrevodNaCislo", [=](benchmark::State& state) {
        for (auto _ : state)
            for (const std::string& s : texty->Ciarka)
                benchmark::DoNotOptimize(zorvik::PrevodNaCislo(s, U','));
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Prevod/strtod", [=](benchmark::State& state) {
        for (auto _ : state)
            for (const std::string& s : texty->Bodka)
                benchmark::DoNotOptimize(std::strtod(s.c_str(), nullptr));
        state.SetItemsProcessed(state.iterations() * n);
    });
    benchmark::RegisterBenchmark("Prevod/from_chars", [=](benchmark::State& state) {
        for (auto _ : state)
            for (const std::string& s : texty->Bodka) {
                double d;
                benchmark::DoNotOptimize(std::from_chars(s.data(), s.data() + s.size(), d).ptr);
                benchmark::DoNotOptimize(d);
            }
        state.SetItemsProcessed(state.iterations() * n);
    });

    // The least any operation that reads a 7 x 8 grid and writes one back can
    // cost with these library calls: 56 strtod, 56 to_chars into std::string.
    benchmark::RegisterBenchmark("Hola/TextyMriezky/7x8", [=](benchmark::State& state) {
        std::array<std::string, 56> von;
        for (auto _ : state) {
            for (std::size_t i = 0; i < 56; ++i) {
                const double x = std::strtod(texty->Bodka[i].c_str(), nullptr);
                char buf[400];
                const auto r = std::to_chars(buf, buf + sizeof buf, x / 3, std::chars_format::fixed, 3);
                von[i].assign(buf, r.ptr);
            }
            benchmark::DoNotOptimize(von);
        }
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    RegistrujOperacie(Rezim{});
    RegistrujOperacie(Rezim{Prvocislo});
    RegistrujCisla();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
