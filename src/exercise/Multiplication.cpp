/*
 * Draws multiplication tasks, works out what each written row must hold, and keeps the typed cells
 * in step with the board. Row values, cells and carries are computed from the two factors whenever
 * they are asked for. setUpTask has to come first, because the entry functions take a row's cells
 * from entry.task; selectCell then picks a cell, typeProductDigit fills it and moves the pick
 * left, and checkProduct compares the rows as text. After the setup, cells, carry and wrong marks
 * are drawn only when they differ from what ProductEntry holds.
 */
#include "exercise/Multiplication.h"

#include "exercise/Written.h"

namespace stolbik {

namespace {

constexpr DrawnDigit none{};
constexpr DrawnDigit draw(std::uint8_t base, std::uint8_t count) {
    return {.base = base, .count = count};
}
// The highest digit is base + count - 1, so both ranges end at 9: 1 + 9 - 1 and 2 + 8 - 1.
constexpr DrawnDigit oneToNine = draw(1, 9);
constexpr DrawnDigit twoToNine = draw(2, 8);

// Levels 1 to 4 have no zeros at all, so that a 0 in the middle of a number is level 5's own lesson.
// Multipliers start at 2 (times 1 teaches nothing) and two-digit multipliers end in 1 to 9, so that no
// partial row is all zeros.
constexpr MultiplicationLevel levels[] = {
    // 11..99 x 2..9
    {.level = 1,
     .firstS = none,
     .firstD = oneToNine,
     .firstE = oneToNine,
     .secondD = none,
     .secondE = twoToNine},
    // 111..999 x 2..9
    {.level = 2,
     .firstS = oneToNine,
     .firstD = oneToNine,
     .firstE = oneToNine,
     .secondD = none,
     .secondE = twoToNine},
    // 11..99 x 11..99
    {.level = 3,
     .firstS = none,
     .firstD = oneToNine,
     .firstE = oneToNine,
     .secondD = oneToNine,
     .secondE = oneToNine},
    // 111..999 x 11..99
    {.level = 4,
     .firstS = oneToNine,
     .firstD = oneToNine,
     .firstE = oneToNine,
     .secondD = oneToNine,
     .secondE = oneToNine},
    // 101..990 with a 0 in the tens or the units (405, 320) x 11..99
    {.level = 5,
     .firstS = oneToNine,
     .firstD = oneToNine,
     .firstE = oneToNine,
     .secondD = oneToNine,
     .secondE = oneToNine,
     .zeroInside = true},
};

// An absent digit counts as 0 and uses up no random number.
int drawDigit(const DrawnDigit& d, RandomSource& random) {
    return d.count == 0 ? 0 : d.base + random.next(d.count);
}

// Place 0 is the units. A place beyond the number gives 0, which lets carryOut add rows of
// different lengths.
int digitAt(std::int32_t number, int place) {
    for (int i = 0; i < place; ++i)
        number /= 10;
    return number % 10;
}

int power10(int n) {
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int shiftOf(ProductRow row) {
    return row == ProductRow::Second ? 1 : 0;
}

} // namespace

std::span<const MultiplicationLevel> multiplicationRanges() {
    return levels;
}

MultiplicationTask drawMultiplication(std::uint8_t level, RandomSource& random) {
    const MultiplicationLevel* rule = nullptr;
    for (const MultiplicationLevel& l : levels)
        if (l.level == level) rule = &l;
    // The empty task has a multiplier of 0, which checkProduct reads as no task.
    if (rule == nullptr) return {};

    int s = drawDigit(rule->firstS, random);
    int d = drawDigit(rule->firstD, random);
    int e = drawDigit(rule->firstE, random);
    // Just one of the two digits becomes 0, so 400 cannot come up: the draws 4, 3, 5 give 405 or
    // 430.
    if (rule->zeroInside) (random.next(2) == 0 ? d : e) = 0;
    const int secondD = drawDigit(rule->secondD, random);
    const int secondE = drawDigit(rule->secondE, random);
    return {.first = 100 * s + 10 * d + e, .second = 10 * secondD + secondE};
}

int MultiplicationTask::zeros() const {
    int z = 0;
    // With a one-digit multiplier the zeros stay in the row: 320 × 4 is written as 1280, starting
    // in the units.
    if (!twoDigitMultiplier()) return z;
    // Without the test for n > 0 a multiplicand of 0 would never leave the loop.
    for (std::int32_t n = first; n > 0 && n % 10 == 0; n /= 10)
        ++z;
    return z;
}

std::int32_t MultiplicationTask::rowMultiplicand() const {
    return first / power10(zeros());
}

// The sum has no multiplier of its own; rowValue and carryOut deal with that row before they call
// this.
int MultiplicationTask::rowMultiplier(ProductRow row) const {
    if (row == ProductRow::Second) return digitAt(second, 1);
    return twoDigitMultiplier() ? digitAt(second, 0) : second;
}

std::int32_t MultiplicationTask::rowValue(ProductRow row) const {
    if (row == ProductRow::Sum) return product();
    return rowMultiplicand() * rowMultiplier(row);
}

// For 720 × 78 the first row starts in D and the second in S; for 405 × 36 they start in E and D.
Column MultiplicationTask::lowest(ProductRow row) const {
    if (row == ProductRow::Sum) return Column::E;
    return allColumns[std::size_t(zeros() + shiftOf(row))];
}

// The row is cut off on the right only. 11 × 2 still has cells in S and T, so the number of cells
// does not give away the length of the answer.
bool MultiplicationTask::hasCell(ProductRow row, Column column) const {
    return usesRow(row) && rowHasCell(row, column) && index(column) >= index(lowest(row));
}

// Works the row again from its lowest cell up to the given column, because each carry depends on
// the one before it. What the child typed plays no part.
int MultiplicationTask::carryOut(ProductRow row, Column column) const {
    const int place = index(column) - index(lowest(row));
    if (place < 0) return 0;
    int carry = 0;
    if (row == ProductRow::Sum) {
        // The partial rows as they stand over the sum, in the sum's columns.
        const std::int32_t firstRow = rowValue(ProductRow::First) * power10(zeros());
        // One zero more than the first row: for 720 × 78 the rows stand as 5760 and 50400, and the
        // hundreds 7 + 4 = 11 carry 1.
        const std::int32_t secondRow = rowValue(ProductRow::Second) * power10(zeros() + 1);
        for (int i = 0; i <= place; ++i)
            carry = (digitAt(firstRow, i) + digitAt(secondRow, i) + carry) / 10;
        return carry;
    }
    // Places count from the row's own last digit, so its shift drops out. For 47 × 8 the units
    // give 56 and carry 5, then 4 × 8 + 5 = 37 carries 3.
    const std::int32_t multiplicand = rowMultiplicand();
    const int m = rowMultiplier(row);
    for (int i = 0; i <= place; ++i)
        carry = (digitAt(multiplicand, i) * m + carry) / 10;
    return carry;
}

Column MultiplicationTask::carryColumn(ProductRow row, Column column) const {
    // A partial row's carry goes over the multiplicand's next digit, which stands one column left of
    // the digit multiplied; the second row writes under the multiplicand one column further left.
    const int next = index(column) - shiftOf(row) + 1;
    // In 47 × 36 the second row writes 7 × 3 = 21 in D, and its 2 goes over the 4, also in D: 1 -
    // 1 + 1 = 1. The limit of 4 keeps the index inside allColumns.
    return allColumns[std::size_t(next < 4 ? next : 4)];
}

bool rowHasCell(ProductRow row, Column column) {
    switch (row) {
    case ProductRow::First:
        return column != Column::DT;
    case ProductRow::Second:
        return column != Column::E;
    case ProductRow::Sum:
        return true;
    }
    return false;
}

namespace {

std::string& cellOf(ProductEntry& entry, ProductRow row, Column column) {
    return entry.cells[std::size_t(row)][std::size_t(index(column))];
}

void write(ProductEntry& entry, ProductBoard& board, ProductRow row, Column column, std::string text) {
    std::string& cell = cellOf(entry, row, column);
    if (cell == text) return;
    // The entry takes its copy first, since the board call moves the text away.
    cell = text;
    board.setCell(row, column, std::move(text));
}

// One carry shows at a time. A new one replaces the old with no hideCarry in between, so showCarry
// has to move the digit.
void setCarry(ProductEntry& entry, ProductBoard& board, std::optional<ProductEntry::Carry> carry) {
    if (carry == entry.carry) return;
    if (carry)
        board.showCarry(carry->forSum, carry->over, carry->digit);
    else
        board.hideCarry();
    entry.carry = carry;
}

} // namespace

void setUpTask(ProductEntry& entry, ProductBoard& board, const MultiplicationTask& task) {
    // The entry is blank from here on, so the board is drawn directly: write and setCarry would
    // find nothing to change and leave the last task's digits standing.
    entry = ProductEntry{};
    entry.task = task;
    for (ProductRow row : allProductRows) {
        board.showRow(row, task.usesRow(row));
        for (Column column : allColumns)
            if (rowHasCell(row, column)) {
                // Cells of unused rows are emptied too, so that no old digit comes back when a
                // later task shows the row.
                board.setCell(row, column, {});
                if (task.usesRow(row)) board.showCell(row, column, task.hasCell(row, column));
            }
        board.markWrong(row, false);
    }
    board.hideCarry();
    board.hideMarker();
    // The multiplicand stands right-aligned in the columns E, D, S; the multiplier under its last digit
    // that is not a zero. A place a number does not reach is hidden.
    const int shift = task.zeros();
    for (int place = 0; place < 3; ++place) {
        const Column column = allColumns[std::size_t(place)];
        const bool inFirst = place == 0 || task.first >= power10(place);
        // Negative under the multiplicand's zeros, where the multiplier has no digit: 720 × 78
        // gives -1, 0, 1, so E is hidden, D shows 8 and S shows 7.
        const int multiplierPlace = place - shift;
        const bool inSecond =
            multiplierPlace == 0 || (multiplierPlace > 0 && task.second >= power10(multiplierPlace));
        board.setOperand(false, column, inFirst ? std::to_string(digitAt(task.first, place)) : std::string{});
        board.showOperand(false, column, inFirst);
        board.setOperand(true, column,
                         inSecond ? std::to_string(digitAt(task.second, multiplierPlace)) : std::string{});
        board.showOperand(true, column, inSecond);
    }
}

void selectCell(ProductEntry& entry, ProductBoard& board, ProductRow row, Column column) {
    if (!entry.task.hasCell(row, column)) return;
    const ProductEntry::Cell cell{row, column};
    // No pick at all also differs from the cell, so the first pick shows the marker.
    if (entry.active != cell) board.showMarker(row, column);
    entry.active = cell;
}

bool typeProductDigit(ProductEntry& entry, ProductBoard& board, int key) {
    if (!entry.active) return false;
    const auto [row, column] = *entry.active;
    write(entry, board, row, column, std::to_string(key));
    markWrong(entry, board, row, false);
    // Like the carry and borrow marks of the column screens, the carry follows the task's digits, not
    // the digit typed: every key gives the same carry in the same cell.
    const int carry = entry.task.carryOut(row, column);
    // A carry of 0 takes away the one left by the cell before. After the multiplicand's last digit
    // the carry still shows: 47 × 8 leaves a 3 over S, which the child then writes as the row's
    // first digit.
    if (carry > 0 && index(column) < 4)
        setCarry(entry, board,
                 ProductEntry::Carry{row == ProductRow::Sum, entry.task.carryColumn(row, column), carry});
    else
        setCarry(entry, board, std::nullopt);
    // A row is written from the right: the next digit goes into the cell on the left.
    if (index(column) < 4 && entry.task.hasCell(row, allColumns[std::size_t(index(column) + 1)]))
        selectCell(entry, board, row, allColumns[std::size_t(index(column) + 1)]);
    return true;
}

void eraseProductCell(ProductEntry& entry, ProductBoard& board) {
    if (!entry.active) return;
    // A copy, so that changing column below leaves entry.active alone; otherwise selectCell would
    // see no change and not move the marker.
    auto [row, column] = *entry.active;
    // On an empty cell (where the pick moved after the last digit) the key takes back that digit.
    if (entry.cell(row, column).empty() && column != entry.task.lowest(row)) {
        column = allColumns[std::size_t(index(column) - 1)];
        selectCell(entry, board, row, column);
    }
    // Tested after the step back, which may itself land on the lowest cell. The pick then stays
    // there and the digit can only be typed over.
    if (column == entry.task.lowest(row)) return;
    // Digits go from the left end only, so erasing makes no gap: with 376 written, the 7 stays
    // until the 3 is gone.
    for (int left = index(column) + 1; left < 5; ++left)
        if (entry.task.hasCell(row, allColumns[std::size_t(left)]) &&
            !entry.cell(row, allColumns[std::size_t(left)]).empty())
            return;
    write(entry, board, row, column, {});
}

void hideProductMarker(ProductEntry& entry, ProductBoard& board) {
    // The pick tells whether a marker shows, so it is read before it is reset.
    if (entry.active) board.hideMarker();
    entry.active.reset();
    setCarry(entry, board, std::nullopt);
}

void markWrong(ProductEntry& entry, ProductBoard& board, ProductRow row, bool wrong) {
    bool& marked = entry.wrong[std::size_t(row)];
    // typeProductDigit calls this on every key, so an unchanged mark is not drawn again.
    if (marked == wrong) return;
    marked = wrong;
    board.markWrong(row, wrong);
}

Column nextCell(const ProductEntry& entry, ProductRow row) {
    const MultiplicationTask& task = entry.task;
    Column last = task.lowest(row);
    for (Column column : allColumns) {
        if (!task.hasCell(row, column)) continue;
        // The lowest gap comes before the digits left of it: for "2_536" this returns T.
        if (entry.cell(row, column).empty()) return column;
        last = column;
    }
    return last;
}

std::string writtenRow(const ProductEntry& entry, ProductRow row) {
    std::vector<std::string> cells;
    // allColumns runs from the units up, so it is walked backwards.
    for (auto it = allColumns.rbegin(); it != allColumns.rend(); ++it)
        if (entry.task.hasCell(row, *it)) cells.push_back(entry.cell(row, *it));
    return writtenFromRight(cells);
}

ProductVerdict checkProduct(const ProductEntry& entry) {
    const MultiplicationTask& task = entry.task;
    ProductVerdict v;
    if (task.second == 0) return v; // no task on the board
    // Rows are judged in the order they are written, and the first bad one ends the check.
    // Comparing text catches what a number would hide: "0141" and "1_1" both differ from "141".
    for (ProductRow row : allProductRows)
        if (task.usesRow(row) && writtenRow(entry, row) != std::to_string(task.rowValue(row))) {
            v.wrongRows.push_back(row);
            return v;
        }
    v.right = true;
    return v;
}

std::string multiplicationHelp(const MultiplicationTask& task) {
    return "  " + std::to_string(task.first) + " × " + std::to_string(task.second) + " = " +
           std::to_string(task.product());
}

std::string partialProductsHelp(const MultiplicationTask& task) {
    if (!task.twoDigitMultiplier()) return {};
    const std::string multiplicand = std::to_string(task.rowMultiplicand());
    // The second row's value is given without its shift: 405 × 36 shows 1215, not 12150.
    auto row = [&](ProductRow r) {
        return multiplicand + " × " + std::to_string(task.rowMultiplier(r)) + " = " +
               std::to_string(task.rowValue(r));
    };
    return "  " + row(ProductRow::First) + ",  " + row(ProductRow::Second);
}

} // namespace stolbik
