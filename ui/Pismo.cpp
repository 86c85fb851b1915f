#include "ui/Pismo.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

namespace zorvik::qt {

void ZaregistrujNahradyPisma() {
    // Liberation Sans has the advances of Arial, which MS Sans Serif and
    // Tahoma at 8 points nearly match, so captions sized for them fit; DejaVu
    // Sans, wider, comes only when Liberation is missing. Liberation Mono has
    // the advances of Courier New, so the Help lines wrap where they should.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

namespace {
// The installed face that a Windows font name stands for: the face itself on a
// desktop that has it, else the first of its substitutes installed. Qt, asked
// for a face that is not installed, would first have fontconfig sort every
// installed face for the nearest one (two million instructions per name, at
// start) before it tried the substitutes.
QString HladajRodinu(const QString& name) {
    const QStringList installed = QFontDatabase::families();
    // A family made by more than one foundry is listed as "Family [Foundry]";
    // returned as the desktop spells it: Qt keeps the substitutes in lower case.
    const auto face = [&installed](const QString& name) -> QString {
        for (const QString& f : installed) {
            const qsizetype foundry = f.indexOf(QLatin1String(" ["));
            const QStringView family = foundry < 0 ? QStringView(f) : QStringView(f).left(foundry);
            if (family.compare(name, Qt::CaseInsensitive) == 0) return family.toString();
        }
        return {};
    };
    if (QString f = face(name); !f.isEmpty()) return f;
    for (const QString& substitute : QFont::substitutes(name))
        if (QString f = face(substitute); !f.isEmpty()) return f;
    return name;
}

// Asked once per name: the windows ask for the same two or three names again
// and again, and the program installs no face while it runs.
QString Rodina(const char* family) {
    static QHash<QString, QString> known;
    const QString name = QString::fromLatin1(family);
    auto it = known.constFind(name);
    if (it == known.constEnd()) it = known.insert(name, HladajRodinu(name));
    return *it;
}
} // namespace

QFont Pismo(const char* family, int pixels, bool bold) {
    QFont f(Rodina(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// 8 points at the 96 dots per inch the layout was made for.
QFont PismoOkna() { return Pismo("MS Sans Serif", 11); }

QFont PismoNapovedy() {
    QFont f = Pismo("Courier New", 12);
    f.setStyleHint(QFont::Monospace);
    // Courier New 12 pixels high advances 7 whole pixels a character; the
    // substitute's 7.19 would make the Help view wrap lines that fit there.
    const qreal advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('m'));
    if (advance > 7) f.setLetterSpacing(QFont::AbsoluteSpacing, 7 - advance);
    return f;
}

// QApplication::setFont would also drop every class font; the base class's
// sets the default alone.
WindowFontAsDefault::WindowFontAsDefault() : Saved(QGuiApplication::font()) { QGuiApplication::setFont(PismoOkna()); }

WindowFontAsDefault::~WindowFontAsDefault() { QGuiApplication::setFont(Saved); }

} // namespace zorvik::qt
