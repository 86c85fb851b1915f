// Printing a document through Qt's print dialog.
#pragma once

class QTextDocument;
class QWidget;

namespace zorvik::qt {

// Qt's print dialog over parent, then the document to the chosen printer;
// false when the user cancelled.
bool Vytlac(QWidget* parent, QTextDocument* dokument);

} // namespace zorvik::qt
