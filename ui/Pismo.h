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

// While it lives, the application's default font is the windows' font. A line
// edit lays out its empty text in the default font before it takes its own,
// which would load a face that the window never draws. Qt's class fonts (the
// menus', the boxes', the desktop theme's) stay as they are, and the default
// font is given back afterwards, so that nothing made later changes.
class WindowFontAsDefault {
public:
    WindowFontAsDefault();
    ~WindowFontAsDefault();
    WindowFontAsDefault(const WindowFontAsDefault&) = delete;
    WindowFontAsDefault& operator=(const WindowFontAsDefault&) = delete;

private:
    QFont Saved;
};

} // namespace zorvik::qt
