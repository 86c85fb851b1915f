#include "ui/Tlac.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zorvik::qt {

bool Vytlac(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& tlac) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    tlac(printer);
    return true;
}

} // namespace zorvik::qt
