// The pictures of the keys and the compiled-in images.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QStyle;

namespace zorvik::qt {

// A green arrow pointing left; grey while the key is disabled.
QIcon ObrazokSpat();
// A black "A" with a superscript; those of "T" and "-1" drawn at build time.
QIcon ObrazokMatice(const QString& superscript);
// The application's icon, which every window shows; its pixels built in.
QIcon IkonaProgramu();
QPixmap Emblem();

// The style named `base` (the application's own), which reads the pictures it
// needs at start without loading every image plugin; for QApplication::setStyle.
QStyle* NovyStylProgramu(const QString& base);

} // namespace zorvik::qt
