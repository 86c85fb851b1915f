// PLACEHOLDER: to be replaced by the real implementation.
#include "workspace/Form1.h"

namespace zorvik {

void TForm1::Trojuholnik(TMatica&) {}
int TForm1::NajdiNasobok(int, double, double) { return 0; }
void TForm1::Button1Click() {}

} // namespace zorvik
