/*
 * Checks the rules for typing an answer into the result row: which cell a key fills, how the carry
 * or borrow mark and its two flags move, what may be erased, how the row is read back and how
 * points are added. No screen is involved: Board joins an exercise state to a screen's controls,
 * and its helpers call the entry functions directly. A digit goes to the column picked last, so
 * the order of picks and keys matters. Most tests run a table of cases and compare the controls
 * with the state after the step.
 */
#include "exercise/Entry.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace stolbik;
using layout::resultCell;

namespace {

// A task on a fresh board with the operand digits given (E, D, S) and every result cell empty.
// The screen's own controls, bound as the screen binds them.
struct Board {
    Operation op;
    // Declared ahead of cells, which is built on it: members are initialised in declaration order.
    ControlSet controls;
    ColumnBoard cells;
    ExerciseState state;
    // Goes up when typeDigit returns false; a refused key that returns true is not counted.
    int wrongKeys = 0; // keys the screen answers with the wrong sound

    Board(Operation op, Digits upper, Digits lower)
        : op(op), controls(op == Operation::Addition ? layout::sum() : layout::vych()),
          cells(controls, op == Operation::Addition ? layout::sumPlaces : layout::vychPlaces) {
        state.firstDigit = upper;
        state.secondDigit = lower;
        // Empties the entry but leaves the operand digits just set, which the mark is worked out
        // from.
        clearEntry(state, cells);
    }
    // Presses a key without picking a column first, so it also reaches the case where none is
    // active.
    void key(int key) {
        if (!typeDigit(op, state, cells, key)) ++wrongKeys;
    }
    void type(Column c, int k) {
        selectColumn(state, cells, c);
        key(k);
    }
    void erase(Column c) {
        selectColumn(state, cells, c);
        eraseColumn(state, cells);
    }
    // The column that the carry or borrow mark stands over, read back from where the mark is drawn.
    std::optional<Column> markOver() const {
        // Tested before the position, because a hidden mark must read as none wherever its
        // rectangle lies.
        if (!controls.visible("LUm")) return std::nullopt;
        for (Column c : allColumns)
            if (controls.at(resultCell(c)).rect.left == controls.at("LUm").rect.left) return c;
        // Without this failure a misplaced mark would look like a hidden one and pass the cases
        // that expect none.
        ADD_FAILURE() << "the mark stands over no column";
        return std::nullopt;
    }
};

// One key and what must hold right after it. In 65 + 72 the tens give 13, so the mark stands over
// the hundreds with flagS 1 and flagD 0.
struct Keystroke {
    Column column;
    int key;
    std::optional<Column> markOver; // none: the mark is hidden
    std::uint8_t flagD, flagS;
};

struct MarkCase {
    const char* name;
    Operation op;
    Digits upper, lower; // E, D, S
    std::vector<Keystroke> keys;
};

} // namespace

