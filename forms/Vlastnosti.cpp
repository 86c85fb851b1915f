#include "forms/Vlastnosti.h"

#include "workspace/Nastavenia.h"

namespace zorvik {

TForm_vlastnosti::TForm_vlastnosti(IPlatforma& platforma) : Platforma(platforma) {}

// The shell's answer is not checked: a page that cannot be opened is the shell's concern.
void TForm_vlastnosti::Label9Click() { Platforma.OpenUrl(Nastavenia::WebOtvoreny); }

void TForm_vlastnosti::Label9MouseEnter() { Label9Color = FarbaOdkazu::Blue; }

void TForm_vlastnosti::Label9MouseLeave() { Label9Color = FarbaOdkazu::Navy; }

} // namespace zorvik
