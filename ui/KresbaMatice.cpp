/*
 * Draws a letter and its superscript on a transparent 30 by 18 pixmap, both in one pen colour.
 */
#include "ui/KresbaMatice.h"

#include <QColor>
#include <QPainter>

#include "ui/Pismo.h"

namespace zorvik::qt {

QPixmap KresbaMatice(const QString& superscript, bool enabled) {
    QPixmap pm(30, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    p.setFont(Pismo("MS Sans Serif", 14, true));
    // Measured before the smaller font is set, because fontMetrics() follows the painter's current
    // font.
    const int width = p.fontMetrics().horizontalAdvance("A");
    const int left = superscript.size() > 1 ? 4 : 8;
    p.drawText(left, 15, "A");
    p.setFont(Pismo("MS Sans Serif", 9, true));
    p.drawText(left + width + 1, 8, superscript);
    return pm;
}

} // namespace zorvik::qt
