// The fonts of the windows. The program's faces are Windows fonts; on a desktop
// without them each is mapped to the installed face of the nearest metrics.
#pragma once

#include <QFont>

namespace zorvik::qt {

// Maps "MS Sans Serif", "Tahoma" and "Courier New" to installed faces; once,
// before the first window is built.
void ZaregistrujNahradyPisma();

// A font by its Windows name and height in pixels.
QFont Pismo(const char* family, int pixels, bool bold = false);

// "MS Sans Serif" 8 point: the font of every window.
QFont PismoOkna();

// "Courier New" 12 pixels high: the Help text.
QFont PismoNapovedy();

} // namespace zorvik::qt
