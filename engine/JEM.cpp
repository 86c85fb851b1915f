// PLACEHOLDER: to be replaced by the real implementation.
#include "workspace/Form1.h"

namespace zorvik {

bool TForm1::JEM(TMatica&) { return false; }
void TForm1::BtnJEMClick() {}

} // namespace zorvik
