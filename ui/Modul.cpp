/*
 * Chooses one path by where the running executable lies, loads the library there and resolves the
 * function by name.
 */
#include "ui/Modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zorvik::qt {

QFunctionPointer FunkciaModulu(const char* vBuilde, const char* nainstalovany, const char* funkcia) {
    const QString priecinok = QCoreApplication::applicationDirPath();
    const QString build = QString::fromUtf8(ZORVIK_MODULY_BUILD_DIR);
    // The added '/' keeps a sibling folder out: with build "/a/build", "/a/build/bin" matches but
    // "/a/build2" does not.
    const QString cesta = priecinok == build || priecinok.startsWith(build + '/')
                              ? QString::fromUtf8(vBuilde)
                              : QDir::cleanPath(priecinok + '/' + QString::fromUtf8(nainstalovany));
    // A QLibrary leaves its library loaded when it goes.
    QLibrary modul(cesta);
    return modul.load() ? modul.resolve(funkcia) : nullptr;
}

} // namespace zorvik::qt
