// Printing, in a module of its own that the program loads the first time the
// user prints: Qt's print support is a large library with many relocations,
// and nothing else needs it, so the program does not load it at start.
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

extern "C" Q_DECL_EXPORT int zorvik_tlac(QWidget* parent, QTextDocument* dokument) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return 0;
    dokument->print(&printer);
    return 1;
}
