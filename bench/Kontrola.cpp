// The check of a student's step on the largest matrix, 7 x 8: a right
// elimination step, the same with one wrong entry, and a change that takes the
// reduced row echelon forms to decide, exactly and modulo 97. Timings are
// printed, never asserted.
#include <benchmark/benchmark.h>

#include <random>

#include "kontrola/Posudok.h"

namespace {

using zorvik::TMaticaZlomkov;
using zorvik::TZlomok;

// One-decimal entries -9,9..9,9, as a student types them; residues 0..96.
TMaticaZlomkov Matica(bool zvysky) {
    std::mt19937 g(5);
    TMaticaZlomkov A{};
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (zvysky) {
                A(r, c) = static_cast<int>(g() % 96u) + 1;
            } else {
                A(r, c) = TZlomok(static_cast<int>(g() % 199u) - 99, 10);
                A(r, c).canonicalize();
                if (A(r, c) == 0) A(r, c) = 1;
            }
        }
    return A;
}

// Every row under the first minus its multiple that clears column 1.
TMaticaZlomkov Krok(const TMaticaZlomkov& A, bool zvysky) {
    TMaticaZlomkov B = A;
    const auto mod = [&](TZlomok x) {
        if (!zvysky) return x;
        mpz_class r;
        mpz_fdiv_r_ui(r.get_mpz_t(), x.get_num().get_mpz_t(), 97);
        return TZlomok(r);
    };
    TZlomok inv = 1 / A(1, 1);
    if (zvysky)
        for (int c = 1; c < 97; ++c)
            if (mod(A(1, 1) * c) == 1) inv = c;
    for (int r = 2; r <= 7; ++r) {
        const TZlomok t = mod(-A(r, 1) * inv);
        for (int c = 1; c <= 8; ++c)
            B(r, c) = mod(A(r, c) + t * A(1, c));
    }
    return B;
}

enum class Druh { Spravny, Chybny, Ekvivalentny };

void Posud(benchmark::State& state, Druh druh, bool zvysky) {
    const TMaticaZlomkov A = Matica(zvysky);
    TMaticaZlomkov B = Krok(A, zvysky);
    if (druh == Druh::Chybny) B(4, 6) = B(4, 6) + 1;
    if (druh == Druh::Ekvivalentny) B(2, 2) = B(2, 2) + 1, B(2, 3) = B(2, 3) + 1, B(2, 5) = B(2, 5) + 1;
    const zorvik::Rezim mod{zvysky, zvysky ? 97 : 0};
    for (auto _ : state) {
        auto v = zorvik::PosudKrok(A, B, 7, 8, mod);
        benchmark::DoNotOptimize(v);
    }
}

BENCHMARK_CAPTURE(Posud, spravny_krok_presne, Druh::Spravny, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Posud, chybny_prvok_presne, Druh::Chybny, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Posud, tri_zle_prvky_presne, Druh::Ekvivalentny, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Posud, spravny_krok_modulo_97, Druh::Spravny, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Posud, chybny_prvok_modulo_97, Druh::Chybny, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
