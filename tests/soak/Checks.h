// What every action must keep, checked on the state that the driver prints
// before and after it. The rules are those of the program's behaviour:
// a refused read leaves the matrices, the counts and every grid text as they
// were and points at the first offending cell; a box never rewrites the grid;
// only the actions that own a piece of the workspace may change it; the counts
// stay in their ranges and the grid shows exactly the block of the counts.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Actions.h"
#include "Json.h"
#include "Oracle.h"
#include "State.h"
#include "workspace/Texty.h"

namespace soak {

// Thrown by Require at the first rule that does not hold, with that rule as its text. The checks
// after it in the same call do not run, so one call names one broken rule.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Judges the printed states and events, not the program's insides. Step is the entry for one
// action: it runs State on the new state, hands a step report to Report, and otherwise compares
// the states before and after. The checks are const and keep nothing between calls, so the caller
// must pass matching before and after states.
class Checker {
public:
    // The separator goes to the oracle with each text that is read as a number. It must be the one
    // the program under test writes, or its texts with decimals would be judged no numbers.
    explicit Checker(char separator) : Sep(separator) {}

    // The state alone: ranges, the grid's shape and the displays of the counts.
    void State(const driver::State& s) const {
        const int rows = s.rows, cols = s.cols;
        // The ranges come first because the loops below index grid and store by these counts. The
        // condition is tested outside Require so that the message with the number is built only on
        // failure.
        if (rows < 1 || rows > 7) Require(false, "PocetRiadkov outside 1..7: " + std::to_string(rows));
        if (cols < 1 || cols > 8) Require(false, "PocetStlpcov outside 1..8: " + std::to_string(cols));
        Require(!s.RozsirenaMatica, "RozsirenaMatica is true between actions");
        const auto& grid = s.grid;
        const auto& store = s.store;
        // The number of rows, and then the length of each row, is checked before anything is
        // indexed by it.
        Require(grid.size() == static_cast<std::size_t>(rows), "the grid does not have PocetRiadkov rows");
        for (int r = 0; r < rows; ++r) {
            Require(grid[static_cast<std::size_t>(r)].size() == static_cast<std::size_t>(cols),
                    "a grid row does not have PocetStlpcov texts");
            // The shown grid has just rows x cols texts, while store also keeps texts beyond the
            // block. Only the shared top left part can be compared, and both count from 0 here.
            for (int c = 0; c < cols; ++c)
                Require(grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ==
                            store[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                        "the grid shows another text than the one it keeps");
        }
        const auto& texts = s.texts;
        Require(texts.Edit2 == std::to_string(rows), "Edit2 does not show the row count");
        Require(texts.Edit3 == std::to_string(cols), "Edit3 does not show the column count");
        // The degree is the smaller count, so a 3 x 5 matrix shows 3. The next check works both
        // ways: Edit1 must be enabled for a square matrix and disabled for any other.
        Require(texts.Edit1 == std::to_string(std::min(rows, cols)), "Edit1 does not show the degree");
        Require(s.enabled.Edit1 == (rows == cols), "Edit1 enabled although the matrix is not square");
        const int zr = s.ZalohaRiadkov, zc = s.ZalohaStlpcov;
        // Counts of 0 x 0 mean that there is no copy. Comparing the two zero tests refuses a
        // half-empty shape such as 3 x 0, which the ranges alone would let through. The memory
        // counts follow the same rule.
        Require(zr >= 0 && zr <= 7 && zc >= 0 && zc <= 8 && (zr == 0) == (zc == 0), "undo counts out of range");
        const int pr = s.PamatRiadkov, pc = s.PamatStlpcov;
        Require(pr >= 0 && pr <= 7 && pc >= 0 && pc <= 8 && (pr == 0) == (pc == 0), "memory counts out of range");
        const int pending = s.pending;
        Require(pending >= 0 && pending <= 3, "CakajucaOperacia outside 0..3");
        const int p = s.spinners.UpDown4.position;
        // The limit of 97 also matters to NumberText, which counts on a residue having at most two
        // digits.
        Require(IsPrime(p) && p <= 97, "the base is not a prime 2..97");
        Require(texts.EditMod == std::to_string(p), "EditMod does not show the base");
    }

    // The step report: every matrix it shows is a block with the shape of the
    // matrix its fractions give; residues have no fractions and no exact result.
    void Report(const Value& r) const {
        const bool residue = r.at("mode") == "residue";
        Require(residue || r.at("mode") == "real", "the report's mode is neither real nor residue");
        // m[0] is reached only inside the loop, so a matrix with no rows passes without being
        // indexed. Each row is measured against the first one.
        const auto shape = [](const Value& m) {
            Require(m.is_array() && m.size() <= 7, "a report matrix with more than 7 rows");
            for (const auto& row : m)
                Require(row.is_array() && row.size() == m[0].size() && row.size() <= 16,
                        "a report matrix is not a block of at most 16 columns");
        };
        for (const auto& step : r.at("steps")) {
            shape(step.at("matrix"));
            // Null fractions are allowed in both modes and end the checks of this step. Anything
            // else is a fault in residue mode.
            const Value& f = step.at("fractions");
            if (f.is_null()) continue;
            Require(!residue, "fractions in residue mode");
            shape(f);
            // The order of the tests guards the indexing: once the row counts are equal and f is
            // not empty, both matrices have a row 0 to measure.
            Require(f.size() == step.at("matrix").size() && (f.empty() || f[0].size() == step.at("matrix")[0].size()),
                    "a step's fractions have another shape than its matrix");
        }
        if (residue) Require(r.at("exact").is_null(), "an exact result in residue mode");
    }

    // One action, from the state before it to the state after it.
    void Step(const Action& a, const driver::State& b, const driver::State& s, const Events& ev) const {
        // Only the new state is checked here. The old one is indexed by its own counts further
        // down, so it must already have been in range when it was passed in.
        State(s);
        if (b.ended) {
            Require(s == b && ev.Boxes.empty() && ev.Beeps == 0 && ev.Opens == 0,
                    "an action changed something after the program ended");
            return;
        }
        // A report action ends here, after a comparison of the whole state. The checks below
        // therefore deal with other actions, for which any printed report is a fault.
        if (a.K == Action::Report) {
            Require(s == b && ev.Boxes.empty() && ev.Beeps == 0, "the step report changed the state");
            Require(ev.Reports.size() == 1, "the step report was not printed once");
            Report(ev.Reports[0]);
            return;
        }
        Require(ev.Reports.empty(), "a step report printed by another action");
        Require(ev.Boxes.size() <= 1, "more than one box for one action");
        const Value* box = ev.Boxes.empty() ? nullptr : &ev.Boxes[0];
        // A beep is a complete refusal: the whole state must be equal, focus and current cell
        // included, so no finer rule is needed afterwards.
        if (ev.Beeps > 0) {
            Require(!box, "a beep and a box for one action");
            Require(s == b, "a refused action (beep) changed the state");
            return;
        }
        const std::string& k = a.Control;
        const bool click = a.K == Action::Click;
        // Answers true only for a click on one of the named controls. For an action of another
        // kind all the flags below are false, so it falls under the strict "nothing changed" side
        // of the rules unless its kind is named there.
        const auto is = [&](std::initializer_list<const char*> names) {
            if (!click) return false;
            for (const char* n : names)
                if (k == n) return true;
            return false;
        };
        // These flags sort the controls by what they may touch. Each section below builds its own
        // permission from them, so a new control has to be added to every section whose part of
        // the state it may change.
        const bool frame = is({"Button1", "BtnGEM", "BtnJEM", "BtnInverzna", "BtnDeterminant", "Button6", "Button7",
                               "Button8", "Button9", "BtnPlus", "BtnMinus", "BtnKrat"});
        const bool transpose = is({"BtnTransponovana"});
        const bool equals = is({"BtnRovnaSa"});
        const bool form2 = is({"Form2.Button1", "Form2.Button2"});
        const bool generator = is({"generovatFrm.Button1"});
        // A click on Späť or MR counts only if the key was enabled before the action. On a
        // disabled key the flag stays false, and the click is held to the rules of an action that
        // owns nothing.
        const bool spat = is({"BtnSpat"}) && b.enabled.BtnSpat;
        const bool mr = is({"BtnMR"}) && b.enabled.BtnMR;
        const bool ms = is({"BtnMS"});
        const bool ce = is({"BtnCE"});
        const bool c = is({"BtnC"});

        const bool readingBox = box && IsReadingWarning(*box);
        // Without a box the icon is empty, so the later comparisons with "warning" and "error" are
        // simply false.
        const std::string icon = box ? (*box).at("icon").get_ref<const std::string&>() : "";
        // The tool windows' own refusals change nothing in the main window.
        if (box && !readingBox && icon == "warning" && (form2 || generator))
            Require(SameExceptFocus(s, b), "a refusal of a tool window changed the workspace");

        // ---- the grid's texts ----
        const bool writesGrid = a.K == Action::Cell || a.K == Action::TypeGrid || ce || frame || transpose || equals ||
                                form2 || generator || spat || mr;
        // A box overrides the permission: even a key that normally writes the grid must leave
        // every stored text alone when it shows one.
        if (!writesGrid || box) {
            Require(s.store == b.store, box ? "a box came with a change of the grid's texts"
                                            : "an action that writes no cell changed the grid's texts");
        } else if (a.K == Action::Cell || a.K == Action::TypeGrid) {
            // A Cell action carries its own position. Typed text goes to the cell that was current
            // before the action, so the position is taken from b and not from s.
            int r = a.R, col = a.C;
            if (a.K == Action::TypeGrid) {
                r = b.current[0];
                col = b.current[1];
            }
            // The loop covers the whole 7 x 16 store and not just the block of the counts, so a
            // change in a cell that is not shown is found as well.
            for (int i = 1; i <= 7; ++i)
                for (int j = 1; j <= 16; ++j)
                    if (i != r || j != col)
                        Require(Cell(s, i, j) == Cell(b, i, j), "an edit of one cell changed another cell");
            if (a.K == Action::Cell) Require(Cell(s, r, col) == a.Text, "the cell does not hold the text put there");
        }

        // ---- the counts ----
        const bool setsCounts = a.K == Action::Spin || transpose || is({"BtnKrat"}) || equals || spat || mr;
        if (!setsCounts || box) Require(s.rows == b.rows && s.cols == b.cols, "the counts changed");

        // ---- Matica ----
        const bool readsMatica = frame || transpose || form2;
        // Only a refused read forbids the change here. With another box, such as an arithmetic
        // fault, a reading key may already have replaced Matica.
        if (!readsMatica || readingBox) Require(s.Matica == b.Matica, "Matica changed");

        // ---- the undo copy ----
        const bool savesUndo = (frame && !is({"BtnDeterminant"})) || transpose || equals || form2 || generator;
        const bool undoChanged =
            !(s.Zaloha == b.Zaloha) || !(s.ZalohaRiadkov == b.ZalohaRiadkov) || !(s.ZalohaStlpcov == b.ZalohaStlpcov);
        // A key that may save the copy is not required to change it: reading the same matrix again
        // can leave an equal copy. The detailed checks run only when something differs.
        if (!savesUndo || readingBox) {
            Require(!undoChanged, "the undo copy changed");
        } else if (undoChanged) {
            // The copy is the matrix just read from the grid, with its shape.
            Require(s.ZalohaRiadkov == b.rows && s.ZalohaStlpcov == b.cols,
                    "the undo copy does not have the shape of the matrix read");
            // The grid before the action is read, since the action may have overwritten it with
            // its result by now.
            const auto read = ReadBlock(b);
            Require(read.has_value(), "the undo copy changed although the grid cannot be read");
            const int rows = b.rows, cols = b.cols;
            for (int i = 1; i <= 7; ++i)
                for (int j = 1; j <= 16; ++j) {
                    // The values read are packed row by row with the block's own width: in a 2 x 3
                    // block, element (2, 1) is at index (2 - 1) * 3 + 0 = 3. Outside the block an
                    // element may keep the old copy's value or take the one Matica had before the
                    // action.
                    const double z = Element(s.Zaloha, i, j);
                    if (i <= rows && j <= cols)
                        Require(SameNumber(z, (*read)[static_cast<std::size_t>((i - 1) * cols + (j - 1))]),
                                "the undo copy is not the matrix read from the grid");
                    else
                        Require(SameNumber(z, Element(b.Zaloha, i, j)) || SameNumber(z, Element(b.Matica, i, j)),
                                "the undo copy gained values from nowhere outside its block");
                }
            Require(s.enabled.BtnSpat, "an undo copy was saved but Späť is disabled");
        }
        if (!savesUndo && !spat) Require(s.enabled.BtnSpat == b.enabled.BtnSpat, "Späť changed its state");

        // ---- the memory slot ----
        const bool memoryChanged =
            !(s.Pamat == b.Pamat) || !(s.PamatRiadkov == b.PamatRiadkov) || !(s.PamatStlpcov == b.PamatStlpcov);
        // Unlike the undo copy, the memory is checked after each MS without a box, even if its
        // contents came out the same as before.
        if (!ms || box) {
            Require(!memoryChanged, "the memory slot changed");
            Require(s.enabled.BtnMR == b.enabled.BtnMR, "MR changed its state");
        } else {
            const auto read = ReadBlock(b);
            Require(read.has_value(), "MS stored a grid that cannot be read");
            const int rows = b.rows, cols = b.cols;
            Require(s.PamatRiadkov == rows && s.PamatStlpcov == cols, "the memory does not have the grid's shape");
            for (int i = 1; i <= 7; ++i)
                for (int j = 1; j <= 16; ++j) {
                    // Outside the block the rule is stricter than for the undo copy: the old
                    // memory must remain, and values from Matica are not accepted.
                    const double m = Element(s.Pamat, i, j);
                    if (i <= rows && j <= cols)
                        Require(SameNumber(m, (*read)[static_cast<std::size_t>((i - 1) * cols + (j - 1))]),
                                "the memory is not the matrix in the grid");
                    else
                        Require(SameNumber(m, Element(b.Pamat, i, j)), "MS changed the memory outside its block");
                }
            Require(s.enabled.BtnMR, "MS succeeded but MR is disabled");
        }

        // ---- the pending operation ----
        const bool setsPending = frame || equals || c || spat || form2;
        if (!setsPending || readingBox) Require(s.pending == b.pending, "the pending operation changed");
        // After an arithmetic fault the operation may stay pending or be dropped. A pending 3 may
        // remain 3 or become 0, but not 1 or 2.
        if (icon == "error")
            Require(s.pending == b.pending || s.pending == 0,
                    "an arithmetic fault left an operation pending that was not");

        // ---- the step log ----
        const bool writesLog = frame || transpose || equals || c || spat || form2;
        if (!writesLog) Require(s.log == b.log, "an action that writes no log line changed the log");
        // "=" and Form2 add to an existing log, so a refused read must leave it whole. The other
        // reading keys begin a new log, which is then empty when the read is refused.
        if (readingBox) {
            if (equals || form2)
                Require(s.log == b.log, "a refused read changed the log it continues");
            else if (frame || transpose)
                Require(s.log.empty(), "a refused read left lines in the log");
        }
        if (icon == "error" && (equals || form2)) {
            // The old log must be the beginning of the new one, and lines may follow it. The size
            // is compared first because std::equal would otherwise read past the end of a shorter
            // new log.
            const auto& old = b.log;
            const auto& now = s.log;
            Require(now.size() >= old.size() && std::equal(old.begin(), old.end(), now.begin()),
                    "an arithmetic fault lost log lines already written");
        }

        // ---- the first offending cell of a refused read ----
        if (readingBox) ReadingPointsAtOffender(*box, b, s);

        // ---- what the successful keys leave ----
        if (box) return;
        if (ce)
            for (int i = 1; i <= 7; ++i)
                for (int j = 1; j <= 16; ++j)
                    Require(Cell(s, i, j).empty(), "CE left a text in the grid");
        if (c) Require(s.log.empty() && s.pending == 0, "C left the log or the pending operation");
        if (equals && b.pending == 0) Require(s == b, "\"=\" with nothing pending changed the state");
        // The result is measured against the undo copy held before the action. The key must be
        // disabled afterwards, so the same copy cannot be brought back twice in a row.
        if (spat) {
            Require(s.rows == b.ZalohaRiadkov && s.cols == b.ZalohaStlpcov,
                    "Späť did not bring back the undo copy's shape");
            TextsReadAs(s, b.Zaloha, "Späť");
            Require(s.log.empty() && s.pending == 0 && !s.enabled.BtnSpat,
                    "Späť left the log, the pending operation or its key");
        }
        // With an operation pending, the grid holds its second operand, whose shape is fixed.
        // Together with the first check this means that MR leaves the counts as they were.
        if (mr) {
            Require(s.rows == b.PamatRiadkov && s.cols == b.PamatStlpcov, "MR did not bring back the memory's shape");
            BlockShows(s, b.Pamat, b, "MR");
            if (b.pending != 0)
                Require(b.rows == b.PamatRiadkov && b.cols == b.PamatStlpcov,
                        "MR filled a pending operation's grid with a matrix of another shape");
        }
        if (is({"BtnPlus", "BtnMinus", "BtnKrat"})) {
            for (int i = 1; i <= 7; ++i)
                for (int j = 1; j <= 8; ++j)
                    Require(Cell(s, i, j).empty(), "an operator key left a text in rows 1..7, columns 1..8");
            // For a 3 x 4 first factor the grid becomes 4 x 4 and the tag keeps the 3 rows. Eight
            // columns are left out, because a square of that size would need 8 rows and the limit
            // is 7.
            if (k == "BtnKrat" && b.cols <= 7) {
                Require(s.pending == 3 && s.rows == b.cols && s.cols == b.cols && s.tags.StringGrid1 == b.rows,
                        "\"x\" did not set up the second factor");
            }
        }
        // These are the keys that leave a result in the grid. Plus, minus and times only empty it,
        // the determinant goes to EditKonst, "=" needs a pending operation, and Form2 counts only
        // when a text really changed.
        const bool writesNumbers = (frame && !is({"BtnDeterminant", "BtnPlus", "BtnMinus", "BtnKrat"})) || transpose ||
                                   (equals && b.pending != 0) || (form2 && !(s.store == b.store));
        if (writesNumbers) BlockIsNumbers(s, b);
        if (is({"BtnDeterminant"}) && !(s.texts.EditKonst == b.texts.EditKonst))
            NumberText(s.texts.EditKonst, b, "the determinant");
    }

private:
    // The message is a literal, so that a check that holds builds no text:
    // the checks run after every action of every fuzzed script.
    static void Require(bool ok, const char* what) {
        if (!ok) throw Failure(what);
    }
    // This overload is for messages that contain values. Its argument is built before the call, so
    // callers test the condition themselves and pass false.
    static void Require(bool ok, const std::string& what) {
        if (!ok) throw Failure(what);
    }

    // The states equal but for the members named.
    static bool SameExceptFocus(const driver::State& s, driver::State b) {
        // b is a copy, so overwriting these two members leaves the caller's state alone and lets
        // one comparison cover all the others.
        b.focus = s.focus;
        b.current = s.current;
        return s == b;
    }

    static bool IsPrime(int n) {
        if (n < 2) return false;
        // Divisors up to the square root are enough: 91 falls at 7, and for 97 the loop ends after
        // 9, since 10 * 10 is already larger.
        for (int i = 2; i * i <= n; ++i)
            if (n % i == 0) return false;
        return true;
    }

    // Rows and columns count from 1, as in the program's grid, and nothing is range-checked: r
    // must be 1..7 and c 1..16. The reference lives as long as the state.
    static const std::string& Cell(const driver::State& s, int r, int c) {
        return s.store[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    }
    static double Element(const driver::Matrix& m, int r, int c) { return m(r, c); }

    static bool IsReadingWarning(const Value& box) {
        const std::string& t = box.at("text").get_ref<const std::string&>();
        return box.at("caption").get_ref<const std::string&>() == zorvik::Texty::ChybaVstupu &&
               (t == zorvik::Texty::NevyplnenaMatica || t == zorvik::Texty::NespravnaHodnota ||
                t == zorvik::Texty::NepatriDoModulo);
    }

    // The block of the grid as the oracle reads it, when every cell is a number
    // (and, in residue mode, a residue).
    std::optional<std::vector<double>> ReadBlock(const driver::State& b) const {
        const int rows = b.rows, cols = b.cols;
        const bool residue = b.checked.CheckBox1;
        const int p = b.spinners.UpDown4.position;
        std::vector<double> v;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                // One unreadable cell makes the whole block unreadable. With base 7 in residue
                // mode "6" is accepted, while "7" and a number with a fractional part are not.
                const auto x = ReadBack(Cell(b, r, c), Sep);
                if (!x || (residue && !IsResidue(*x, p))) return std::nullopt;
                v.push_back(*x);
            }
        return v;
    }

    // The box names the first cell, in reading order, that fails the pass of
    // its text, and every earlier pass found nothing.
    void ReadingPointsAtOffender(const Value& box, const driver::State& b, const driver::State& s) const {
        const std::string& t = box.at("text").get_ref<const std::string&>();
        const int rows = b.rows, cols = b.cols;
        // The position comes from the state after the action, where the refusal has put the
        // current cell, while the texts and the mode come from the state before it.
        const int r0 = s.current[0], c0 = s.current[1];
        const bool residue = b.checked.CheckBox1;
        const int p = b.spinners.UpDown4.position;
        Require(r0 >= 1 && r0 <= rows && c0 >= 1 && c0 <= cols, "the refused read points outside the block");
        // The caller lets only the three reading warnings through, so the last case is the residue
        // warning. The numbers follow the order of the passes: empty cells, then texts that are no
        // numbers, then numbers that are no residues.
        const int pass = t == zorvik::Texty::NevyplnenaMatica ? 1 : t == zorvik::Texty::NespravnaHodnota ? 2 : 3;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                const bool here = r == r0 && c == c0;
                // Reading order goes along the rows: for an offender at (2, 2) in a block of three
                // columns, the earlier cells are the three of row 1 and (2, 1).
                const bool before = r < r0 || (r == r0 && c < c0);
                const std::string& text = Cell(b, r, c);
                const Expected e = ExpectedValue(text, Sep);
                // An earlier pass covers the whole block before the next one starts, so these two
                // conditions hold for every cell, including those after the offender.
                if (pass > 1) Require(!text.empty(), "an invalid value was reported although a cell is empty");
                if (pass > 2) {
                    Require(e.V != Verdict::NotNumber, "a residue was reported although a cell is not a number");
                }
                if (pass == 1) {
                    if (here) Require(text.empty(), "the empty-cell warning points at a cell with a text");
                    if (before) Require(!text.empty(), "the empty-cell warning skipped an earlier empty cell");
                } else if (pass == 2) {
                    // The verdict Either, for values at the largest double, is accepted on both
                    // sides: such a cell may be the offender or may have been passed over.
                    if (here) Require(e.V != Verdict::Number, "the invalid-value warning points at a number");
                    if (before) Require(e.V != Verdict::NotNumber, "the invalid-value warning skipped an earlier one");
                } else {
                    Require(residue, "the residue warning outside residue mode");
                    if (here) Require(!IsResidue(e.Value, p), "the residue warning points at a residue");
                    if (before) Require(IsResidue(e.Value, p), "the residue warning skipped an earlier cell");
                }
            }
    }

