#include "ui/Modul.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvik::qt {

QString CestaModulu(const char* vBuilde, const char* nainstalovany) {
    const QString priecinok = QCoreApplication::applicationDirPath();
    const QString build = QString::fromUtf8(ZORVIK_MODULY_BUILD_DIR);
    if (priecinok == build || priecinok.startsWith(build + '/')) return QString::fromUtf8(vBuilde);
    return QDir::cleanPath(priecinok + '/' + QString::fromUtf8(nainstalovany));
}

} // namespace zorvik::qt
