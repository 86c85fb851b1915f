/*
 * Ties the windows into one application and answers for them as a group. Form1 is built first,
 * because other windows take a reference to it, and it receives its link back to the application
 * last. After that, visibility is read and changed directly on the window members.
 */
#include "forms/Aplikacia.h"

namespace zorvik {

TAplikacia::TAplikacia(IPlatforma& platforma)
    : Form1(platforma), Form2(Form1), Form_vlastnosti(platforma), form_napoveda(), generovatFrm(Form1) {
    // Set in the body, when every window exists, so a menu call through Okna cannot reach an
    // unbuilt one.
    Form1.Okna = this;
}

void TAplikacia::SkryNastroje() {
    Form2.Visible = false;
    Form_vlastnosti.Visible = false;
    form_napoveda.Visible = false;
    generovatFrm.Visible = false;
    Kontrola.Visible = false;
}

TEdit* TAplikacia::Pole(std::string_view meno) {
    // Names must match exactly, including case. The pointers lead into this object's own windows
    // and live as long as it does.
    const std::pair<std::string_view, TEdit*> polia[] = {
        {"EditKonst", &Form1.EditKonst},
        {"Form2.Edit1", &Form2.Edit1},
        {"Form2.Edit2", &Form2.Edit2},
        {"Form2.Edit3", &Form2.Edit3},
        {"generovatFrm.Edit1", &generovatFrm.Edit1},
        {"generovatFrm.Edit2", &generovatFrm.Edit2},
    };
    for (const auto& [nazov, pole] : polia)
        if (nazov == meno) return pole;
    return nullptr;
}

std::vector<std::string> TAplikacia::Viditelne() const {
    std::vector<std::string> v;
    if (Form1.Visible) v.emplace_back("Form1");
    if (Form2.Visible) v.emplace_back("Form2");
    if (Form_vlastnosti.Visible) v.emplace_back("Form_vlastnosti");
    if (form_napoveda.Visible) v.emplace_back("form_napoveda");
    if (generovatFrm.Visible) v.emplace_back("generovatFrm");
    if (Kontrola.Visible) v.emplace_back("Kontrola");
    return v;
}

} // namespace zorvik