    // A number text as the program writes it: of the grammar and no longer
    // than the grid shows; in residue mode a residue 0..p-1.
    void NumberText(const std::string& t, const driver::State& b, const char* who) const {
        if (b.checked.CheckBox1) {
            const int p = b.spinners.UpDown4.position;
            // Residues are below a base of at most 97, so two digits suffice. The digit test runs
            // before std::stoi, which would throw on an empty text or one with no number.
            const bool digits = !t.empty() && t.size() <= 2 && t.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(t) >= p) Require(false, who + (" wrote [" + t + "], not a residue"));
            return;
        }
        // The parentheses make the first sum a std::string; without them, two character pointers
        // would be added, which does not compile.
        if (!ReadBack(t, Sep)) Require(false, who + (" wrote [" + t + "], not a number"));
        const bool exponent = t.find('E') != std::string::npos;
        if (t.size() > (exponent ? 21u : 23u)) Require(false, who + (" wrote [" + t + "], longer than the grid shows"));
    }

    void BlockIsNumbers(const driver::State& s, const driver::State& b) const {
        // The block's size is that of the new state, while the mode and base are those in force
        // when the action began.
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c)
                NumberText(Cell(s, r, c), b, "the result");
    }

    // The block shows the matrix m: each text reads back to its value within
    // the shown decimals (real mode) or is a residue (residue mode).
    void BlockShows(const driver::State& s, const driver::Matrix& m, const driver::State& b, const char* who) const {
        const bool residue = b.checked.CheckBox1;
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c) {
                const std::string& t = Cell(s, r, c);
                // This comes first because it throws unless the text is a number, which lets
                // ReadBack below be dereferenced without a test. In residue mode the form of the
                // text is all that is checked.
                NumberText(t, b, who);
                if (residue) continue;
                const double x = Element(m, r, c);
                const double y = *ReadBack(t, Sep);
                // The fixed part allows for rounding to three decimals: 2.0004 may be shown as 2,
                // but 2.001 may not. The relative part takes over for large values; at 1e15 it
                // allows a difference of about 10.
                if (std::fabs(y - x) > 0.0005 + std::fabs(x) * 1e-14)
                    Require(false, who + (" shows [" + t + "] for " + std::to_string(x)));
            }
    }

    // The block gives back the texts that m was read from: each reads to its
    // value exactly, whatever the mode is now.
    void TextsReadAs(const driver::State& s, const driver::Matrix& m, const char* who) const {
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c) {
                const std::string& t = Cell(s, r, c);
                const auto y = ReadBack(t, Sep);
                // No tolerance here, and the sign of zero counts: a text that reads as 0 does not
                // match a stored -0.0. The test of y must stay first, as an unreadable text has no
                // value to compare.
                if (!y || !SameNumber(*y, Element(m, r, c)))
                    Require(false, who + (" shows [" + t + "] for " + std::to_string(Element(m, r, c))));
            }
    }

    char Sep;
};

} // namespace soak
