// Printing a document through the print module, loaded on first use.
#pragma once

class QTextDocument;
class QWidget;

namespace zorvik::qt {

enum class VysledokTlace { Vytlacene, Zrusene, BezModulu };

// Qt's print dialog over parent, then the document to the chosen printer.
VysledokTlace Vytlac(QWidget* parent, QTextDocument* dokument);

} // namespace zorvik::qt
