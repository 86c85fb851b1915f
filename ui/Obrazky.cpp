#include "ui/Obrazky.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

#include "ui/KresbaMatice.h"

namespace zorvik::qt {

namespace {

// Read as PNG by Qt's own reader: a reader left to find the format asks every
// image plugin first, which loads them all, libjpeg included.
QImage CitajPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// An icon of PNG files read when it is first drawn or asked about.
class PngIconOnFirstUse : public QIconEngine {
public:
    explicit PngIconOnFirstUse(QStringList files) : Files(std::move(files)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Ikona().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Ikona().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Ikona().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Ikona().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Ikona().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new PngIconOnFirstUse(*this); }

private:
    QIcon& Ikona() {
        if (Nacitana.isNull())
            for (const QString& file : Files)
                Nacitana.addPixmap(QPixmap::fromImage(CitajPng(file)));
        return Nacitana;
    }

    QStringList Files;
    QIcon Nacitana;
};

// The application's style with one picture read differently: the menu bar's
// overflow arrow, which the style reads when the menu bar is made although it
// is shown only when the menus do not fit. It is the style's own picture, the
// same files at the same sizes, read with the PNG reader above when it is
// first needed.
class StylProgramu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override {
        if (picture != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(picture, option, widget);
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QStringList files;
        for (const char* size : {"8", "16", "32"})
            files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                         .arg(rtl ? "rtl-" : "", size);
        return QIcon(new PngIconOnFirstUse(files));
    }
};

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

} // namespace

QIcon ObrazokSpat() {
    QIcon icon;
    icon.addPixmap(Sipka(QColor(0, 160, 0), QColor(0, 90, 0)), QIcon::Normal);
    icon.addPixmap(Sipka(QColor(192, 192, 192), QColor(128, 128, 128)), QIcon::Disabled);
    return icon;
}

// Pixels made at build time (zorvik_embed_pixels): the icon's, from its PNG,
// and the key pictures', drawn by KresbaMatice.
QImage PixelyIkonyProgramu();
QImage KresbaMaticeT();
QImage KresbaMaticeTSiva();
QImage KresbaMaticeMinus1();
QImage KresbaMaticeMinus1Siva();

QIcon ObrazokMatice(const QString& superscript) {
    QIcon icon;
    if (superscript == "T" || superscript == "-1") {
        const bool t = superscript == "T";
        icon.addPixmap(QPixmap::fromImage(t ? KresbaMaticeT() : KresbaMaticeMinus1()), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(t ? KresbaMaticeTSiva() : KresbaMaticeMinus1Siva()), QIcon::Disabled);
        return icon;
    }
    icon.addPixmap(KresbaMatice(superscript, true), QIcon::Normal);
    icon.addPixmap(KresbaMatice(superscript, false), QIcon::Disabled);
    return icon;
}

QIcon IkonaProgramu() { return QIcon(QPixmap::fromImage(PixelyIkonyProgramu())); }

QStyle* NovyStylProgramu(const QString& base) { return new StylProgramu(base); }

QPixmap Emblem() { return QPixmap(QStringLiteral(":/zorvik/emblem.jpg")); }

} // namespace zorvik::qt
