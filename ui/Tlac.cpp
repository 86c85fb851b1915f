#include "ui/Tlac.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace zorvik::qt {

bool Vytlac(QWidget* parent, QTextDocument* dokument) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    dokument->print(&printer);
    return true;
}

} // namespace zorvik::qt
