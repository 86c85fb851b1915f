// Program start: the application, the core with its windows' models, the five
// windows in the program's order; the main window alone is shown, and the
// program ends when it closes.
#include <QApplication>

#include "forms/Aplikacia.h"
#include "ui/Obrazky.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zorvik::TAplikacia::Title));
    QApplication::setApplicationDisplayName(QString::fromUtf8(zorvik::TAplikacia::Title));
    QApplication::setDesktopFileName("zorvik");
    QApplication::setWindowIcon(zorvik::qt::IkonaProgramu());

    zorvik::qt::Program program;
    program.Form1->show();
    return QApplication::exec();
}
