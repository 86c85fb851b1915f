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
    // zorvik FILE opens a matrix file at start; options are not files.
    const QStringList argumenty = QApplication::arguments();
    for (qsizetype i = 1; i < argumenty.size(); ++i)
        if (!argumenty.at(i).startsWith('-')) {
            program.Prenos->OtvorMaticu(argumenty.at(i));
            break;
        }
    return QApplication::exec();
}
