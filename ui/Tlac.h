// Printing through Qt's print dialog.
#pragma once

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace zorvik::qt {

// Qt's print dialog over parent, then tlac onto the chosen printer, whose page
// is known only then; false when the user cancelled.
bool Vytlac(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& tlac);

} // namespace zorvik::qt
