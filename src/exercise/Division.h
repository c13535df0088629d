#pragma once

#include "exercise/Random.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Long division written «уголком»: the levels and their draws, the working as it is written under the
// dividend at school, the child's writing on the board, its check and the help line. Plain C++.
namespace stolbik {

// One level of the division screen. A task is divisor × quotient + remainder = dividend.
struct DivisionLevel {
    std::uint8_t level;
    int dividendDigitsMin, dividendDigitsMax;
    std::int32_t divisorMin, divisorMax;
    std::int32_t quotientMin; // never a quotient of 1: there would be nothing to divide
    bool remainder;           // every task has one (1 .. divisor - 1), else none has
    int zeroInsideOneIn; // 0, or one task in this many gets a three-digit quotient with a 0 in the middle
};

std::span<const DivisionLevel> divisionDraws();
const DivisionLevel* divisionLevel(std::uint8_t level); // null for a level the screen does not have

struct DivisionTask {
    std::int32_t dividend = 0;
    std::int32_t divisor = 0;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
    bool onBoard() const { return divisor > 0; }
};

// A task of the level; no task (divisor 0) for a level without a row.
DivisionTask drawDivision(std::uint8_t level, RandomSource& random);

int digitCount(std::int32_t value); // 1 for 0
// Whether a digit other than the first and the last is 0 (102, 1050; not 120 or 10).
bool zeroInside(std::int32_t value);

// One line of the working under the dividend: a number written right-aligned so that its last digit
// stands under the dividend digit `lastDigit` (0 is the dividend's leading digit).
struct WorkingRow {
    enum class Kind : std::uint8_t {
        Product,  // quotient digit × divisor, subtracted: a minus before it and a line under it
        Remainder // what the subtraction leaves, with the next digits brought down; the last one is the
                  // remainder
    };
    Kind kind;
    std::int32_t value;
    int lastDigit;
    int digits() const { return digitCount(value); }
    int firstDigit() const { return lastDigit - digits() + 1; }
};

// The working as it is written at Russian schools: the first incomplete dividend is the shortest head of
// the dividend not smaller than the divisor; for each quotient digit its product and then the difference
// with the next digit brought down. A quotient digit 0 writes no product: the next digit is brought down
// into the same line. The last line is the remainder (0 for an exact division).
std::vector<WorkingRow> workingRows(const DivisionTask& task);

// The cells of the division board that the child writes in: the quotient (one cell per digit, as the
// quotient's digits are counted before dividing), the remainder cells («ост.», only where the level has
// remainders, as many as the divisor has digits), and the working lines, one cell per digit.
// Every cell is empty or holds one digit.
inline constexpr int quotientRow = 0;
inline constexpr int remainderRow = 1;
constexpr int workingRow(int n) {
    return 2 + n;
}

struct DivisionCell {
    int row = quotientRow;
    int cell = 0;
    bool operator==(const DivisionCell&) const = default;
};

struct DivisionEntry {
    std::vector<std::vector<std::string>> rows; // by row number as above
    std::vector<int> rowFirstColumn; // the dividend column of each working row's first cell; -1 otherwise
    std::optional<DivisionCell> picked;

    // Empty cells for the task: the quotient, the remainder when `withRemainder`, and the working.
    static DivisionEntry forTask(const DivisionTask& task, bool withRemainder);
    int rowCount() const { return int(rows.size()); }
    int workingRowCount() const { return rowCount() - 2; }
    bool exists(DivisionCell c) const;
    const std::string& text(DivisionCell c) const;
};

enum class Move : std::uint8_t { Left, Right, Up, Down };

// Picks a cell by pointer; false when there is no such cell.
bool pickCell(DivisionEntry& entry, DivisionCell cell);
// Moves the pick by an arrow key. With nothing picked any arrow picks the quotient's first cell. Left and
// Right go along a line (from the quotient's last cell on to the remainder); Up and Down go between the
// quotient and the working lines, onto the cell where that line is written next: its first empty cell
// from the left, or its last cell when it is full.
void moveCell(DivisionEntry& entry, Move move);
// The cell that moveCell would pick, without moving; none when the move leads to no cell.
std::optional<DivisionCell> movedCell(const DivisionEntry& entry, Move move);
// Writes a digit into the picked cell and moves on to the next cell of its line; false when no cell is
// picked (nothing is written).
bool typeDivisionDigit(DivisionEntry& entry, int digit);
// Empties the picked cell; on an empty cell it steps back one cell of the line and empties that one.
void eraseDivisionCell(DivisionEntry& entry);

// The answer as written, for the journal: the quotient's cells ("2_4", a gap as "_"), and where the level
// has remainders "ост." and the remainder joined without spaces: "23ост.5", "23ост._" (none written).
std::string writtenAnswer(const DivisionEntry& entry);

struct DivisionVerdict {
    bool right = false;
    std::optional<int> wrongLine; // the first working line missing or wrong, to mark
};
// Judges the work as a teacher does: the quotient with every digit in its cell, the remainder without a
// leading zero, and every line of the working written and right. A right quotient on wrong or missing
// working is not right.
DivisionVerdict checkDivision(const DivisionTask& task, const DivisionEntry& entry);

// "96 : 4 = 24", "97 : 4 = 24 (ост. 1)".
std::string divisionHelpLine(const DivisionTask& task);
// What the answer was for the journal: "24", "24 ост. 1".
std::string divisionAnswerText(std::int32_t quotient, std::int32_t remainder);

} // namespace stolbik
