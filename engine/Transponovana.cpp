// PLACEHOLDER: to be replaced by the real implementation.
#include "workspace/Form1.h"

namespace zorvik {

void TForm1::BtnTransponovanaClick() {}

} // namespace zorvik
