// PLACEHOLDER: to be replaced by the real implementation.
#include "forms/Napoveda.h"

namespace zorvik {

Tform_napoveda::Tform_napoveda() {}
void Tform_napoveda::FormCreate() {}
void Tform_napoveda::ComboBox1Change() {}
void Tform_napoveda::ZvyrazniNadpis(const std::string&) {}

} // namespace zorvik
