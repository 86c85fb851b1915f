// The pictures of the keys, drawn once at start, and the compiled-in images.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zorvik::qt {

// A green arrow pointing left; grey while the key is disabled.
QIcon ObrazokSpat();
// A black "A" with a superscript ("T", "-1").
QIcon ObrazokMatice(const QString& superscript);
// The application's icon, which every window shows; decoded once, at start.
QIcon IkonaProgramu();
QPixmap Emblem();

} // namespace zorvik::qt
