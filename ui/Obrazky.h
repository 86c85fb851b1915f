// The pictures of the keys, drawn once at start, and the compiled-in images.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QStyle;

namespace zorvik::qt {

// A green arrow pointing left; grey while the key is disabled.
QIcon ObrazokSpat();
// A black "A" with a superscript ("T", "-1").
QIcon ObrazokMatice(const QString& superscript);
// The application's icon, which every window shows; decoded once, at start.
QIcon IkonaProgramu();
QPixmap Emblem();

// The style named `base` (the application's own), which reads the pictures it
// needs at start without loading every image plugin; for QApplication::setStyle.
QStyle* NovyStylProgramu(const QString& base);

} // namespace zorvik::qt
