// The pictures of the transposed and the inverse keys: a black "A" with a
// superscript ("T", "-1"), grey while the key is disabled. They are drawn when
// the program is built (the bold face they take is then not loaded at start);
// the window tests draw them again to compare.
#pragma once

#include <QPixmap>
#include <QString>

namespace zorvik::qt {

QPixmap KresbaMatice(const QString& superscript, bool enabled);

} // namespace zorvik::qt
