#include "ui/Tlac.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zorvik::qt {

namespace {

using Funkcia = int (*)(QWidget*, QTextDocument*);

// The module is looked for only where the program itself was installed or
// built, by its full path, never along a search path.
QString CestaModulu() {
    const QString priecinok = QCoreApplication::applicationDirPath();
    const QString vBuilde = QString::fromUtf8(ZORVIK_TLAC_BUILD_DIR);
    if (priecinok == vBuilde || priecinok.startsWith(vBuilde + '/')) return QString::fromUtf8(ZORVIK_TLAC_BUILD_FILE);
    return QDir::cleanPath(priecinok + '/' + QString::fromUtf8(ZORVIK_TLAC_INSTALLED));
}

Funkcia NacitajModul() {
    static QLibrary modul(CestaModulu());
    static const Funkcia f = modul.load() ? reinterpret_cast<Funkcia>(modul.resolve("zorvik_tlac")) : nullptr;
    return f;
}

} // namespace

VysledokTlace Vytlac(QWidget* parent, QTextDocument* dokument) {
    const Funkcia f = NacitajModul();
    if (!f) return VysledokTlace::BezModulu;
    return f(parent, dokument) ? VysledokTlace::Vytlacene : VysledokTlace::Zrusene;
}

} // namespace zorvik::qt
