// Program start: the application, the core with its windows' models, the five
// windows in the program's order; the main window alone is shown, and the
// program ends when it closes. A file named on the command line is opened.
// Asked for its version or its options, it answers on the terminal and opens
// no window.
#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "ui/Program.h"
#include "ui/Schranka.h"
#include "ui/Texty.h"
#include "ui/Unit1.h"
#include "workspace/Nastavenia.h"

namespace {

// Answers --version and --help before the application exists, since that
// needs a display. Other arguments are a file or Qt's own (-platform ...).
bool OdpovedzNaTerminali(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    parser.parse(args);
    if (parser.isSet(help)) {
        std::fputs(zorvik::qt::Texty::Pomoc, stdout);
        return true;
    }
    if (parser.isSet(version)) {
        const auto& v = zorvik::Nastavenia::Verzia;
        std::printf("zorvik %.*s\n", static_cast<int>(v.size()), v.data());
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (OdpovedzNaTerminali(argc, argv)) return 0;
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
