#include "ui/Program.h"

#include <QApplication>
#include <QLocale>

#include "ui/Obrazky.h"
#include "ui/Pismo.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/fGenerovat.h"

namespace zorvik::qt {

namespace {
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
}

Program::Program() : Aplikacia(Platforma) {
    ZaregistrujNahradyPisma();
    ZjednotPisma();
    Aplikacia.Form1.Oddelovac = OddelovacLokality();
    Platforma.Refresh = [this] { Refresh(); };
    auto refresh = [this] { Refresh(); };
    Form1 = std::make_unique<TForm1>(Aplikacia.Form1, Platforma, refresh);
    Form2 = std::make_unique<TForm2>(Aplikacia.Form2, Platforma, refresh);
    Form_vlastnosti = std::make_unique<TForm_vlastnosti>(Aplikacia.Form_vlastnosti, Platforma, refresh);
    form_napoveda = std::make_unique<Tform_napoveda>(Aplikacia.form_napoveda, Platforma, refresh);
    generovatFrm = std::make_unique<TgenerovatFrm>(Aplikacia.generovatFrm, Platforma, refresh);
    Form1->Tools = {Form2.get(), Form_vlastnosti.get(), form_napoveda.get(), generovatFrm.get()};
    Refresh();
}

Program::~Program() {
    // The windows go one by one; none may be shown the model meanwhile.
    Closing = true;
    Platforma.Refresh = nullptr;
}

void Program::Refresh() {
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
        if (Form1) Form1->Obnov();
        if (Form2) Form2->Obnov();
        if (Form_vlastnosti) Form_vlastnosti->Obnov();
        if (form_napoveda) form_napoveda->Obnov();
        if (generovatFrm) generovatFrm->Obnov();
    } while (Again);
    Refreshing = false;
}

} // namespace zorvik::qt
