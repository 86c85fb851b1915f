// Random driver actions for the soak and the script fuzz target. The choices
// come from a source of numbers: a seeded generator for the soak, the fuzzer's
// bytes for the fuzz target, so that both play the same kinds of scripts.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "Json.h"
#include "State.h"

namespace soak {

// Turns a stream of numbers into driver actions that suit the program's current state. The caller
// passes the state to Generator::Next, which draws its choices through Source::Pick and returns an
// Action: the script line to play, with the same facts in fields for the checks. One draw may plan
// a whole block of cells; these wait in a queue and go out one per call before anything new is
// drawn. A source of bytes can run out, and it then goes on giving zeros, so the caller has to
// watch Exhausted to know when to stop.
class Source {
public:
    virtual ~Source() = default;
    // A number 0..n-1 (n >= 1).
    virtual std::uint32_t Pick(std::uint32_t n) = 0;
    virtual bool Exhausted() const { return false; }
};

class RandomSource : public Source {
public:
    explicit RandomSource(std::uint64_t seed) : G(seed) {}
    // The remainder is taken straight from the engine, whose sequence for a seed is fixed by the
    // C++ standard; that of the library's distributions is not. An n of 0 would divide by zero.
    std::uint32_t Pick(std::uint32_t n) override { return static_cast<std::uint32_t>(G() % n); }

private:
    std::mt19937_64 G;
};

// Reads the caller's buffer without copying it, so the buffer must outlive this object.
class BytesSource : public Source {
public:
    BytesSource(const std::uint8_t* data, std::size_t size) : D(data), N(size) {}
    std::uint32_t Pick(std::uint32_t n) override {
        // A choice with one outcome uses up no byte, and n = 0 never reaches the remainder below.
        if (n <= 1) return 0;
        std::uint32_t v = Byte();
        // One byte covers n up to 256. Above that a second one is added, the high byte first: 1
        // and 2 give 258. The value before the remainder is thus at most 65535.
        if (n > 256) v = (v << 8) | Byte();
        return v % n;
    }
    bool Exhausted() const override { return I >= N; }
    std::size_t Left() const { return I < N ? N - I : 0; }
    // Past the end it gives 0 and does not move, so Pick then returns 0 for any n.
    std::uint8_t Byte() { return I < N ? D[I++] : 0; }

private:
    const std::uint8_t* D;
    std::size_t N;
    std::size_t I = 0;
};

// What an action is, beyond its script line, so that the checks know what it
// may change.
struct Action {
    enum Kind {
        Cell,
        Current,
        TypeGrid,
        TypeEdit,
        SetText,
        Click,
        Spin,
        Menu,
        Topic,
        Leave,
        Close,
        Seed,
        Report
    } K = Click;
    std::string Line;
    std::string Control; // Click, Spin, TypeEdit, SetText, Menu, Close
    // Both count from 1, as in the script line; 0 means the action has no cell.
    int R = 0, C = 0;    // Cell
    // The plain text, before Quote escapes it for Line.
    std::string Text;    // Cell, TypeGrid, TypeEdit, SetText
};

// What one action printed.
struct Events {
    std::vector<Value> Boxes;   // {"icon", "caption", "text"}
    std::vector<Value> Reports; // the step report, as "report" prints it
    int Beeps = 0;
    int Opens = 0;
};

// A text as a quoted script argument.
inline std::string Quote(const std::string& s) {
    // Works byte by byte, so the bytes of a UTF-8 letter pass through unchanged. A quote inside
    // the text becomes \" and cannot end the argument early.
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
        case '\0':
            out += ' '; // a script line cannot hold them
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// The number drawn is an index into this list, so adding, removing or moving a name changes what
// an old seed or fuzz input plays.
inline const std::vector<std::string>& ClickControls() {
    static const std::vector<std::string> k = {"Button1",
                                               "BtnTransponovana",
                                               "BtnInverzna",
                                               "BtnGEM",
                                               "BtnJEM",
                                               "BtnC",
                                               "BtnMS",
                                               "Button6",
                                               "Button7",
                                               "Button8",
                                               "Button9",
                                               "BtnCE",
                                               "BtnMR",
                                               "BtnPlus",
                                               "BtnMinus",
                                               "BtnKrat",
                                               "BtnDeterminant",
                                               "BtnRovnaSa",
                                               "BtnSpat",
                                               "BtnVelkost",
                                               "CheckBox1",
                                               "Form2.Button1",
                                               "Form2.Button2",
                                               "generovatFrm.Button1",
                                               "Form2.RadioButton1",
                                               "Form2.RadioButton2",
                                               "Form2.RadioButton3",
                                               "Form2.RadioButton4",
                                               "Form2.RadioButton5",
                                               "Form2.RadioButton6"};
    return k;
}

// Keeps a reference to the source, which must outlive it. Between calls it remembers only the
// queued cells.
class Generator {
public:
    Generator(Source& source, char separator, bool allowEnd) : S(source), Sep(separator), AllowEnd(allowEnd) {}

    // The next action for the state the program is in now.
    Action Next(const driver::State& state) {
        // Queued cells go out without a draw and without a look at the new state: they were chosen
        // for the size and mode seen when the block was planned.
        if (!Queue.empty()) {
            Action a = std::move(Queue.front());
            Queue.pop_front();
            return a;
        }
        const int rows = state.rows, cols = state.cols;
        // The modulus: residues are drawn from 0 to p - 1, so it must be at least 1.
        const int p = state.spinners.UpDown4.position;
        // Out of 100 draws, 10 give a single cell, 18 a block, 3 the current cell, 5 keys in the
        // grid, 6 an edit box, 38 a click, 12 a spinner, 3 a menu item and 5 the rare actions at
        // the end. The limits below are running sums, so widening one range narrows the next.
        const std::uint32_t w = S.Pick(100);
        // The position ignores the current size and may lie outside it: rows go up to 7, columns
        // up to 8 in three cases of four and up to 16 otherwise.
        if (w < 10)
            return CellAction(1 + static_cast<int>(S.Pick(7)), 1 + static_cast<int>(S.Pick(S.Pick(4) ? 8 : 16)),
                              CellText(p));
        if (w < 28) {
            // A whole valid block, so that the operations get past the reading:
            // residues in residue mode, mostly.
            // Usually only the cells that would stop the reading are replaced.
            const bool residue = state.checked.CheckBox1 == (S.Pick(10) != 0);
            // One block in five rewrites every cell. The mode drawn above follows the check box
            // nine times in ten and is its opposite otherwise, so the wrong kind of numbers is
            // tried too.
            const bool all = S.Pick(5) == 0;
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= cols; ++c) {
                    // The store counts from 0, the script's cells from 1.
                    const auto& text = state.store[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                    const auto x = ReadBack(text, Sep);
                    // The order of the tests matters: *x is read only after !x has ruled out a
                    // cell that cannot be read. A cell with 7 is kept in ordinary mode, but
                    // replaced in residue mode with p = 5.
                    if (all || !x || (residue && !IsResidue(*x, p)))
                        Queue.push_back(CellAction(
                            r, c, residue ? std::to_string(S.Pick(static_cast<std::uint32_t>(p))) : ValidNumber()));
                }
            // Every cell was already good, so another action is drawn. This ends even with a
            // source that has run out: its zeros give w = 0, a single cell.
            if (Queue.empty()) return Next(state);
            Action a = std::move(Queue.front());
            Queue.pop_front();
            return a;
        }
        if (w < 31) {
            Action a;
            a.K = Action::Current;
            // Unlike the single cell above, the current cell stays within the matrix.
            const int r = 1 + static_cast<int>(S.Pick(static_cast<std::uint32_t>(rows)));
            const int c = 1 + static_cast<int>(S.Pick(static_cast<std::uint32_t>(cols)));
            a.Line = "current " + std::to_string(r) + " " + std::to_string(c);
            return a;
        }
        if (w < 36) {
            Action a;
            a.K = Action::TypeGrid;
            a.Control = "StringGrid1";
            a.Text = Keys();
            a.Line = "type StringGrid1 " + Quote(a.Text);
            return a;
        }
        if (w < 42) {
            static const char* const edits[] = {"EditKonst",   "Form2.Edit1",        "Form2.Edit2",
                                                "Form2.Edit3", "generovatFrm.Edit1", "generovatFrm.Edit2"};
            Action a;
            a.Control = edits[S.Pick(6)];
            // One time in three keys are typed into the box; otherwise its whole text is replaced.
            if (S.Pick(3) == 0) {
                a.K = Action::TypeEdit;
                a.Text = Keys();
                a.Line = "type " + a.Control + " " + Quote(a.Text);
            } else {
                a.K = Action::SetText;
                a.Text = EditText(a.Control, p);
                a.Line = "text " + a.Control + " " + Quote(a.Text);
            }
            return a;
        }
        if (w < 80) {
            Action a;
            a.K = Action::Click;
            const auto& k = ClickControls();
            a.Control = k[S.Pick(static_cast<std::uint32_t>(k.size()))];
            a.Line = "click " + a.Control;
            return a;
        }
        if (w < 92) {
            Action a;
            a.K = Action::Spin;
            a.Control = "UpDown" + std::to_string(1 + S.Pick(4));
            a.Line = (S.Pick(2) ? "up " : "down ") + a.Control;
            return a;
        }
        if (w < 95) {
            static const char* const items[] = {
                "Elementrneriadkovopercie1", "generovatMaticu", "Vdynavrchu2", "Automatickyeditovahodnoty1", "Nvod1",
                "Podrobnnvodnawebe1",        "Oprograme1",      "Koniec1"};
            Action a;
            a.K = Action::Menu;
            // Koniec1 must stay last: with 7 choices it is out of reach. If AllowEnd is set, one
            // draw in 20 has 8 choices, which makes it one menu action in 160. Without AllowEnd
            // the draw from 20 is not made at all.
            a.Control = items[S.Pick(AllowEnd && S.Pick(20) == 0 ? 8 : 7)];
            a.Line = "menu " + a.Control;
            return a;
        }
        Action a;
        // The last five of the hundred are shared equally by these five actions.
        switch (S.Pick(5)) {
        case 0:
            a.K = Action::Topic;
            a.Line = "topic " + std::to_string(S.Pick(6));
            break;
        case 1:
            a.K = Action::Leave;
            a.Line = "leave StringGrid1";
            break;
        case 2: {
            static const char* const windows[] = {"Form2", "generovatFrm", "form_napoveda", "Form_vlastnosti"};
            a.K = Action::Close;
            a.Control = windows[S.Pick(4)];
            a.Line = "close " + a.Control;
            break;
        }
        case 3:
            a.K = Action::Report;
            a.Line = "report";
            break;
        default:
            a.K = Action::Seed;
            a.Line = "seed " + std::to_string(S.Pick(100000));
        }
        return a;
    }

private:
    Action CellAction(int r, int c, std::string text) {
        Action a;
        a.K = Action::Cell;
        a.R = r;
        a.C = c;
        a.Text = std::move(text);
        // Built from a.Text, because the parameter has already been moved from.
        a.Line = "cell " + std::to_string(r) + " " + std::to_string(c) + " " + Quote(a.Text);
        return a;
    }

    std::string Dec(std::string s) {
        for (char& c : s)
            if (c == '.') c = Sep;
        return s;
    }

    // A number of the grammar, mostly small, sometimes at the ends of the range.
    std::string ValidNumber() {
        static const char* const extremes[] = {"1e308",  "-1e308", "9e307",   "1e200", "-1e200",  "1e-300",
                                               "1e-320", "4e-324", "1e154",   "1e18",  "-2,5e18", "999999999999999999",
                                               "1e17",   "0,0005", "-0,0005", "1e-5",  "3,0004",  "0,1"};
        // Four cases in ten give a whole number from -9 to 9, two a decimal number, one a 0 or 1,
        // one a number with an exponent from -20 to 19, and the last two an extreme.
        switch (S.Pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::to_string(static_cast<int>(S.Pick(19)) - 9);
        case 4:
        case 5:
            // The decimals are not padded with zeros: 103 and 5 give "3.5", not "3.005", before
            // Dec puts in the separator.
            return Dec(std::to_string(static_cast<int>(S.Pick(200)) - 100) + "." + std::to_string(S.Pick(1000)));
        case 6:
            return std::to_string(S.Pick(2) ? 0 : 1);
        case 7:
            return Dec(std::to_string(S.Pick(10)) + "." + std::to_string(S.Pick(10)) + "e" +
                       std::to_string(static_cast<int>(S.Pick(40)) - 20));
        default: {
            // The table is written with commas, so it needs its own replacement; Dec changes only
            // points.
            std::string e = extremes[S.Pick(sizeof extremes / sizeof *extremes)];
            for (char& c : e)
                if (c == ',') c = Sep;
            return e;
        }
        }
    }

    std::string CellText(int p) {
        static const char* const bad[] = {"",      "-",      "1-2", "--3", "abc",   " ",     "5,,", "1e",
                                          ",",     ".",      "+",   "e5",  "1 2",   "inf",   "nan", "0x10",
                                          "1e309", "-1e400", "ľš",  "5-",  "1.2.3", "1,2,3", "\t1"};
        // Five cases in eight give a valid number. The others are a whole number up to p + 1,
        // which can fall just outside the residues, an odd text from the table, and up to ten
        // random characters.
        switch (S.Pick(8)) {
        case 0:
            return std::to_string(S.Pick(static_cast<std::uint32_t>(p) + 2));
        case 1:
            return bad[S.Pick(sizeof bad / sizeof *bad)];
        case 2: {
            static const char alphabet[] = "0123456789,.-+eE ";
            std::string s;
            const auto n = S.Pick(11);
            // The -1 leaves out the zero byte that ends the literal.
            for (std::uint32_t i = 0; i < n; ++i)
                s += alphabet[S.Pick(sizeof alphabet - 1)];
            return s;
        }
        default:
            return ValidNumber();
        }
    }

    std::string Keys() {
        // Strings rather than characters, because a letter such as "ľ" takes more than one byte in
        // UTF-8 and must be typed whole.
        static const char* const keys[] = {"0", "1", "2", "3", "5", "9", ",", ".", "-", "+",  "ľ",  "š",  "č",
                                           "ť", "ž", "ý", "á", "í", "é", "a", " ", "e", "\b", "\t", "\r", "ô"};
        std::string s;
        const auto n = 1 + S.Pick(10);
        for (std::uint32_t i = 0; i < n; ++i)
            s += keys[S.Pick(sizeof keys / sizeof *keys)];
        return s;
    }

    std::string EditText(const std::string& control, int p) {
        if (control == "Form2.Edit1" || control == "Form2.Edit2") {
            static const char* const t[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "17", "a", "1,5"};
            return t[S.Pick(sizeof t / sizeof *t)];
        }
        if (control == "generovatFrm.Edit1" || control == "generovatFrm.Edit2") {
            // 32767 and -32768 are the limits of a signed 16-bit number, and 32768 is one past
            // them.
            static const char* const t[] = {"0", "20",  "-5", "5",     "7",      "-999",  "9999", "",
                                            "-", "1-2", "4",  "32768", "-32768", "32767", "abc"};
            return t[S.Pick(sizeof t / sizeof *t)];
        }
        // For the remaining boxes: one case in six is a whole number from 0 to p, so p itself can
        // come up, one an edge text, and four a valid number.
        switch (S.Pick(6)) {
        case 0:
            return std::to_string(S.Pick(static_cast<std::uint32_t>(p) + 1));
        case 1: {
            static const char* const t[] = {"", " ", "0", "-0", "1e-300", "1e300", "1e-320", "abc", "1e309", "-1e308"};
            return Dec(t[S.Pick(sizeof t / sizeof *t)]);
        }
        default:
            return ValidNumber();
        }
    }

    Source& S;
    char Sep;
    bool AllowEnd;
    // The rest of a planned block, row by row.
    std::deque<Action> Queue;
};

} // namespace soak
