// The program's modules: shared objects that it loads the first time a feature
// needs them, so that their libraries are not loaded at start.
#pragma once

#include <QFunctionPointer>

namespace zorvik::qt {

// The function `funkcia` of a module, which stays loaded from then on; null
// when the module or the function is missing. The module is its file in the
// build tree for a program run from there, else its path relative to the
// installed program's folder: it is looked for only there, by its full path,
// never along a search path.
QFunctionPointer FunkciaModulu(const char* vBuilde, const char* nainstalovany, const char* funkcia);

} // namespace zorvik::qt
