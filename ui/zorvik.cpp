// Program start: the application, the core with its windows' models, the five
// windows in the program's order; the main window alone is shown, and the
// program ends when it closes.
#include <QApplication>

#include "ui/Program.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorvik::qt::NastavAplikaciu();
    zorvik::qt::Program program;
    program.Form1->show();
    return QApplication::exec();
}
