#include "ui/Tlac.h"

#include <QLibrary>

#include "ui/Modul.h"

namespace zorvik::qt {

namespace {

using Funkcia = int (*)(QWidget*, QTextDocument*);

Funkcia NacitajModul() {
    static QLibrary modul(CestaModulu(ZORVIK_TLAC_BUILD_FILE, ZORVIK_TLAC_INSTALLED));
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
