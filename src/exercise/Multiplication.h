#pragma once

#include "exercise/ExerciseState.h"
#include "exercise/Random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Multiplication in columns, as written at school: the multiplicand over the multiplier, and under the
// line either one result row (a one-digit multiplier) or two partial products, the second shifted one
// column to the left, and their sum.
namespace stolbik {

// How one digit of a level's numbers is drawn: base + Random(count).
struct DrawnDigit {
    std::uint8_t base = 0;
    std::uint8_t count = 0; // 0: the number has no digit here
};

// One level. Numbers are drawn digit by digit, multiplicand first, each from the hundreds down.
struct MultiplicationLevel {
    std::uint8_t level;
    DrawnDigit firstS, firstD, firstE; // the multiplicand
    DrawnDigit secondD, secondE;       // the multiplier
    // The multiplicand gets a 0 in its tens or in its units (405, 320): one more draw picks which, and
    // the digit drawn for that place is replaced.
    bool zeroInside = false;
};

// The ranges of the factors, level by level (screens/Levels.cpp has the buttons and coins of each).
std::span<const MultiplicationLevel> multiplicationRanges();

// The rows under the line. With a one-digit multiplier only First is used, and it is the result row.
enum class ProductRow : std::uint8_t { First, Second, Sum };
inline constexpr std::array<ProductRow, 3> allProductRows{ProductRow::First, ProductRow::Second,
                                                          ProductRow::Sum};

struct MultiplicationTask {
    std::int32_t first = 0;  // the multiplicand, up to three digits
    std::int32_t second = 0; // the multiplier, one or two digits; 0: no task

    bool twoDigitMultiplier() const { return second >= 10; }
    std::int32_t product() const { return first * second; }
    // A multiplicand ending in zeros times a two-digit multiplier is written the school way: the zeros
    // stand to the right of the multiplier, the rows multiply the number without them, and the sum gets
    // the zeros appended (720 x 78: 72 x 8 = 576, 72 x 7 = 504, 5616 and the 0).
    int zeros() const;
    // The multiplicand the partial rows multiply: without its zeros.
    std::int32_t rowMultiplicand() const;
    // The row that holds the answer: First for a one-digit multiplier, Sum otherwise.
    ProductRow answerRow() const { return twoDigitMultiplier() ? ProductRow::Sum : ProductRow::First; }
    bool usesRow(ProductRow row) const { return row == ProductRow::First || twoDigitMultiplier(); }
    // The number a row holds when it is right, as written: First the multiplicand times the multiplier's
    // units (or the product), Second times its tens (written one column further left), Sum the product.
    std::int32_t rowValue(ProductRow row) const;
    // The digit of the multiplier that a partial row multiplies by.
    int rowMultiplier(ProductRow row) const;
    // The column of a row's last digit: the partial rows move left past the multiplicand's zeros, the
    // second one column more.
    Column lowest(ProductRow row) const;
    // Whether the row has a cell to write in that column for this task.
    bool hasCell(ProductRow row, Column column) const;
    // The carry that goes into the next column once the row's cell in `column` is written: the tens of
    // that column's digit product (or sum) with the carry that came in. It can be more than 1.
    int carryOut(ProductRow row, Column column) const;
    // Where that carry is written: over the multiplicand for the partial rows (the column of the digit it
    // is added to), over the partial rows for the sum.
    Column carryColumn(ProductRow row, Column column) const;
};

// The draw for a level; a level without a row gives no task (second 0).
MultiplicationTask drawMultiplication(std::uint8_t level, RandomSource& random);

// The cells a row has on the board: First E..T (999 x 9 = 8991), Second D..DT (shifted one column),
// Sum E..DT (999 x 99 = 98901). A task may use fewer of them (MultiplicationTask::hasCell).
bool rowHasCell(ProductRow row, Column column);

// The digit cells and marks of the multiplication screen as the exercise draws them. The screen binds
// it to its controls; the exercise never learns a control's name or where it sits. It is drawn on, never
// read: what the child typed is held in ProductEntry, and a key draws only what it changes.
class ProductBoard {
  public:
    virtual ~ProductBoard() = default;

