// Plays driver actions on the same model the program's windows use and prints
// what a user would see, one JSON object per line.
#pragma once

#include <cstdio>
#include <optional>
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
    zorvik::TObsahSuboru CitajSubor(std::string_view path, std::size_t limit) override;
    bool ZapisSubor(std::string_view path, std::string_view bytes) override;
    void Print(const nlohmann::ordered_json& value);

    // Files are read and written only when a folder is given; a relative
    // path is taken from it.
    std::optional<std::string> Folder;

private:
    std::string Path(std::string_view path) const;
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
    // The folder that `open` and `save` take relative paths from; without
    // one (the fuzz targets) they can read and write no file.
    void SetFolder(std::string folder) { Rec.Folder = std::move(folder); }

private:
    void Type(const std::string& control, const std::string& keys);
    void SetText(const std::string& control, const std::string& text);
    // The edit fields a user can type or paste into.
    zorvik::TEdit& Field(const std::string& control);
    void Click(const std::string& control);
    void Spinner(const std::string& control, zorvik::Smer direction);
    void Menu(const std::string& item);
    void Close(const std::string& window);
    void Paste(const std::vector<Token>& t);

    Recorder Rec;
    zorvik::TAplikacia App;
    bool Started = false;
};

} // namespace driver
