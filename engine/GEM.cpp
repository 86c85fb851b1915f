// PLACEHOLDER: to be replaced by the real implementation.
#include "workspace/Form1.h"

namespace zorvik {

void TForm1::GEM(TMatica&) {}
bool TForm1::ZmenVeduciPrvokGEM(TMatica&, int, int) { return false; }
void TForm1::ZjednodusRiadky(TMatica&, int) {}
double TForm1::NajdiDelitela(double, double) { return 1; }
int TForm1::HodnostNerozsirenej(const TMatica&) const { return 0; }
void TForm1::BtnGEMClick() {}
void TForm1::NakresliCiary() {}

} // namespace zorvik
