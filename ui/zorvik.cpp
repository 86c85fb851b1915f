// Program start: the application, the core with its windows' models, the five
// windows in the program's order; the main window alone is shown, and the
// program ends when it closes. A file named on the command line is opened.
#include <QApplication>

#include "ui/Program.h"
#include "ui/Schranka.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorvik::qt::NastavAplikaciu();
    zorvik::qt::Program program;
    program.Form1->show();
    // zorvik FILE opens a matrix file at start.
    const QStringList argumenty = QApplication::arguments();
    if (argumenty.size() > 1) program.Prenos->OtvorMaticu(argumenty.at(1));
    return QApplication::exec();
}
