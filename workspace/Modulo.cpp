// Residue mode: the switch, the choice of the prime base and the reduction
// of a real value to its residue.
#include <cmath>
#include <cstdint>
#include <string>

#include "workspace/Form1.h"

namespace zorvik {

int TForm1::Zmoduluj(int p, double x) {
    // 2^63: below it the value truncated toward zero fits a signed 64-bit integer.
    constexpr double Hranica = 9223372036854775808.0;
    if (std::fabs(x) < Hranica) {
        const auto t = static_cast<std::int64_t>(x);
        auto m = static_cast<int>(t % p);
        if (m < 0) m += p;
        return m;
    }
    // A value this large is an integer already, and fmod is exact, so the
    // residue is still the true one and lies in 0..p-1.
    double m = std::fmod(x, static_cast<double>(p));
    if (m < 0) m += p;
    return static_cast<int>(m);
}

bool TForm1::JePrvocislo(int n) {
    bool prvocislo = true;
    for (int i = 2; i <= n - 1; ++i)
        if (n % i == 0) prvocislo = false;
    return prvocislo;
}

void TForm1::CheckBox1Click() {
    EditMod.Enabled = CheckBox1.Checked;
    UpDown4.Enabled = CheckBox1.Checked;
}

void TForm1::UpDown4Click(Smer Button) {
    int n = UpDown4.Position;
    if (JePrvocislo(n)) {
        EditMod.Text = std::to_string(n);
        return;
    }
    // The ends of the range are primes, so the search stays inside it.
    do {
        n += Button == Smer::Up ? 1 : -1;
    } while (!JePrvocislo(n));
    UpDown4.Position = n;
    EditMod.Text = std::to_string(n);
}

} // namespace zorvik
