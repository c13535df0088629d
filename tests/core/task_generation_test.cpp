/*
 * Checks the task generator against the addition and subtraction levels: which numbers it draws,
 * how often carries and borrows occur, and how the operand cells look afterwards. The first two
 * tests go through forEveryTask, which exhausts the draws of a level and hands each task to a
 * callback, so counts and ranges are exact, not sampled. The cell test instead scripts the draws
 * and runs two levels in turn on one board, so that leftovers of the first would show. Levels are
 * looked up by number through levelOf, which throws where a list has no such level.
 */
#include "Recorders.h"
#include "exercise/Tasks.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

using namespace stolbik;
using layout::lowerCell;
using layout::upperCell;
using stolbik::testing::EveryDraw;

namespace {

const ColumnLevel& levelOf(Operation op, std::uint8_t level) {
    // Both lists become spans of the same type, since a conditional needs one common type for its
    // two branches.
    const ColumnLevel* l =
        findLevel(op == Operation::Addition ? std::span<const ColumnLevel>(additionLevels)
                                            : std::span<const ColumnLevel>(subtractionLevels),
                  level);
    if (l == nullptr) throw std::out_of_range("no such level");
    return *l;
}

struct Generated {
    ExerciseState state;
    // Points at the board local to forEveryTask, so it is valid only while the callback runs.
    const ControlSet* cells;
};

// Puts a task of the level on a fresh board for every possible sequence of draws.
void forEveryTask(Operation op, std::uint8_t level, const std::function<void(const Generated&)>& check) {
    ControlSet board = op == Operation::Addition ? layout::sum() : layout::vych();
    ColumnBoard cells(board, op == Operation::Addition ? layout::sumPlaces : layout::vychPlaces);
    EveryDraw random;
    // The body runs before the first advance, so the initial sequence of draws is checked too;
    // state is new in each round, while the board is shared by all rounds.
    do {
        ExerciseState state;
        state.level = level; // every operand cell is written or emptied by the task itself
        generateTask(op, levelOf(op, level).tasks, state, cells, random);
        check({state, &board});
    } while (random.advance());
}

struct Range {
    // Starts inverted, so the first value added becomes both ends; a range that got no value keeps
    // lo above hi and fails the comparison.
    int lo = INT_MAX, hi = INT_MIN;
    void add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

struct LevelCase {
    const char* name;
    Operation op;
    std::uint8_t level;
    int tasks;
    Range first, second, result;
    const char* counted; // what `count` counts
    std::function<bool(const ExerciseState&)> predicate;
    // Exact number of tasks that satisfy the predicate; a negative value means it is not compared.
    int count;
};

bool unitsCarry(const ExerciseState& s) {
    return s.firstDigit[0] + s.secondDigit[0] > 9;
}
bool unitsBorrow(const ExerciseState& s) {
    // Also used as a number: subtracted from the tens digit, it takes off the 1 that was borrowed.
    return s.firstDigit[0] < s.secondDigit[0];
}

} // namespace

TEST(TaskGeneration, EveryLevelDrawsItsRangesWithTheirFrequencies) {
    using O = Operation;
    // Task counts are products of the choices per digit: 9 for a digit 0 to 8, 8 for 1 to 8, 81
    // for a free pair of lower digits. Units 1 to 8 carry in 1 + 2 + ... + 7 = 28 pairs; with 0 to
    // 8 it is still 28, times 64 pairs of tens. In subtraction 5 the difference is below 100 when
    // the upper two lower digits form the smaller number: 81 * 80 / 2 = 40 * 81 pairs, for each of
    // 8 hundreds.
    const LevelCase cases[] = {
        {"addition 1", O::Addition, 1, 64, {1, 8}, {1, 8}, {2, 16}, "carry into the tens", unitsCarry, 28},
        {"addition 2",
         O::Addition,
         2,
         9 * 8 * 9 * 8,
         {10, 88},
         {10, 88},
         {20, 176},
         "units carry",
         unitsCarry,
         28 * 64},
        {"addition 5",
         O::Addition,
         5,
         81 * 8 * 81 * 8,
         {100, 888},
         {100, 888},
         {200, 1776},
         "sum of 1000 or more",
         [](const ExerciseState& s) { return s.expectedResult >= 1000; },
         -1},
        {"subtraction 1",
         O::Subtraction,
         1,
         72,
         {10, 18},
         {1, 8},
         {2, 17},
         "borrow from the tens",
         unitsBorrow,
         36},
        {"subtraction 1 again",
         O::Subtraction,
         1,
         72,
         {10, 18},
         {1, 8},
         {2, 17},
         "a borrow exactly when the difference is below 10",
         [](const ExerciseState& s) { return unitsBorrow(s) == (s.expectedResult < 10); },
         72},
        {"subtraction 2",
         O::Subtraction,
         2,
         9 * 5 * 9 * 3,
         {40, 88},
         {10, 38},
         {2, 78},
         "borrow from the hundreds",
         [](const ExerciseState& s) { return s.firstDigit[1] - unitsBorrow(s) < s.secondDigit[1]; },
         0},
        {"subtraction 3",
         O::Subtraction,
         3,
         81 * 5 * 81,
         {400, 888},
         {100, 188},
         {212, 788},
         "lower hundreds other than 1",
         [](const ExerciseState& s) { return s.secondDigit[2] != 1; },
         0},
        {"subtraction 4",
         O::Subtraction,
         4,
         81 * 4 * 81 * 3,
         {500, 888},
         {100, 388},
         {112, 788},
         "difference below 100",
         [](const ExerciseState& s) { return s.expectedResult < 100; },
         0},
        {"subtraction 5",
         O::Subtraction,
         5,
         81 * 8 * 81,
         {100, 888},
         {0, 788},
         {12, 188},
         "difference below 100",
         [](const ExerciseState& s) { return s.expectedResult < 100; },
         40 * 8 * 81},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        int tasks = 0, counted = 0, thousands = 0;
        Range first, second, result;
        bool nine = false, invariant = true;
        // Results are gathered here and compared after the run, so a broken rule is reported once
        // per level and not for up to 419904 tasks.
        forEveryTask(c.op, c.level, [&](const Generated& g) {
            const ExerciseState& s = g.state;
            ++tasks;
            counted += c.predicate(s);
            first.add(s.firstNumber);
            second.add(s.secondNumber);
            result.add(s.expectedResult);
            for (int i = 0; i < 3; ++i)
                nine |= s.firstDigit[i] == 9 || s.secondDigit[i] == 9;
            // Digits are stored units first: index 0 is the units, 2 the hundreds. The numbers
            // must agree with them also where a level leaves the higher digits at 0.
            invariant &= s.firstNumber == 100 * s.firstDigit[2] + 10 * s.firstDigit[1] + s.firstDigit[0];
            invariant &= s.secondNumber == 100 * s.secondDigit[2] + 10 * s.secondDigit[1] + s.secondDigit[0];
            invariant &= s.expectedResult == (c.op == O::Addition ? s.firstNumber + s.secondNumber
                                                                  : s.firstNumber - s.secondNumber);
            invariant &= s.expectedResult > 0;
            thousands += s.expectedResult >= 1000;
        });
        EXPECT_EQ(tasks, c.tasks);
        EXPECT_EQ(first.lo, c.first.lo);
        EXPECT_EQ(first.hi, c.first.hi);
        EXPECT_EQ(second.lo, c.second.lo);
        EXPECT_EQ(second.hi, c.second.hi);
        EXPECT_EQ(result.lo, c.result.lo);
        EXPECT_EQ(result.hi, c.result.hi);
        EXPECT_FALSE(nine) << "no operand digit is ever 9";
        EXPECT_TRUE(invariant);
        if (c.count >= 0) {
            EXPECT_EQ(counted, c.count) << c.counted;
        }
        // Addition 5 has no exact count above, so here it must at least reach 1000 once; its
        // largest sum is 888 + 888 = 1776.
        if (c.op == O::Subtraction || c.level != 5) {
            EXPECT_EQ(thousands, 0) << "only level-5 additions need the thousands column";
        } else {
            EXPECT_GT(thousands, 0);
        }
    }
}

TEST(TaskGeneration, SubtractionLevelFiveTiesTheLowerHundredsToTheUpperOnes) {
    bool sawZeroSubtrahend = false;
    forEveryTask(Operation::Subtraction, 5, [&](const Generated& g) {
        // With the hundreds one apart, the difference stays between 100 - 88 = 12 and 188 - 0 =
        // 188.
        EXPECT_EQ(g.state.secondDigit[2] + 1, g.state.firstDigit[2]);
        EXPECT_EQ(g.cells->text("LS2S"), std::to_string(g.state.secondDigit[2])); // "0" is written too
        sawZeroSubtrahend |= g.state.secondNumber == 0;
    });
    EXPECT_TRUE(sawZeroSubtrahend) << "100 - 0 can occur";
}

TEST(TaskGeneration, TheLevelListsHoldTheirScreensLevelsOnly) {
    // Covers both sides of the lists: 0 below the first level, 6 past the subtractions, and 3, a
    // gap between additions 2 and 5.
    for (auto [op, level] : {std::pair{Operation::Addition, 0},
                             {Operation::Addition, 3},
                             {Operation::Subtraction, 6},
                             {Operation::Subtraction, 0}})
        EXPECT_THROW(levelOf(op, std::uint8_t(level)), std::out_of_range) << int(level);
}

namespace {

// Looks of the operand cells E, D, S, T of the upper and the lower row: '#' a digit (`fixed` when the
// digit is always the same), '_' shown empty, 'x' hidden.
struct CellCase {
    Operation op;
    std::uint8_t level;
    // One character per column, units first, so position i matches cols[i] and, for the first
    // three, digit i.
    const char* upper;
    const char* lower;
    const char* upperFixedD; // the text of LS1D when it is fixed, else nullptr
    // The same for LS2S, the lower hundreds.
    const char* lowerFixedS;
};

} // namespace

TEST(TaskGeneration, OperandCellsShownEmptyAndHiddenPerLevelAlsoAfterAHigherLevel) {
    using O = Operation;
    const CellCase cases[] = {
        {O::Addition, 1, "#_xx", "#_xx", nullptr, nullptr},
        {O::Addition, 2, "##_x", "##_x", nullptr, nullptr},
        {O::Addition, 5, "###_", "###_", nullptr, nullptr},
        {O::Subtraction, 1, "##xx", "#_xx", "1", nullptr},
        {O::Subtraction, 2, "##_x", "##_x", nullptr, nullptr},
        {O::Subtraction, 3, "###_", "###_", nullptr, "1"},
        {O::Subtraction, 4, "###_", "###_", nullptr, nullptr},
        {O::Subtraction, 5, "###_", "###_", nullptr, nullptr},
    };
    const std::array<Column, 4> cols{Column::E, Column::D, Column::S, Column::T};
    for (const CellCase& c : cases) {
        // These three levels exist in both lists. Where before equals the tested level, the case
        // covers the same level twice running.
        for (std::uint8_t before : {1, 2, 5}) {
            SCOPED_TRACE(::testing::Message() << "level " << int(c.level) << " after " << int(before)
                                              << (c.op == O::Addition ? " addition" : " subtraction"));
            ControlSet board = c.op == O::Addition ? layout::sum() : layout::vych();
            ColumnBoard cells(board, c.op == O::Addition ? layout::sumPlaces : layout::vychPlaces);
            stolbik::testing::ScriptedRandom random;
            random.script.assign(12, 2); // every draw 2: no digit of a used column is 0
            ExerciseState state;
            // Board, cells and state are kept across the two rounds on purpose: a digit or a
            // hidden cell left by the first level must not survive into the second.
            for (std::uint8_t level : {before, c.level}) {
                state.level = level;
                state.firstNumber = state.secondNumber = state.expectedResult = 0;
                // Clears before generating, as the new task then writes its own cells; the other
                // way round the clearing would come after the task.
                clearEntry(state, cells);
                generateTask(c.op, levelOf(c.op, level).tasks, state, cells, random);
            }
            for (int i = 0; i < 4; ++i) {
                // Pairs each row's pattern with its cell name and its digits, so both rows pass
                // through the same checks.
                for (auto [looks, cell, digits] :
                     {std::tuple{c.upper, upperCell(cols[i]), &state.firstDigit},
                      std::tuple{c.lower, lowerCell(cols[i]), &state.secondDigit}}) {
                    SCOPED_TRACE(cell);
                    const char look = looks[i];
                    EXPECT_EQ(board.visible(cell), look != 'x');
                    if (look == '_') {
                        EXPECT_EQ(board.text(cell), "");
                    } else if (look == '#') {
                        // Safe to index with i, as no pattern has a digit in the fourth column.
                        EXPECT_EQ(board.text(cell), std::to_string((*digits)[i]));
                    } else if (i < 3) {
                        // The thousands column is left out, because operands have digits for three
                        // columns only.
                        EXPECT_EQ((*digits)[i], 0) << "digits of unused columns are 0";
                    }
                }
            }
            // Stricter than '#', which only compares the cell with the state: here the text itself
            // is given, such as the tens "1" of 10 to 18.
            if (c.upperFixedD) {
                EXPECT_EQ(board.text("LS1D"), c.upperFixedD);
            }
            if (c.lowerFixedS) {
                EXPECT_EQ(board.text("LS2S"), c.lowerFixedS);
            }
        }
    }
}
