// PLACEHOLDER: to be replaced by the real implementation.
#include "forms/Vlastnosti.h"

namespace zorvik {

TForm_vlastnosti::TForm_vlastnosti(IPlatforma& p) : Platforma(p) {}
void TForm_vlastnosti::Label9Click() {}
void TForm_vlastnosti::Label9MouseEnter() {}
void TForm_vlastnosti::Label9MouseLeave() {}

} // namespace zorvik
