// Plays driver actions on the same model the program's windows use and prints
// what a user would see, one JSON object per line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script.h"
#include "State.h"
#include "forms/Aplikacia.h"
#include "postup/Zber.h"

namespace driver {

// Stands in for the desktop: every box, beep and opened page is printed in the
// order in which it happens, and every box is answered with OK at once.
class Recorder : public zorvik::IPlatforma {
public:
    explicit Recorder(std::FILE* out) : Out(out) {}
    void MessageBox(zorvik::Ikona icon, std::string_view caption, std::string_view text) override;
    void Beep() override;
    void Focus(std::string_view) override {}
    void OpenUrl(std::string_view url) override;
    void ProcessMessages() override {}
    void Print(const nlohmann::ordered_json& value);

private:
    std::FILE* Out;
};

class Player {
public:
    explicit Player(std::FILE* out);

    // Plays one line of a script; throws ScriptError for a line that is not an
    // action of the language or names an unknown control.
    void Play(std::string_view line);
    // What "dump" prints inside {"state": ...}.
    State Snapshot() const;
    // The same into s, reusing what it holds.
    void Snapshot(State& s) const;

private:
    void Type(const std::string& control, const std::string& keys);
    void SetText(const std::string& control, const std::string& text);
    void Click(const std::string& control);
    void Spinner(const std::string& control, zorvik::Smer direction);
    void Menu(const std::string& item);
    void Close(const std::string& window);

    Recorder Rec;
    zorvik::TAplikacia App;
    zorvik::TZberPostupu Postup{App.Form1, &App.Form2.Edit3};
    bool Started = false;
};

} // namespace driver
