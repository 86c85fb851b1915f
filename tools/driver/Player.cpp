/*
 * Plays a script line by line with no windows. Play splits a line into tokens, checks the action
 * and its arguments, and calls the matching handler of a form; boxes, beeps and opened pages come
 * back through Recorder, which prints them while the action still runs. Malformed lines throw
 * ScriptError, but a click on a disabled key is ignored. Started and the main window's Ended flag
 * decide which actions still have an effect.
 */
#include "Player.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "Kontrola.h"
#include "Report.h"
#include "forms/Disk.h"
#include "postup/Zostavenie.h"
#include "zaklad/Text.h"

namespace driver {

using zorvik::Smer;
using zorvik::TEdit;

namespace {

const char* IconName(zorvik::Ikona icon) {
    switch (icon) {
    case zorvik::Ikona::Warning:
        return "warning";
    case zorvik::Ikona::Information:
        return "information";
    case zorvik::Ikona::Error:
        return "error";
    }
    return "warning";
}

// Reads token i as a whole decimal number within lo..hi, both ends included. A missing or quoted
// token, trailing characters as in 12x, a plus sign and a value too large for long long are
// refused before the range is looked at.
long long Number(const std::vector<Token>& t, std::size_t i, long long lo, long long hi) {
    if (i >= t.size() || t[i].Quoted) throw ScriptError("a number is missing");
    long long v = 0;
    const auto& s = t[i].Text;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) throw ScriptError("'" + s + "' is not a number");
    if (v < lo || v > hi) throw ScriptError("'" + s + "' is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

const std::string& Word(const std::vector<Token>& t, std::size_t i) {
    if (i >= t.size() || t[i].Quoted) throw ScriptError("a control name is missing");
    return t[i].Text;
}

const std::string& Quoted(const std::vector<Token>& t, std::size_t i) {
    if (i >= t.size() || !t[i].Quoted) throw ScriptError("a text in double quotes is missing");
    return t[i].Text;
}

// n counts the action itself: cell 1 2 "5" has four tokens, and the message speaks of three
// arguments. The list must not be empty, since the message names t[0].
void Arity(const std::vector<Token>& t, std::size_t n) {
    if (t.size() != n) throw ScriptError("'" + t[0].Text + "' takes " + std::to_string(n - 1) + " argument(s)");
}

[[noreturn]] void UnknownControl(const std::string& name) { throw ScriptError("unknown control '" + name + "'"); }

// What a surviving keystroke does to a text: backspace deletes the last
// character, tab and carriage return change nothing, anything else is appended
// while the field's own maximum length allows it.
void ApplyKey(std::string& text, char32_t key, int maxLength) {
    // A key of 0 types nothing; the handlers get the key by reference and may change it before it
    // arrives here.
    if (key == 0 || key == U'\t' || key == U'\r') return;
    if (key == U'\b') {
        zorvik::OdoberPosledny(text);
        return;
    }
    // The limit counts characters, not bytes, and a maximum of 0 means no limit. Backspace still
    // works in a full field, as it has returned above.
    if (maxLength > 0 && zorvik::PocetZnakov(text) >= static_cast<std::size_t>(maxLength)) return;
    zorvik::PridajZnak(text, key);
}

using Json = nlohmann::ordered_json;

} // namespace

void Recorder::Print(const Json& value) {
    // A text that is not UTF-8 (a script may put any bytes into a cell) is
    // printed with replacement characters rather than refused.
    const std::string line = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::fwrite(line.data(), 1, line.size(), Out);
    std::fputc('\n', Out);
}

void Recorder::MessageBox(zorvik::Ikona icon, std::string_view caption, std::string_view text) {
    Print({{"box", {{"icon", IconName(icon)}, {"caption", caption}, {"text", text}}}});
}

void Recorder::Beep() { Print({{"beep", true}}); }

void Recorder::OpenUrl(std::string_view url) { Print({{"open", url}}); }

std::string Recorder::Path(std::string_view path) const {
    const std::filesystem::path p{std::string(path)};
    return p.is_absolute() ? p.string() : (std::filesystem::path(*Folder) / p).string();
}

zorvik::TObsahSuboru Recorder::CitajSubor(std::string_view path, std::size_t limit) {
    // Without a folder the base class answers, and Path, which reads Folder without a test, is not
    // reached.
    if (!Folder) return IPlatforma::CitajSubor(path, limit);
    return zorvik::CitajZDisku(Path(path), limit);
}

zorvik::TZapisSuboru Recorder::UlozSubor(std::string_view path, std::string_view bytes) {
    if (!Folder) return IPlatforma::UlozSubor(path, bytes);
    return zorvik::UlozNaDisk(Path(path), bytes);
}

// App is built on Rec, so Rec has to stay declared before it in the class.
Player::Player(std::FILE* out) : Rec(out), App(Rec) { App.Form1.Postup.Zapnuty = true; }

// The tests run in a fixed order: dump and separator first, then the table of actions, then the
// closed window, then the action's own arguments. A new action needs a place in the table as well
// as a branch below.
void Player::Play(std::string_view line) {
    const auto t = Tokenize(line);
    if (t.empty()) return;
    if (t[0].Quoted) throw ScriptError("a line must begin with an action");
    const std::string& a = t[0].Text;
    auto& f1 = App.Form1;

    // Handled before Started and Ended are looked at, so a dump still prints after the main window
    // is closed and does not use up the chance to set the separator.
    if (a == "dump") {
        Arity(t, 1);
        Rec.Print({{"state", ToJson(Snapshot())}});
        return;
    }
    if (a == "separator") {
        Arity(t, 2);
        const auto& s = Quoted(t, 1);
        if (s != "," && s != ".") throw ScriptError("the separator is \",\" or \".\"");
        if (Started) throw ScriptError("'separator' is allowed only before any other action");
        f1.Oddelovac = static_cast<char32_t>(s[0]);
        return;
    }
    static const char* const actions[] = {"seed",  "cell", "current", "type",  "text",   "click",
                                          "up",    "down", "menu",    "topic", "leave",  "close",
                                          "paste", "copy", "open",    "save",  "report", "check"};
    bool known = false;
    for (const char* k : actions)
        known = known || a == k;
    // An unknown word is an error even after the program has ended, while a known action is then
    // skipped without its arguments being checked.
    if (!known) throw ScriptError("unknown action '" + a + "'");
    // Set before the arguments are checked, so a line that fails below still rules out a later
    // separator.
    Started = true;
    // Once the main window has been closed the program has ended.
    if (f1.Ended) return;

    if (a == "seed") {
        Arity(t, 2);
        App.generovatFrm.Seed = static_cast<std::uint64_t>(Number(t, 1, 0, 1'000'000'000'000'000'000LL));
    } else if (a == "cell") {
        Arity(t, 4);
        const auto r = static_cast<int>(Number(t, 1, 1, zorvik::MaxRiadkov));
        const auto c = static_cast<int>(Number(t, 2, 1, zorvik::MaxStlpcov));
        // Scripts give row then column from 1, the grid takes column then row from 0: cell 2 3 "x"
        // becomes SetCell(2, 1).
        f1.StringGrid1.SetCell(c - 1, r - 1, Quoted(t, 3));
    } else if (a == "current") {
        Arity(t, 3);
        const auto r = static_cast<int>(Number(t, 1, 1, zorvik::MaxRiadkov));
        const auto c = static_cast<int>(Number(t, 2, 1, zorvik::MaxStlpcov));
        // A position can be in range for the largest matrix and still lie outside the grid as it
        // is now, so its present size is tested before the cursor moves.
        if (r > f1.StringGrid1.RowCount() || c > f1.StringGrid1.ColCount())
            throw ScriptError("the cell is not shown in the grid");
        f1.StringGrid1.Col = c - 1;
        f1.StringGrid1.Row = r - 1;
        f1.DajFokus("StringGrid1");
    } else if (a == "type") {
        Arity(t, 3);
        Type(Word(t, 1), Quoted(t, 2));
    } else if (a == "text") {
        Arity(t, 3);
        SetText(Word(t, 1), Quoted(t, 2));
    } else if (a == "click") {
        Arity(t, 2);
        Click(Word(t, 1));
    } else if (a == "up" || a == "down") {
        Arity(t, 2);
        Spinner(Word(t, 1), a == "up" ? Smer::Up : Smer::Down);
    } else if (a == "menu") {
        Arity(t, 2);
        Menu(Word(t, 1));
    } else if (a == "topic") {
        Arity(t, 2);
        auto& h = App.form_napoveda;
        // The upper end is the last index of the list; with an empty list it is -1 and every
        // number is refused. The index is set before the change handler runs, which gets no
        // argument.
        h.ItemIndex = static_cast<int>(Number(t, 1, 0, static_cast<long long>(h.ComboBox1Items.size()) - 1));
        h.ComboBox1Change();
    } else if (a == "leave") {
        Arity(t, 2);
        if (Word(t, 1) != "StringGrid1") UnknownControl(t[1].Text);
        // Focus is given up before the exit handler runs, and the handler runs even if the grid
        // did not have it.
        if (f1.Focus == "StringGrid1") f1.Focus.clear();
        f1.StringGrid1Exit();
    } else if (a == "close") {
        Arity(t, 2);
        Close(Word(t, 1));
    } else if (a == "check") {
        PlayCheck(App.Kontrola, t);
        Rec.Print(CheckJson(App.Kontrola));
    } else if (a == "report") {
        Arity(t, 1);
        Rec.Print(ReportJson(f1.PostupLogu()));
    } else if (a == "paste") {
        Paste(t);
    } else if (a == "copy") {
        Arity(t, 1);
        const auto kopia = App.Prenos.Kopiruj();
        Rec.Print({{"clipboard", {{"text", kopia.Text}, {"html", kopia.Html}}}});
    } else if (a == "open") {
        Arity(t, 2);
        App.Prenos.OtvorMaticu(Quoted(t, 1));
    } else if (a == "save") {
        Arity(t, 2);
        App.Prenos.UlozMaticu(Quoted(t, 1));
    }
}

// One argument goes to the grid, two name a field and its text; any other count fails in Arity.
void Player::Paste(const std::vector<Token>& t) {
    // A pasted value replaces the whole text, as in a cell, which opens with
    // its text selected.
    if (t.size() == 2) {
        App.Prenos.VlozDoMriezky(Quoted(t, 1));
        return;
    }
    Arity(t, 3);
    App.Prenos.VlozDoPola(Field(Word(t, 1)), Quoted(t, 2));
}

// Sends the keys one at a time, each first through the handler of its control, which can change
// it, and then into the text. Later keys therefore meet the text and the model that earlier ones
// left behind.
void Player::Type(const std::string& control, const std::string& keys) {
    auto& f1 = App.Form1;
    auto& f2 = App.Form2;
    auto& g = App.generovatFrm;
    for (char32_t k : zorvik::NaZnaky(keys)) {
        char32_t key = k;
        if (control == "StringGrid1") {
            f1.StringGrid1KeyPress(nullptr, key);
            // Position and text are read after the handler has run, so a change it made to either
            // counts.
            auto text = f1.StringGrid1.Cell(f1.StringGrid1.Col, f1.StringGrid1.Row);
            ApplyKey(text, key, 0);
            f1.StringGrid1.ZmenText(f1.StringGrid1.Col, f1.StringGrid1.Row, std::move(text));
            continue;
        }
        TEdit* edit = nullptr;
        if (control == "EditKonst") {
            edit = &f1.EditKonst;
            f1.StringGrid1KeyPress(edit, key);
        } else if (control == "Form2.Edit1" || control == "Form2.Edit2") {
            edit = control == "Form2.Edit1" ? &f2.Edit1 : &f2.Edit2;
            f2.Edit2KeyPress(key);
        } else if (control == "Form2.Edit3") {
            edit = &f2.Edit3;
            f2.Edit3KeyPress(key);
        } else if (control == "generovatFrm.Edit1" || control == "generovatFrm.Edit2") {
            edit = control == "generovatFrm.Edit1" ? &g.Edit1 : &g.Edit2;
            g.Edit1KeyPress(edit, key);
        } else {
            UnknownControl(control);
        }
        ApplyKey(edit->Text, key, edit->MaxLength);
    }
}

// The text is assigned directly: no key handler runs and no maximum length is applied, unlike in
// Type.
void Player::SetText(const std::string& control, const std::string& text) { Field(control).Text = text; }

// UnknownControl does not return, so the pointer is not null at the dereference.
TEdit& Player::Field(const std::string& control) {
    TEdit* edit = App.Pole(control);
    if (!edit) UnknownControl(control);
    return *edit;
}

void Player::Click(const std::string& c) {
    auto& f1 = App.Form1;
    auto& f2 = App.Form2;
    // A row ties a name to its key, whose Enabled is asked, and to a lambda without captures,
    // which converts to the plain function pointer. Run gets the key because some handlers serve
    // several: Button6 to Button9 share one.
    struct Handler {
        const char* Name;
        zorvik::TKey* Key;
        void (*Run)(zorvik::TAplikacia&, const zorvik::TKey&);
    };
    using A = zorvik::TAplikacia;
    using K = zorvik::TKey;
    const Handler handlers[] = {
        {"Button1", &f1.Button1, [](A& a, const K&) { a.Form1.Button1Click(); }},
        {"BtnTransponovana", &f1.BtnTransponovana, [](A& a, const K&) { a.Form1.BtnTransponovanaClick(); }},
        {"BtnInverzna", &f1.BtnInverzna, [](A& a, const K&) { a.Form1.BtnInverznaClick(); }},
        {"BtnGEM", &f1.BtnGEM, [](A& a, const K&) { a.Form1.BtnGEMClick(); }},
        {"BtnJEM", &f1.BtnJEM, [](A& a, const K&) { a.Form1.BtnJEMClick(); }},
        {"BtnC", &f1.BtnC, [](A& a, const K&) { a.Form1.BtnCClick(); }},
        {"BtnMS", &f1.BtnMS, [](A& a, const K&) { a.Form1.BtnMSClick(); }},
        {"Button6", &f1.Button6, [](A& a, const K& k) { a.Form1.Button6Click(k); }},
        {"Button7", &f1.Button7, [](A& a, const K& k) { a.Form1.Button6Click(k); }},
        {"Button8", &f1.Button8, [](A& a, const K& k) { a.Form1.Button6Click(k); }},
        {"Button9", &f1.Button9, [](A& a, const K& k) { a.Form1.Button6Click(k); }},
        {"BtnCE", &f1.BtnCE, [](A& a, const K&) { a.Form1.BtnCEClick(); }},
        {"BtnMR", &f1.BtnMR, [](A& a, const K&) { a.Form1.BtnMRClick(); }},
        {"BtnPlus", &f1.BtnPlus, [](A& a, const K& k) { a.Form1.BtnPlusClick(k); }},
        {"BtnMinus", &f1.BtnMinus, [](A& a, const K& k) { a.Form1.BtnPlusClick(k); }},
        {"BtnKrat", &f1.BtnKrat, [](A& a, const K& k) { a.Form1.BtnPlusClick(k); }},
        {"BtnDeterminant", &f1.BtnDeterminant, [](A& a, const K&) { a.Form1.BtnDeterminantClick(); }},
        {"BtnRovnaSa", &f1.BtnRovnaSa, [](A& a, const K&) { a.Form1.BtnRovnaSaClick(); }},
        {"BtnSpat", &f1.BtnSpat, [](A& a, const K&) { a.Form1.BtnSpatClick(); }},
        {"BtnVelkost", &f1.BtnVelkost, [](A& a, const K&) { a.Form1.BtnVelkostClick(); }},
        {"Form2.Button1", &f2.Button1, [](A& a, const K& k) { a.Form2.Button1Click(k); }},
        {"Form2.Button2", &f2.Button2, [](A& a, const K& k) { a.Form2.Button1Click(k); }},
    };
    for (const auto& h : handlers) {
        if (c != h.Name) continue;
        // The return stands outside the test: a disabled key is a known control whose click does
        // nothing, not an unknown name.
        if (h.Key->Enabled) h.Run(App, *h.Key);
        return;
    }
    if (c == "CheckBox1") {
        if (!f1.CheckBox1.Enabled) return;
        // The handler takes no argument, so the new state has to be in place before it is called.
        f1.CheckBox1.Checked = !f1.CheckBox1.Checked;
        f1.CheckBox1Click();
        return;
    }
    if (c == "generovatFrm.Button1") {
        App.generovatFrm.Button1Click();
        return;
    }
    if (c == "Form_vlastnosti.Label9") {
        App.Form_vlastnosti.Label9Click();
        return;
    }
    static const std::string radio = "Form2.RadioButton";
    if (c.size() == radio.size() + 1 && c.compare(0, radio.size(), radio) == 0 && c.back() >= '1' && c.back() <= '6') {
        const int tag = c.back() - '0';
        // A radio button clears the others of its own group only.
        const int first = tag <= 3 ? 0 : 3;
        // For tag 5 first is 3: indexes 3 to 5 are written and only index 4 becomes true, while 0
        // to 2 keep their state.
        for (int i = first; i < first + 3; ++i)
            f2.RadioButton[static_cast<std::size_t>(i)] = (i == tag - 1);
        f2.RadioButton1Click(tag);
        return;
    }
    UnknownControl(c);
}

// KlikSpinner counts from 1, the array from 0. A disabled spinner ignores the step without an
// error; a name other than UpDown1 to UpDown4 throws.
void Player::Spinner(const std::string& control, Smer direction) {
    auto& f1 = App.Form1;
    const zorvik::TUpDown* spinners[] = {&f1.UpDown1, &f1.UpDown2, &f1.UpDown3, &f1.UpDown4};
    for (int i = 1; i <= 4; ++i) {
        if (control != "UpDown" + std::to_string(i)) continue;
        if (spinners[i - 1]->Enabled) f1.KlikSpinner(i, direction);
        return;
    }
    UnknownControl(control);
}

// Unlike keys, menu items run without a test of Enabled here. The script's name and the handler's
// can differ: Vdynavrchu2 runs Vdynavrchu1Click.
void Player::Menu(const std::string& item) {
    auto& f1 = App.Form1;
    if (item == "Elementrneriadkovopercie1")
        f1.Elementrneriadkovopercie1Click();
    else if (item == "generovatMaticu")
        f1.generovatMaticuClick();
    else if (item == "Vdynavrchu2")
        f1.Vdynavrchu1Click();
    else if (item == "Automatickyeditovahodnoty1")
        f1.Automatickyeditova1Click();
    else if (item == "Koniec1")
        f1.Koniec1Click();
    else if (item == "Nvod1")
        f1.Nvod1Click();
    else if (item == "Podrobnnvodnawebe1")
        f1.Podrobnnvodnawebe1Click();
    else if (item == "Oprograme1")
        f1.Oprograme1Click();
    else
        UnknownControl(item);
}

// Clears Visible and calls no handler of the window. The main window is not among the names, so
// Form1 is refused as unknown.
void Player::Close(const std::string& window) {
    if (window == "Form2")
        App.Form2.Visible = false;
    else if (window == "generovatFrm")
        App.generovatFrm.Visible = false;
    else if (window == "form_napoveda")
        App.form_napoveda.Visible = false;
    else if (window == "Form_vlastnosti")
        App.Form_vlastnosti.Visible = false;
    else
        UnknownControl(window);
}

State Player::Snapshot() const {
    State s;
    Snapshot(s);
    return s;
}

void Player::Snapshot(State& s) const { TakeSnapshot(App, s); }

} // namespace driver
