// The running program: the Qt platform, the core with its five window models,
// and the Qt windows over them. The main window is made at start; a tool
// window's widgets are made, by default, when its model first asks for it to
// be shown (the core's models all exist from the start, in the program's
// order).
#pragma once

#include <memory>

#include "forms/Aplikacia.h"
#include "ui/OnFirstUse.h"
#include "ui/QtPlatforma.h"

namespace zorvik::qt {

class TForm1;
class TForm2;
class TForm_vlastnosti;
class Tform_napoveda;
class TgenerovatFrm;
class TKontrola;
class TOknoPostupu;
class Schranka;

// What the program sets on the application before it creates its windows.
void NastavAplikaciu();

// When the tool windows' widgets are made. A window made late looks and acts
// as one made at start; the window tests run on both.
enum class ToolWindows { OnFirstShow, AtStart };

class Program {
public:
    explicit Program(ToolWindows made = ToolWindows::OnFirstShow);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QtPlatforma Platforma;
    zorvik::TAplikacia Aplikacia;

    std::unique_ptr<TForm1> Form1;
    OnFirstUse<TForm2> Form2;
    OnFirstUse<TForm_vlastnosti> Form_vlastnosti;
    OnFirstUse<Tform_napoveda> form_napoveda;
    OnFirstUse<TgenerovatFrm> generovatFrm;
    OnFirstUse<TKontrola> Kontrola;
    // The step report keeps the steps from the start; its window is made on
    // first use.
    std::unique_ptr<TOknoPostupu> Postup;
    void ZobrazPostup();
    // The clipboard, files and drops; it goes before the windows it watches.
    std::unique_ptr<Schranka> Prenos;

    // Shows the models in every window; called after every event.
    void RefreshAll();

private:
    bool Closing = false;
    bool Refreshing = false;
    bool Again = false;
};

} // namespace zorvik::qt
