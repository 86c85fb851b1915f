// Program start: the five windows' models, created in the program's order.
#pragma once

#include <string>
#include <vector>

#include "forms/Form2.h"
#include "forms/Generovat.h"
#include "forms/Kontrola.h"
#include "forms/Napoveda.h"
#include "forms/Prenos.h"
#include "forms/Vlastnosti.h"
#include "workspace/Form1.h"
#include "workspace/Nastavenia.h"

namespace zorvik {

// Owns the windows: the menu items of the main window that only show a tool
// window, and the end of the program, are its own.
class TAplikacia final : public IOkna {
public:
    explicit TAplikacia(IPlatforma& platforma);
    TAplikacia(const TAplikacia&) = delete;
    TAplikacia& operator=(const TAplikacia&) = delete;

    static constexpr const char* Title = Nastavenia::Titul.data();

    // Members are constructed in declaration order, which is the order in
    // which the program creates its windows.
    TForm1 Form1;
    TForm2 Form2;
    TForm_vlastnosti Form_vlastnosti;
    Tform_napoveda form_napoveda;
    TgenerovatFrm generovatFrm;
    // The clipboard and files, over the main window.
    TPrenos Prenos{Form1};
    // "Kontrola postupu", the check of the student's own steps.
    TKontrola Kontrola{Form1};

    // Instance names of the shown windows: Form1 first, then the tool windows
    // in their order of creation.
    std::vector<std::string> Viditelne() const;

    void Elementrneriadkovopercie1Click() override { Form2.Visible = true; }
    void generovatMaticuClick() override { generovatFrm.Visible = true; }
    void Nvod1Click() override { form_napoveda.Visible = true; }
    void Oprograme1Click() override { Form_vlastnosti.Visible = true; }
    void Skontrolovatmojpostup1Click() override { Kontrola.Skontrolovatmojpostup1Click(); }
    void SkryNastroje() override;

    // The edit fields a user can type or paste into, by their names
    // ("EditKonst", "Form2.Edit3", "generovatFrm.Edit1"); nullptr for any other.
    TEdit* Pole(std::string_view meno);
};

} // namespace zorvik
