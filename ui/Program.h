// The running program: the Qt platform, the core with its five window models,
// and the five Qt windows over them, created in the program's order.
#pragma once

#include <memory>

#include "forms/Aplikacia.h"
#include "ui/QtPlatforma.h"

namespace zorvik::qt {

class TForm1;
class TForm2;
class TForm_vlastnosti;
class Tform_napoveda;
class TgenerovatFrm;
class Schranka;

// What the program sets on the application before it creates its windows.
void NastavAplikaciu();

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QtPlatforma Platforma;
    zorvik::TAplikacia Aplikacia;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm_vlastnosti> Form_vlastnosti;
    std::unique_ptr<Tform_napoveda> form_napoveda;
    std::unique_ptr<TgenerovatFrm> generovatFrm;
    // The clipboard, files and drops; it goes before the windows it watches.
    std::unique_ptr<Schranka> Prenos;

    // Shows the models in every window; called after every event.
    void Refresh();

private:
    bool Closing = false;
    bool Refreshing = false;
    bool Again = false;
};

} // namespace zorvik::qt