TEST(AnswerEntry, CarryAndBorrowMarksFollowTheTaskDigitsAndTheFlags) {
    using O = Operation;
    using C = Column;
    // A flag lasts until its column is typed, while the mark may stay. In 47 + 38 the units give
    // 15 and set flagD; the tens, 4 + 3 + 1 = 8, clear it but leave the mark where it was. In 888
    // + 888 the hundreds give 17, which moves the mark over the thousands with both flags 0. In 52
    // - 47 the borrow leaves 5 - 1 = 4 against 4, so nothing more is borrowed.
    const MarkCase cases[] = {
        {"47 + 38",
         O::Addition,
         {7, 4, 0},
         {8, 3, 0},
         {{C::E, 5, C::D, 1, 0}, {C::D, 8, C::D, 0, 0}, {C::D, 2, C::D, 0, 0}}},
        {"65 + 72",
         O::Addition,
         {5, 6, 0},
         {2, 7, 0},
         {{C::E, 7, {}, 0, 0}, {C::D, 3, C::S, 0, 1}, {C::S, 1, {}, 0, 0}}},
        {"888 + 888",
         O::Addition,
         {8, 8, 8},
         {8, 8, 8},
         {{C::E, 6, C::D, 1, 0}, {C::D, 7, C::S, 0, 1}, {C::S, 7, C::T, 0, 0}}},
        {"52 - 17", O::Subtraction, {2, 5, 0}, {7, 1, 0}, {{C::E, 5, C::D, 1, 0}, {C::D, 3, C::D, 0, 0}}},
        {"403 - 158",
         O::Subtraction,
         {3, 0, 4},
         {8, 5, 1},
         {{C::E, 5, C::D, 1, 0}, {C::D, 4, C::S, 0, 1}, {C::S, 2, {}, 0, 0}}},
        {"105 - 7 borrows twice",
         O::Subtraction,
         {5, 0, 1},
         {7, 0, 0},
         {{C::E, 8, C::D, 1, 0}, {C::D, 9, C::S, 0, 1}, {C::S, 0, C::S, 0, 1}, {C::S, 1, {}, 0, 0}}},
        {"45 + 54: a column of exactly nine carries nothing",
         O::Addition,
         {5, 4, 0},
         {4, 5, 0},
         {{C::E, 9, {}, 0, 0}, {C::D, 9, {}, 0, 0}}},
        {"59 + 39: nine with the carry carries nothing on",
         O::Addition,
         {9, 5, 0},
         {9, 3, 0},
         {{C::E, 8, C::D, 1, 0}, {C::D, 9, C::D, 0, 0}}},
        {"52 - 47: what the borrow leaves equals the lower digit",
         O::Subtraction,
         {2, 5, 0},
         {7, 4, 0},
         {{C::E, 5, C::D, 1, 0}, {C::D, 0, C::D, 0, 0}}},
        {"the key does not matter, only the digits",
         O::Addition,
         {9, 0, 0},
         {1, 0, 0},
         {{C::E, 0, C::D, 1, 0}, {C::T, 7, C::D, 1, 0}, {C::DT, 3, C::D, 1, 0}}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, but one board for all its keys, since each key starts from
        // the flags the previous one left.
        Board b(c.op, c.upper, c.lower);
        for (const Keystroke& k : c.keys) {
            SCOPED_TRACE(::testing::Message() << "key " << k.key << " in " << code(k.column));
            b.type(k.column, k.key);
            EXPECT_EQ(b.markOver(), k.markOver);
            EXPECT_EQ(b.state.flagD, k.flagD);
            EXPECT_EQ(b.state.flagS, k.flagS);
        }
        // Covers the 0 refused in the hundreds of 105 - 7 as well: it changes nothing, yet is not
        // a wrong key.
        EXPECT_EQ(b.wrongKeys, 0);
    }
}

TEST(AnswerEntry, KeysWriteTheirDigitIntoTheActiveColumnOnly) {
    // "105 - 7 borrows twice" above: the 0 on an empty subtraction hundreds cell changed nothing; here it
    // is checked cell by cell, against the addition screen where 0 is written everywhere.
    for (Operation op : {Operation::Addition, Operation::Subtraction}) {
        for (Column c : allColumns) {
            Board b(op, {3, 3, 3}, {1, 1, 1});
            b.type(c, 0);
            // Subtraction takes no 0 into an empty hundreds cell, where it would be a leading
            // zero.
            const bool refused = op == Operation::Subtraction && c == Column::S;
            for (Column other : allColumns) {
                const bool written = other == c && !refused;
                EXPECT_EQ(b.controls.text(resultCell(other)), written ? "0" : "") << code(c);
                // The entry records that a cell is filled, not its digit, so a typed 0 gives 1 and
                // differs from an empty cell.
                EXPECT_EQ(b.state.columnEntry[index(other)], written ? 1 : 0) << code(c);
            }
        }
    }
    Board b(Operation::Subtraction, {3, 3, 3}, {1, 1, 1});
    b.type(Column::S, 3);
    b.type(Column::S, 0);
    EXPECT_EQ(b.controls.text("LSuS"), "0") << "a 0 replaces a hundreds digit";
}

TEST(AnswerEntry, MarkerMovesUnderThePickedColumn) {
    for (Operation op : {Operation::Addition, Operation::Subtraction}) {
        const layout::ColumnPlaces& places =
            op == Operation::Addition ? layout::sumPlaces : layout::vychPlaces;
        for (Column c : allColumns) {
            Board b(op, {}, {});
            b.type(c, 1);
            EXPECT_EQ(b.controls.at("ImT").rect.left, places.markerLeft.at(c)) << code(c);
            EXPECT_TRUE(b.controls.visible("ImT"));
        }
    }
}

TEST(AnswerEntry, KeyWithoutAPickedColumnIsWrongOnlyWhileTheMarkerIsHidden) {
    Board b(Operation::Addition, {7, 4, 0}, {8, 3, 0});
    b.key(5);
    EXPECT_EQ(b.controls.text("LSuE"), "");
    EXPECT_EQ(b.wrongKeys, 1);

    // The marker still shows from a pick before the task began: the key does nothing at all.
    selectColumn(b.state, b.cells, Column::D);
    // Drops the active column but leaves the marker visible, which gives the second situation: no
    // column, no wrong sound.
    clearEntry(b.state, b.cells);
    b.key(5);
    EXPECT_EQ(b.wrongKeys, 1);
    EXPECT_EQ(b.controls.text("LSuD"), "");
}

TEST(AnswerEntry, DigitsAreErasedFromTheLeftAndTheUnitsNever) {
    Board b(Operation::Addition, {}, {});
    b.type(Column::E, 1);
    b.type(Column::D, 2);
    b.type(Column::S, 0); // a typed 0 blocks the tens like any digit
    b.type(Column::T, 4);
    b.type(Column::DT, 6);

    // A column can be erased once all columns to its left are empty. The tens are refused twice,
    // the second time because of the 0 in the hundreds, and go only after that 0 is gone.
    const struct {
        Column column;
        bool erased;
    } steps[] = {{Column::D, false}, {Column::T, false}, {Column::DT, true},
                 {Column::S, false}, {Column::T, true},  {Column::D, false},
                 {Column::S, true},  {Column::D, true},  {Column::E, false}};
    for (const auto& s : steps) {
        const std::string before = b.controls.text(resultCell(s.column));
        b.erase(s.column);
        EXPECT_EQ(b.controls.text(resultCell(s.column)), s.erased ? "" : before) << code(s.column);
        EXPECT_EQ(b.state.columnEntry[index(s.column)], s.erased ? 0 : 1) << code(s.column);
    }
    // Empty cells to the right do not matter: the leftmost cell can be filled and erased with only
    // the units present.
    b.type(Column::DT, 9);
    b.erase(Column::DT);
    EXPECT_EQ(b.controls.text("LSuDT"), "");
    EXPECT_EQ(b.wrongKeys, 0);
}

TEST(AnswerEntry, ClearEntryEmptiesTheCellsAndForgetsTheColumnButKeepsFlagsAndMarks) {
    Board b(Operation::Subtraction, {2, 5, 0}, {7, 1, 0});
    b.type(Column::E, 5);
    // Set by hand, so the 0 expected below has to come from clearEntry.
    b.state.enteredResult = 35;
    clearEntry(b.state, b.cells);
    // 2 - 7 borrowed, and that flag outlives the clearing, so clearEntry alone does not reset a
    // board for a new task.
    EXPECT_EQ(b.state.flagD, 1);
    EXPECT_TRUE(b.controls.visible("LUm"));
    EXPECT_TRUE(b.controls.visible("ImT"));
    EXPECT_FALSE(b.state.activeColumn.has_value());
    EXPECT_EQ(b.state.enteredResult, 0);
    EXPECT_EQ(b.state.columnEntry, (std::array<std::uint8_t, 5>{}));
    for (const char* cell : {"LSuDT", "LSuT", "LSuS", "LSuD", "LSuE", "LS1T", "LS1S", "LS1D", "LS1E", "LS2T",
                             "LS2S", "LS2D", "LS2E"})
        EXPECT_EQ(b.controls.text(cell), "") << cell;
}

// The value counts an empty cell as 0 and leaves out the ten thousands, so "99..." reads 9000. The
// written form starts at the leftmost filled cell, that column included, and shows each later gap
// as "_", giving "99___"; an empty row is a single "_".
TEST(AnswerCheck, ResultRowReadsTheTypedDigitsAndSkipsEmptyCellsAndTheTenThousands) {
    const struct {
        const char* cells; // DT, T, S, D, E; "." an empty cell
        std::int32_t value;
        const char* written;
    } cases[] = {
        {"...85", 85, "85"},    {"..8.5", 805, "8_5"},   {"...07", 7, "07"}, {"..085", 85, "085"},
        {"3..85", 85, "3__85"}, {".1776", 1776, "1776"}, {".....", 0, "_"},  {"99...", 9000, "99___"},
    };
    // Typed through the keys on a board of the screen's controls: the digits are judged as typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        // Addition, because subtraction would refuse the 0 that "..085" puts into an empty
        // hundreds cell.
        Board b(Operation::Addition, {}, {});
        for (Column col : allColumns)
            if (const char d = c.cells[4 - index(col)]; d != '.') b.type(col, d - '0');
        EXPECT_EQ(readResultRow(b.state), c.value);
        EXPECT_EQ(writtenResultRow(b.state), c.written);
    }
}

