// Residue mode: the switch and the choice of the prime base.
#include <string>

#include "workspace/Form1.h"

namespace zorvik {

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
