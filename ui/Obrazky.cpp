#include "ui/Obrazky.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "ui/Pismo.h"

namespace zorvik::qt {

namespace {

QPixmap Sipka(const QColor& fill, const QColor& edge) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1.5, 8);
    arrow.lineTo(8, 2);
    arrow.lineTo(8, 5.5);
    arrow.lineTo(14.5, 5.5);
    arrow.lineTo(14.5, 10.5);
    arrow.lineTo(8, 10.5);
    arrow.lineTo(8, 14);
    arrow.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(arrow);
    return pm;
}

QPixmap Matica(const QString& superscript, const QColor& ink) {
    QPixmap pm(30, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ink);
    p.setFont(Pismo("MS Sans Serif", 14, true));
    const int width = p.fontMetrics().horizontalAdvance("A");
    const int left = superscript.size() > 1 ? 4 : 8;
    p.drawText(left, 15, "A");
    p.setFont(Pismo("MS Sans Serif", 9, true));
    p.drawText(left + width + 1, 8, superscript);
    return pm;
}

} // namespace

QIcon ObrazokSpat() {
    QIcon icon;
    icon.addPixmap(Sipka(QColor(0, 160, 0), QColor(0, 90, 0)), QIcon::Normal);
    icon.addPixmap(Sipka(QColor(192, 192, 192), QColor(128, 128, 128)), QIcon::Disabled);
    return icon;
}

QIcon ObrazokMatice(const QString& superscript) {
    QIcon icon;
    icon.addPixmap(Matica(superscript, Qt::black), QIcon::Normal);
    icon.addPixmap(Matica(superscript, QColor(128, 128, 128)), QIcon::Disabled);
    return icon;
}

QIcon IkonaProgramu() {
    // Read as PNG by Qt's own reader: a reader left to find the format asks
    // every image plugin first, which loads them all, libjpeg included.
    QImageReader reader(QStringLiteral(":/zorvik/zorvik.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QPixmap Emblem() { return QPixmap(QStringLiteral(":/zorvik/emblem.jpg")); }

} // namespace zorvik::qt
