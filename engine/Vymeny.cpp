// PLACEHOLDER: to be replaced by the real implementation.
#include "workspace/Form1.h"

namespace zorvik {

void TForm1::PrehodRiadky(TMatica&, int, int) {}
void TForm1::PrehodStlpce(TMatica&, int, int) {}
bool TForm1::ZmenVeduciPrvok(TMatica&, int, int) { return false; }

} // namespace zorvik