    virtual void setOperand(bool multiplier, Column column, std::string text) = 0;
    virtual void showOperand(bool multiplier, Column column, bool shown) = 0;
    // A row's cells, the line over the sum and its sign come and go together.
    virtual void showRow(ProductRow row, bool shown) = 0;
    // One cell of a shown row; a row that does not reach a column has no cell there.
    virtual void showCell(ProductRow row, Column column, bool shown) = 0;
    virtual void setCell(ProductRow row, Column column, std::string text) = 0;
    virtual void showMarker(ProductRow row, Column column) = 0;
    virtual void hideMarker() = 0;
    // The small red carried digit; `forSum` places it over the sum row, otherwise over the multiplicand.
    virtual void showCarry(bool forSum, Column over, int digit) = 0;
    virtual void hideCarry() = 0;
    // The mark beside a row that the last check found wrong.
    virtual void markWrong(ProductRow row, bool wrong) = 0;
};

// The child's work on the task on the board: the digits typed, the picked cell with the marker under it,
// the carried digit and the rows marked wrong.
struct ProductEntry {
    MultiplicationTask task;
    struct Cell {
        ProductRow row;
        Column column;
        bool operator==(const Cell&) const = default;
    };
    std::optional<Cell> active; // the cell the keys write into; the marker stands under it
    struct Carry {
        bool forSum;
        Column over;
        int digit;
        bool operator==(const Carry&) const = default;
    };
    std::optional<Carry> carry;
    std::array<bool, 3> wrong{}; // by ProductRow: the row's wrong mark shows
    // By ProductRow and Column: empty or the one digit typed there.
    std::array<std::array<std::string, 5>, 3> cells{};

    const std::string& cell(ProductRow row, Column column) const {
        return cells[std::size_t(row)][std::size_t(index(column))];
    }
};

// A new task: every cell empty, the rows of the task shown, the numbers written, no marks, no cell picked.
void setUpTask(ProductEntry& entry, ProductBoard& board, const MultiplicationTask& task);
// Picks a cell of a row that the task uses; anything else is ignored.
void selectCell(ProductEntry& entry, ProductBoard& board, ProductRow row, Column column);
// Writes key into the picked cell, shows or hides the carry, takes away the row's wrong mark and moves
// the pick on to the left, the way a row is written. Returns false when no cell is picked: the key is
// answered with the wrong sound.
bool typeProductDigit(ProductEntry& entry, ProductBoard& board, int key);
// Empties the picked cell when no cell to its left in its row holds a digit; never a row's lowest cell.
// On an empty cell it first steps back to the cell on its right.
void eraseProductCell(ProductEntry& entry, ProductBoard& board);
// The right answer is in: the pick, its marker and the carry go.
void hideProductMarker(ProductEntry& entry, ProductBoard& board);
// Shows or takes away the mark beside a row.
void markWrong(ProductEntry& entry, ProductBoard& board, ProductRow row, bool wrong);
// The cell of a row where the child writes next: its lowest empty cell, or its highest when it is full.
Column nextCell(const ProductEntry& entry, ProductRow row);

// What a row holds as written, highest place first: "2_536" (a gap), "_" when nothing is written.
std::string writtenRow(const ProductEntry& entry, ProductRow row);

struct ProductVerdict {
    bool right = false;
    std::vector<ProductRow> wrongRows; // the row to mark: the first one missing or wrong
};
// Judges the work as a teacher does: every row the task has must be written, with no gap and no leading
// zero, and right; the answer alone is not enough. When it is wrong, says which row to mark.
ProductVerdict checkProduct(const ProductEntry& entry);

// The help line, "  47 × 3 = 141", and for a two-digit multiplier the partial rows as they are written,
// "  405 × 6 = 2430,  405 × 3 = 1215", "  72 × 8 = 576,  72 × 7 = 504"; empty for a one-digit one.
std::string multiplicationHelp(const MultiplicationTask& task);
std::string partialProductsHelp(const MultiplicationTask& task);

} // namespace stolbik
