#include "ui/Program.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

#include "ui/Kontrola.h"
#include "ui/Obrazky.h"
#include "ui/Pismo.h"
#include "ui/Postup.h"
#include "ui/Schranka.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/fGenerovat.h"

namespace zorvik::qt {

namespace {
// A translation read the first time Qt asks for one of its texts (a context
// menu, a dialog), which most sessions never do, rather than at start.
class TranslatorOnFirstUse : public QTranslator {
public:
    TranslatorOnFirstUse(QString file, QObject* parent) : QTranslator(parent), File(std::move(file)) {}

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        // Qt may ask from any thread; a file that cannot be read leaves its texts English.
        std::call_once(Read, [this] { Ready = Loaded.load(File); });
        return Loaded.translate(context, source, disambiguation, n);
    }
    // Empty until it is first asked. So its installation sends no change of
    // language, whose handler would ask it for the layout direction and read
    // the file at once; Slovak is written left to right, as Qt assumes
    // without a translation.
    bool isEmpty() const override { return !Ready || Loaded.isEmpty(); }

private:
    QString File;
    mutable std::once_flag Read;
    mutable std::atomic<bool> Ready = false;
    mutable QTranslator Loaded;
};

char32_t OddelovacLokality() {
    const QString point = QLocale().decimalPoint();
    if (point.isEmpty()) return U'.';
    return point.toUcs4().value(0, U'.');
}
} // namespace

void NastavAplikaciu() {
    // No display name: Qt would append it to every caption but "Zorvik", and
    // the window system must get each caption exactly as the window has it.
    QApplication::setApplicationName(QString::fromUtf8(TAplikacia::Title));
    QApplication::setDesktopFileName("zorvik");
    QApplication::setWindowIcon(IkonaProgramu());
    if (!QApplication::style()->inherits("QProxyStyle"))
        QApplication::setStyle(NovyStylProgramu(QApplication::style()->name()));
    // Qt's own texts (the editors' context menus, the file and print dialogs)
    // speak Slovak like the rest of the program, whatever the user's locale;
    // without the translation installed they stay English. The program's own
    // gives the keys that Qt's lacks; installed last, it is asked first.
    const std::pair<QString, QString> preklady[] = {
        {QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_sk.qm"},
        {QStringLiteral("zorvik_sk"), QStringLiteral(":/zorvik/preklady/zorvik_sk.qm")}};
    for (const auto& [preklad, subor] : preklady)
        if (!qApp->findChild<QTranslator*>(preklad) && QFileInfo::exists(subor)) {
            auto* translator = new TranslatorOnFirstUse(subor, qApp);
            translator->setObjectName(preklad);
            QApplication::installTranslator(translator);
        }
}

namespace {
// A tool window over its model, handed to the main window (which shows it from
// its menu and closes it with itself) when it is made.
template <class W, class Model>
OnFirstUse<W> Nastroj(Model& model, QtPlatforma& platforma, Program& program, std::size_t index) {
    return OnFirstUse<W>(
        [&model, &platforma, &program] {
            return std::make_unique<W>(model, platforma, [&program] { program.RefreshAll(); });
        },
        [&program, index](W& window) { program.Form1->Tools[index] = &window; });
}
} // namespace

Program::Program(ToolWindows made)
    : Aplikacia(Platforma), Form2(Nastroj<TForm2>(Aplikacia.Form2, Platforma, *this, 0)),
      Form_vlastnosti(Nastroj<TForm_vlastnosti>(Aplikacia.Form_vlastnosti, Platforma, *this, 1)),
      form_napoveda(Nastroj<Tform_napoveda>(Aplikacia.form_napoveda, Platforma, *this, 2)),
      generovatFrm(Nastroj<TgenerovatFrm>(Aplikacia.generovatFrm, Platforma, *this, 3)),
      Kontrola(Nastroj<TKontrola>(Aplikacia.Kontrola, Platforma, *this, 4)) {
    Aplikacia.Form1.Postup.Zapnuty = true;
    ZaregistrujNahradyPisma();
    // Menus (context menus too) and message boxes are windows of their own,
    // which take the application's font rather than that of the window they
    // belong to; they get the windows' font, as the rest of the program.
    QApplication::setFont(PismoOkna(), "QMenu");
    QApplication::setFont(PismoOkna(), "QMessageBox");
    Aplikacia.Form1.Oddelovac = OddelovacLokality();
    Platforma.RefreshAll = [this] { RefreshAll(); };
    {
        const WindowFontAsDefault font;
        Form1 = std::make_unique<TForm1>(Aplikacia.Form1, Platforma, [this] { RefreshAll(); });
    }
    Form1->ZobrazPostup = [this] { ZobrazPostup(); };
    Prenos = std::make_unique<Schranka>(*this);
    if (made == ToolWindows::AtStart) {
        // In the program's order of creation.
        Form2.Need();
        Form_vlastnosti.Need();
        form_napoveda.Need();
        generovatFrm.Need();
        Kontrola.Need();
    }
    RefreshAll();
}

Program::~Program() {
    // The windows go one by one; none may be shown the model meanwhile.
    Closing = true;
    Platforma.RefreshAll = nullptr;
}

void Program::RefreshAll() {
    // A handler may run inside another one's refresh (a box, the event queue);
    // the outer refresh then goes round once more.
    if (Closing) return;
    if (Refreshing) {
        Again = true;
        return;
    }
    Refreshing = true;
    do {
        Again = false;
        if (Form1) Form1->Refresh();
        // A tool window not yet made is made when its model first shows it.
        Form2.Refresh(Aplikacia.Form2.Visible);
        Form_vlastnosti.Refresh(Aplikacia.Form_vlastnosti.Visible);
        form_napoveda.Refresh(Aplikacia.form_napoveda.Visible);
        generovatFrm.Refresh(Aplikacia.generovatFrm.Visible);
        Kontrola.Refresh(Aplikacia.Kontrola.Visible);
        if (Postup && Aplikacia.Form1.Ended) Postup->close();
        if (Postup) Postup->Refresh();
    } while (Again);
    Refreshing = false;
}

void Program::ZobrazPostup() {
    if (!Postup) Postup = std::make_unique<TOknoPostupu>(Aplikacia.Form1);
    Postup->show();
    Postup->raise();
    Postup->activateWindow();
}

} // namespace zorvik::qt
