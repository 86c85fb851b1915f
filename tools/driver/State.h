// Everything "dump" prints, as plain values: the player fills it from the
// model, "dump" prints it as JSON member by member, and the soak and the fuzz
// target check it directly, so that what they check is what the driver prints.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "forms/Aplikacia.h"
#include "zaklad/Matica.h"

namespace driver {

// A stored matrix, compared bit by bit: -0.0 and 0.0 differ, as they do in
// the printed numbers.
struct Matrix {
    zorvik::TMatica M{};
    double operator()(int r, int c) const { return M(r, c); }
    friend bool operator==(const Matrix& a, const Matrix& b) { return std::memcmp(&a.M, &b.M, sizeof a.M) == 0; }
};

struct Spinner {
    int position = 0, min = 0, max = 0;
    friend bool operator==(const Spinner&, const Spinner&) = default;
};

struct State {
    int rows = 0, cols = 0;
    std::vector<std::vector<std::string>> grid;
    std::array<std::array<std::string, zorvik::MaxStlpcov>, zorvik::MaxRiadkov> store;
    std::array<int, 2> current{};
    std::optional<std::string> focus;
    std::vector<std::string> log;
    std::vector<std::array<int, 4>> lines;
    struct Texts {
        std::string EditKonst, EditMod, Edit1, Edit2, Edit3;
        std::string Form2_Edit1, Form2_Edit2, Form2_Edit3, generovatFrm_Edit1, generovatFrm_Edit2;
        friend bool operator==(const Texts&, const Texts&) = default;
    } texts;
    struct Spinners {
        Spinner UpDown1, UpDown2, UpDown3, UpDown4;
        friend bool operator==(const Spinners&, const Spinners&) = default;
    } spinners;
    struct Enabled {
        bool BtnSpat = false, BtnMR = false, Edit1 = false, EditMod = false, UpDown4 = false;
        friend bool operator==(const Enabled&, const Enabled&) = default;
    } enabled;
    struct Checked {
        bool CheckBox1 = false, Vdynavrchu2 = false, Automatickyeditovahodnoty1 = false;
        std::array<bool, 6> Form2_RadioButton{};
        friend bool operator==(const Checked&, const Checked&) = default;
    } checked;
    struct Tags {
        int BtnVelkost = 0, StringGrid1 = 0, Form2_Button1 = 0, Form2_Button2 = 0;
        friend bool operator==(const Tags&, const Tags&) = default;
    } tags;
    std::string captions_BtnVelkost;
    std::array<int, 2> client{};
    std::vector<std::string> visible;
    int pending = 0, sign = 0;
    Matrix Matica, Zaloha, Pamat;
    int ZalohaRiadkov = 0, ZalohaStlpcov = 0, PamatRiadkov = 0, PamatStlpcov = 0;
    struct Help {
        int topic = 0;
        std::vector<std::string> lines, bold;
        friend bool operator==(const Help&, const Help&) = default;
    } help;
    bool ended = false, stayOnTop = false, alwaysShowEditor = false, RozsirenaMatica = false;

    // Which grid texts grid and store were last copied from (the grid's
    // revision and the counts), so that a snapshot written over this one can
    // skip them when nothing changed. Not part of the state: it never differs.
    struct Source {
        std::uint64_t Revision = ~std::uint64_t{0};
        int Rows = 0, Cols = 0;
        const void* Grid = nullptr;
        friend bool operator==(const Source&, const Source&) { return true; }
    } copiedFrom;
    // The same for log: the list it was copied from and that list's count of
    // clears. The list only grows between clears, so a snapshot taken over
    // this one copies only the lines added since.
    struct LogSource {
        std::uint64_t Clears = ~std::uint64_t{0};
        const void* Log = nullptr;
        friend bool operator==(const LogSource&, const LogSource&) { return true; }
    } logFrom;

    friend bool operator==(const State&, const State&) = default;
};

// Fills s from the program's windows, reusing what it holds.
void TakeSnapshot(const zorvik::TAplikacia& app, State& s);
// A state as "dump" prints it.
nlohmann::ordered_json ToJson(const State& s);

} // namespace driver
