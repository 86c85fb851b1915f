/*
 * Copies the windows' state into a plain State and turns a State into JSON. TakeSnapshot reads the
 * forms and writes over s, which may be new or hold an earlier snapshot; copiedFrom and logFrom
 * tell it which of the larger parts are still good and need no copying. ToJson works from the
 * State alone, so it does not touch the windows. A field added to State has to be filled in the
 * first and printed in the second.
 */
#include "State.h"

#include <algorithm>

namespace driver {

namespace {

using Json = nlohmann::ordered_json;

// Doubles as JSON numbers that read back to the same 64-bit value; an integral
// one keeps its ".0", so that -0.0 stays -0.0.
Json MatrixJson(const zorvik::TMatica& m) {
    // The matrix is indexed from 1, while the JSON arrays count from 0. The full MaxRiadkov by
    // MaxStlpcov is printed, whatever the current counts are.
    Json out = Json::array();
    for (int r = 1; r <= zorvik::MaxRiadkov; ++r) {
        Json row = Json::array();
        for (int c = 1; c <= zorvik::MaxStlpcov; ++c)
            row.push_back(m(r, c));
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace

void TakeSnapshot(const zorvik::TAplikacia& app, State& s) {
    const auto& f1 = app.Form1;
    const auto& f2 = app.Form2;
    const auto& g = app.generovatFrm;
    const auto& grid = f1.StringGrid1;
    const auto& h = app.form_napoveda;

    // Assigned into what s holds, so that its texts keep their buffers.
    s.rows = f1.PocetRiadkov;
    s.cols = f1.PocetStlpcov;
    const State::Source source{grid.Revision(), f1.PocetRiadkov, f1.PocetStlpcov, &grid};
    const auto& copied = s.copiedFrom;
    // Compared member by member, because Source's own == answers true for any two values. A new
    // State has a null Grid and so fails the test, which makes the first snapshot copy everything.
    // The counts are needed beside the revision, since they set the size of s.grid.
    if (copied.Revision != source.Revision || copied.Rows != source.Rows || copied.Cols != source.Cols ||
        copied.Grid != source.Grid) {
        s.grid.resize(static_cast<std::size_t>(f1.PocetRiadkov));
        for (int r = 0; r < f1.PocetRiadkov; ++r) {
            auto& row = s.grid[static_cast<std::size_t>(r)];
            // The width is cut to MaxStlpcov even when the form's column count is larger; the
            // height follows PocetRiadkov as it is.
            row.resize(static_cast<std::size_t>(std::min(f1.PocetStlpcov, zorvik::MaxStlpcov)));
            for (std::size_t c = 0; c < row.size(); ++c)
                row[c] = grid.Cell(static_cast<int>(c), r);
        }
        // Unlike s.grid, this takes the whole storage, including cells outside the current counts.
        for (int r = 0; r < zorvik::MaxRiadkov; ++r)
            for (int c = 0; c < zorvik::MaxStlpcov; ++c)
                s.store[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = grid.Cell(c, r);
        // Recorded only after both copies are done, so that it describes what s really holds.
        s.copiedFrom = source;
    }
    // The grid counts its rows and columns from 0, the snapshot from 1: the top left cell is {1,
    // 1}.
    s.current = {grid.Row + 1, grid.Col + 1};
    // No focus is kept as an empty optional, which ToJson prints as null rather than as an empty
    // text.
    if (f1.Focus.empty())
        s.focus.reset();
    else
        s.focus = f1.Focus;
    const auto& log = f1.ListBox1.Items();
    // The log is copied anew when it comes from another list, when that list was cleared since, or
    // when s holds more lines than the list. Otherwise the lines in s are the beginning of the
    // list: with 3 in s and 5 in the list, the branch below appends the last 2. The size test also
    // keeps its start iterator inside the list.
    if (s.logFrom.Log != &f1.ListBox1 || s.logFrom.Clears != f1.ListBox1.Clears() || s.log.size() > log.size()) {
        s.log.assign(log.begin(), log.end());
        s.logFrom = {f1.ListBox1.Clears(), &f1.ListBox1};
    } else {
        s.log.insert(s.log.end(), log.begin() + static_cast<std::ptrdiff_t>(s.log.size()), log.end());
    }
    s.lines.clear();
    for (const auto& l : grid.Lines())
        s.lines.push_back({l.X1, l.Y1, l.X2, l.Y2});
    // Member by member, into the buffers the texts already have.
    auto& t = s.texts;
    t.EditKonst = f1.EditKonst.Text;
    t.EditMod = f1.EditMod.Text;
    t.Edit1 = f1.Edit1.Text;
    t.Edit2 = f1.Edit2.Text;
    t.Edit3 = f1.Edit3.Text;
    t.Form2_Edit1 = f2.Edit1.Text;
    t.Form2_Edit2 = f2.Edit2.Text;
    t.Form2_Edit3 = f2.Edit3.Text;
    t.generovatFrm_Edit1 = g.Edit1.Text;
    t.generovatFrm_Edit2 = g.Edit2.Text;
    const auto spinner = [](const zorvik::TUpDown& u) { return driver::Spinner{u.Position, u.Min, u.Max}; };
    s.spinners = {spinner(f1.UpDown1), spinner(f1.UpDown2), spinner(f1.UpDown3), spinner(f1.UpDown4)};
    s.enabled = {f1.BtnSpat.Enabled, f1.BtnMR.Enabled, f1.Edit1.Enabled, f1.EditMod.Enabled, f1.UpDown4.Enabled};
    s.checked = {f1.CheckBox1.Checked, f1.Vdynavrchu2.Checked, f1.Automatickyeditovahodnoty1.Checked, f2.RadioButton};
    s.tags = {f1.BtnVelkost.Tag, grid.Tag, f2.Button1.Tag, f2.Button2.Tag};
    s.captions_BtnVelkost = f1.BtnVelkost.Caption;
    s.client = {f1.ClientWidth, f1.ClientHeight};
    const auto visible = app.Viditelne();
    s.visible.assign(visible.begin(), visible.end());
    s.pending = static_cast<int>(f1.CakajucaOperacia);
    s.sign = f1.ZnamienkoDet;
    s.Matica.M = f1.Matica;
    s.Zaloha.M = f1.Zaloha;
    s.Pamat.M = f1.Pamat;
    s.ZalohaRiadkov = f1.ZalohaRiadkov;
    s.ZalohaStlpcov = f1.ZalohaStlpcov;
    s.PamatRiadkov = f1.PamatRiadkov;
    s.PamatStlpcov = f1.PamatStlpcov;
    s.help.topic = h.ItemIndex;
    s.help.lines.assign(h.Lines.begin(), h.Lines.end());
    s.help.bold.assign(h.Bold.begin(), h.Bold.end());
    s.ended = f1.Ended;
    s.stayOnTop = f1.StayOnTop;
    s.alwaysShowEditor = grid.AlwaysShowEditor;
    s.RozsirenaMatica = f1.RozsirenaMatica;
}

// The JSON type keeps keys in the order they are inserted, so the order of these statements is the
// order of the output. A braced list of pairs that begin with a string becomes an object, while
// the arrays and vectors become JSON arrays, so a line is printed as [X1, Y1, X2, Y2].
nlohmann::ordered_json ToJson(const State& s) {
    Json j;
    j["rows"] = s.rows;
    j["cols"] = s.cols;
    j["grid"] = s.grid;
    j["store"] = s.store;
    j["current"] = s.current;
    j["focus"] = s.focus ? Json(*s.focus) : Json(nullptr);
    j["log"] = s.log;
    j["lines"] = s.lines;
    const auto& t = s.texts;
    j["texts"] = {{"EditKonst", t.EditKonst},
                  {"EditMod", t.EditMod},
                  {"Edit1", t.Edit1},
                  {"Edit2", t.Edit2},
                  {"Edit3", t.Edit3},
                  {"Form2.Edit1", t.Form2_Edit1},
                  {"Form2.Edit2", t.Form2_Edit2},
                  {"Form2.Edit3", t.Form2_Edit3},
                  {"generovatFrm.Edit1", t.generovatFrm_Edit1},
                  {"generovatFrm.Edit2", t.generovatFrm_Edit2}};
    const auto spinner = [](const Spinner& u) {
        return Json{{"position", u.position}, {"min", u.min}, {"max", u.max}};
    };
    j["spinners"] = {{"UpDown1", spinner(s.spinners.UpDown1)},
                     {"UpDown2", spinner(s.spinners.UpDown2)},
                     {"UpDown3", spinner(s.spinners.UpDown3)},
                     {"UpDown4", spinner(s.spinners.UpDown4)}};
    j["enabled"] = {{"BtnSpat", s.enabled.BtnSpat},
                    {"BtnMR", s.enabled.BtnMR},
                    {"Edit1", s.enabled.Edit1},
                    {"EditMod", s.enabled.EditMod},
                    {"UpDown4", s.enabled.UpDown4}};
    // Built apart from j because the radio buttons are added in a loop, with names counted from 1:
    // index 0 becomes Form2.RadioButton1.
    Json checked = {{"CheckBox1", s.checked.CheckBox1},
                    {"Vdynavrchu2", s.checked.Vdynavrchu2},
                    {"Automatickyeditovahodnoty1", s.checked.Automatickyeditovahodnoty1}};
    for (std::size_t i = 0; i < s.checked.Form2_RadioButton.size(); ++i)
        checked["Form2.RadioButton" + std::to_string(i + 1)] = s.checked.Form2_RadioButton[i];
    j["checked"] = std::move(checked);
    j["tags"] = {{"BtnVelkost", s.tags.BtnVelkost},
                 {"StringGrid1", s.tags.StringGrid1},
                 {"Form2.Button1", s.tags.Form2_Button1},
                 {"Form2.Button2", s.tags.Form2_Button2}};
    j["captions"] = {{"BtnVelkost", s.captions_BtnVelkost}};
    j["client"] = s.client;
    j["visible"] = s.visible;
    j["pending"] = s.pending;
    j["sign"] = s.sign;
    j["Matica"] = MatrixJson(s.Matica.M);
    j["Zaloha"] = MatrixJson(s.Zaloha.M);
    j["Pamat"] = MatrixJson(s.Pamat.M);
    j["ZalohaRiadkov"] = s.ZalohaRiadkov;
    j["ZalohaStlpcov"] = s.ZalohaStlpcov;
    j["PamatRiadkov"] = s.PamatRiadkov;
    j["PamatStlpcov"] = s.PamatStlpcov;
    j["help"] = {{"topic", s.help.topic}, {"lines", s.help.lines}, {"bold", s.help.bold}};
    j["ended"] = s.ended;
    j["stayOnTop"] = s.stayOnTop;
    j["alwaysShowEditor"] = s.alwaysShowEditor;
    j["RozsirenaMatica"] = s.RozsirenaMatica;
    return j;
}

} // namespace driver