TEST(AnswerCheck, TheAnswerIsWhatTheChildTypedWhateverTheCellsShow) {
    Board b(Operation::Addition, {7, 4, 0}, {8, 3, 0});
    b.type(Column::E, 5);
    b.type(Column::D, 8);
    // Something else writes into the result cells: the answer is still the one typed.
    b.controls.setText("LSuE", "9");
    // Read from the cells, the row would now be 189 instead of 85.
    b.controls.setText("LSuS", "1");
    EXPECT_EQ(readResultRow(b.state), 85);
    EXPECT_EQ(writtenResultRow(b.state), "85");
}

// The two leading blanks belong to the expected text, and an operand of 0 is still printed.
TEST(AnswerCheck, HelpLineShowsTheWholeEquation) {
    EXPECT_EQ(helpLine(Operation::Addition, 47, 38, 85), "  47 + 38 = 85");
    EXPECT_EQ(helpLine(Operation::Subtraction, 52, 17, 35), "  52 - 17 = 35");
    EXPECT_EQ(helpLine(Operation::Subtraction, 100, 0, 100), "  100 - 0 = 100");
}

// 2147483642 + 5 reaches the 32-bit maximum exactly, while 2147483646 + 5 would pass it and is
// held there. A negative score is not raised to zero: -7 + 5 gives -2.
TEST(Score, GrowsByTheLevelAndStopsAtTheTopInsteadOfWrapping) {
    const struct {
        std::int32_t score;
        int points;
        std::int32_t after;
    } cases[] = {{0, 1, 1},
                 {-7, 5, -2},
                 {2147483646, 1, 2147483647},
                 {2147483646, 5, 2147483647},
                 {2147483647, 1, 2147483647},
                 {2147483642, 5, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(addPoints(c.score, c.points), c.after) << c.score << " + " << c.points;
}
