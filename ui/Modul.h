// The program's modules: shared objects that it loads the first time a feature
// needs them, so that their libraries are not loaded at start.
#pragma once

#include <QString>

namespace zorvik::qt {

// Where a module is: its file in the build tree for a program run from there,
// else its path relative to the installed program's folder. It is looked for
// only there, by its full path, never along a search path.
QString CestaModulu(const char* vBuilde, const char* nainstalovany);

} // namespace zorvik::qt
