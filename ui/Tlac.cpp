#include "ui/Tlac.h"

#include "ui/Modul.h"

namespace zorvik::qt {

VysledokTlace Vytlac(QWidget* parent, QTextDocument* dokument) {
    using Funkcia = int (*)(QWidget*, QTextDocument*);
    static const auto f =
        reinterpret_cast<Funkcia>(FunkciaModulu(ZORVIK_TLAC_BUILD_FILE, ZORVIK_TLAC_INSTALLED, "zorvik_tlac"));
    if (!f) return VysledokTlace::BezModulu;
    return f(parent, dokument) ? VysledokTlace::Vytlacene : VysledokTlace::Zrusene;
}

} // namespace zorvik::qt
