// Printing through Qt's print dialog, and the same pages as a PDF.
#pragma once

#include <functional>

#include "workspace/Platforma.h"

class QByteArray;
class QPagedPaintDevice;
class QString;
class QWidget;

namespace zorvik::qt {

// Qt's print dialog over parent, then tlac onto the chosen printer, whose page
// is known only then; false when the user cancelled.
bool Vytlac(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& tlac);

// An A4 PDF with 15 mm margins, titled nazov, whose pages tlac paints; empty
// when none could be made.
QByteArray Pdf(const QString& nazov, const std::function<void(QPagedPaintDevice&)>& tlac);

// That PDF written by the platform to cesta as every saved file is.
zorvik::TZapisSuboru UlozPdf(zorvik::IPlatforma& platforma, const QString& cesta, const QString& nazov,
                             const std::function<void(QPagedPaintDevice&)>& tlac);

} // namespace zorvik::qt
