#include "exercise/Multiplication.h"

namespace stolbik {

namespace {

constexpr DrawnDigit none{};
constexpr DrawnDigit draw(std::uint8_t base, std::uint8_t count) {
    return {.base = base, .count = count};
}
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

int drawDigit(const DrawnDigit& d, RandomSource& random) {
    return d.count == 0 ? 0 : d.base + random.next(d.count);
}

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
    if (rule == nullptr) return {};

    int s = drawDigit(rule->firstS, random);
    int d = drawDigit(rule->firstD, random);
    int e = drawDigit(rule->firstE, random);
    if (rule->zeroInside) (random.next(2) == 0 ? d : e) = 0;
    const int secondD = drawDigit(rule->secondD, random);
    const int secondE = drawDigit(rule->secondE, random);
    return {.first = 100 * s + 10 * d + e, .second = 10 * secondD + secondE};
}

int MultiplicationTask::rowMultiplier(ProductRow row) const {
    if (row == ProductRow::Second) return digitAt(second, 1);
    return twoDigitMultiplier() ? digitAt(second, 0) : second;
}

std::int32_t MultiplicationTask::rowValue(ProductRow row) const {
    if (row == ProductRow::Sum) return product();
    return first * rowMultiplier(row);
}

int MultiplicationTask::carryOut(ProductRow row, Column column) const {
    const int place = index(column) - shiftOf(row);
    if (place < 0) return 0;
    int carry = 0;
    if (row == ProductRow::Sum) {
        const std::int32_t firstRow = rowValue(ProductRow::First);
        const std::int32_t secondRow = rowValue(ProductRow::Second) * 10;
        for (int i = 0; i <= place; ++i)
            carry = (digitAt(firstRow, i) + digitAt(secondRow, i) + carry) / 10;
        return carry;
    }
    const int m = rowMultiplier(row);
    for (int i = 0; i <= place; ++i)
        carry = (digitAt(first, i) * m + carry) / 10;
    return carry;
}

Column MultiplicationTask::carryColumn(ProductRow row, Column column) const {
    const int next = index(column) - shiftOf(row) + 1;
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

Column lowestColumn(ProductRow row) {
    return row == ProductRow::Second ? Column::D : Column::E;
}

int cellWeight(ProductRow row, Column column) {
    return index(column) - shiftOf(row);
}

void setUpTask(ProductEntry& entry, ProductBoard& board, const MultiplicationTask& task) {
    entry.task = task;
    entry.active.reset();
    for (ProductRow row : allProductRows) {
        for (Column column : allColumns)
            if (rowHasCell(row, column)) board.setCell(row, column, {});
        board.markWrong(row, false);
        board.showRow(row, task.usesRow(row));
    }
    board.hideCarry();
    board.hideMarker();
    // The numbers stand right-aligned in the columns E, D, S; a place the number does not reach is hidden.
    for (int place = 0; place < 3; ++place) {
        const Column column = allColumns[std::size_t(place)];
        const bool inFirst = place == 0 || task.first >= power10(place);
        const bool inSecond = place == 0 || task.second >= power10(place);
        board.setOperand(false, column, inFirst ? std::to_string(digitAt(task.first, place)) : std::string{});
        board.showOperand(false, column, inFirst);
        board.setOperand(true, column,
                         inSecond ? std::to_string(digitAt(task.second, place)) : std::string{});
        board.showOperand(true, column, inSecond);
    }
}

void selectCell(ProductEntry& entry, ProductBoard& board, ProductRow row, Column column) {
    if (!entry.task.usesRow(row) || !rowHasCell(row, column)) return;
    entry.active = ProductEntry::Cell{row, column};
    board.showMarker(row, column);
}

bool typeProductDigit(ProductEntry& entry, ProductBoard& board, int key) {
    if (!entry.active) return false;
    const auto [row, column] = *entry.active;
    board.setCell(row, column, std::to_string(key));
    board.markWrong(row, false);
    // Like the carry and borrow marks of the column screens, the carry follows the task's digits, not
    // the digit typed: every key gives the same carry in the same cell.
    const int carry = entry.task.carryOut(row, column);
    if (carry > 0 && index(column) < 4)
        board.showCarry(row == ProductRow::Sum, entry.task.carryColumn(row, column), carry);
    else
        board.hideCarry();
    return true;
}

void eraseProductCell(ProductEntry& entry, ProductBoard& board) {
    if (!entry.active) return;
    const auto [row, column] = *entry.active;
    if (column == lowestColumn(row)) return;
    for (int left = index(column) + 1; left < 5; ++left)
        if (rowHasCell(row, allColumns[std::size_t(left)]) &&
            !board.cell(row, allColumns[std::size_t(left)]).empty())
            return;
    board.setCell(row, column, {});
}

std::int32_t readProductRow(const ProductBoard& board, ProductRow row) {
    std::int32_t value = 0;
    for (Column column : allColumns) {
        if (!rowHasCell(row, column)) continue;
        const std::string& text = board.cell(row, column);
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
            value += (text[0] - '0') * power10(cellWeight(row, column));
    }
    return value;
}

ProductVerdict checkProduct(const MultiplicationTask& task, const ProductBoard& board) {
    ProductVerdict v;
    if (task.second == 0) return v; // no task on the board
    v.right = readProductRow(board, task.answerRow()) == task.product();
    if (v.right) return v;
    if (!task.twoDigitMultiplier()) {
        v.wrongRows.push_back(ProductRow::First);
        return v;
    }
    const std::int32_t firstRow = readProductRow(board, ProductRow::First);
    const std::int32_t secondRow = readProductRow(board, ProductRow::Second);
    if (firstRow != task.rowValue(ProductRow::First)) v.wrongRows.push_back(ProductRow::First);
    if (secondRow != task.rowValue(ProductRow::Second)) v.wrongRows.push_back(ProductRow::Second);
    // With both partial rows right the slip is in the adding; with a slip above, the sum is marked too
    // when it is empty or does not even add up what stands above it.
    const std::int32_t sum = readProductRow(board, ProductRow::Sum);
    bool sumEmpty = true;
    for (Column column : allColumns)
        sumEmpty = sumEmpty && board.cell(ProductRow::Sum, column).empty();
    if (v.wrongRows.empty() || sumEmpty || sum != firstRow + secondRow * 10)
        v.wrongRows.push_back(ProductRow::Sum);
    return v;
}

std::string multiplicationHelp(const MultiplicationTask& task) {
    return "  " + std::to_string(task.first) + " × " + std::to_string(task.second) + " = " +
           std::to_string(task.product());
}

std::string partialProductsHelp(const MultiplicationTask& task) {
    if (!task.twoDigitMultiplier()) return {};
    const int units = task.rowMultiplier(ProductRow::First);
    const int tens = task.rowMultiplier(ProductRow::Second) * 10;
    return "  " + std::to_string(task.first) + " × " + std::to_string(units) + " = " +
           std::to_string(task.first * units) + ",  " + std::to_string(task.first) + " × " +
           std::to_string(tens) + " = " + std::to_string(task.first * tens);
}

} // namespace stolbik
