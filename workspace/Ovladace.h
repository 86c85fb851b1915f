// Plain models of the controls whose state the behaviour reads or writes.
// The Qt windows show these after every event; the driver prints them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "zaklad/Matica.h"

namespace zorvik {

struct TEdit {
    std::string Text;
    bool Enabled = true;
    int MaxLength = 0; // 0: no limit of its own
};

struct TKey {
    std::string Caption;
    bool Enabled = true;
    int Tag = 0;
};

struct TUpDown {
    int Min = 0;
    int Max = 0;
    int Position = 0;
    bool Enabled = true;
};

enum class Smer { Up, Down };

// A separator line drawn over the grid, in pixels of the grid's client area.
struct TCiara {
    int X1, Y1, X2, Y2;
    friend bool operator==(const TCiara&, const TCiara&) = default;
};

// The grid keeps a text for each of its 7 x 16 positions whatever its visible
// size. Lines drawn over it stay until a text is next written or the shape
// changes.
class TStringGrid {
public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 20;

    const std::string& Cell(int col, int row) const { return Texty[Index(col, row)]; }
    void SetCell(int col, int row, std::string text);
    // The one writer of the cell editor: only a real change of the text is
    // written, so that a key that typed nothing leaves the lines drawn over
    // the grid. Answers whether the text changed.
    bool ZmenText(int col, int row, std::string text);

    int RowCount() const { return Riadkov; }
    int ColCount() const { return Stlpcov; }
    void SetRowCount(int n);
    void SetColCount(int n);

    int Col = 0; // current cell, 0-based
    int Row = 0;
    int Tag = 0;
    bool AlwaysShowEditor = true;

    const std::vector<TCiara>& Lines() const { return Ciary; }
    void DrawLine(TCiara line) { Ciary.push_back(line); }

    // Bumped by every change of a text or of the shape, so that a view can tell
    // cheaply whether it must refresh.
    std::uint64_t Revision() const { return Revizia; }

private:
    static std::size_t Index(int col, int row) { return static_cast<std::size_t>(row * MaxStlpcov + col); }
    void Zmena();

    std::array<std::string, MaxRiadkov * MaxStlpcov> Texty{};
    int Riadkov = 4;
    int Stlpcov = 5;
    std::vector<TCiara> Ciary;
    std::uint64_t Revizia = 0;
};

// The step log. A view appends the lines past those it has shown and starts
// over when Clears has changed.
class TListBox {
public:
    const std::vector<std::string>& Items() const { return Riadky; }
    void Clear() {
        Riadky.clear();
        ++Vymazani;
    }
    void Add(std::string line) { Riadky.push_back(std::move(line)); }
    // Lines are only ever appended: the step sentences are written straight
    // into the end of the list.
    std::vector<std::string>& Tail() { return Riadky; }
    std::size_t Count() const { return Riadky.size(); }
    std::uint64_t Clears() const { return Vymazani; }

private:
    std::vector<std::string> Riadky;
    std::uint64_t Vymazani = 0;
};

} // namespace zorvik
