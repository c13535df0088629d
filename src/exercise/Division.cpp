#include "exercise/Division.h"

#include "exercise/Written.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace stolbik {

namespace {

// Level 1: 20 .. 99 by 2 .. 9, a two-digit quotient. Level 2: 100 .. 999 by 2 .. 9, one task in three
// with a 0 in the middle of its quotient. Level 3: 100 .. 9999 by 2 .. 9 with a remainder, three and four
// digits alike. Level 4: 100 .. 999 by 11 .. 99 with a quotient of two digits (672 : 32, never the one
// step of 360 : 90). Level 5: 1000 .. 9999 by 11 .. 99 with a remainder.
constexpr std::array<DivisionLevel, 5> levels{{
    {.level = 1,
     .dividendDigitsMin = 2,
     .dividendDigitsMax = 2,
     .divisorMin = 2,
     .divisorMax = 9,
     .quotientMin = 10,
     .remainder = false,
     .zeroInsideOneIn = 0},
    {.level = 2,
     .dividendDigitsMin = 3,
     .dividendDigitsMax = 3,
     .divisorMin = 2,
     .divisorMax = 9,
     .quotientMin = 2,
     .remainder = false,
     .zeroInsideOneIn = 3},
    {.level = 3,
     .dividendDigitsMin = 3,
     .dividendDigitsMax = 4,
     .divisorMin = 2,
     .divisorMax = 9,
     .quotientMin = 2,
     .remainder = true,
     .zeroInsideOneIn = 0},
    {.level = 4,
     .dividendDigitsMin = 3,
     .dividendDigitsMax = 3,
     .divisorMin = 11,
     .divisorMax = 99,
     .quotientMin = 10,
     .remainder = false,
     .zeroInsideOneIn = 0},
    {.level = 5,
     .dividendDigitsMin = 4,
     .dividendDigitsMax = 4,
     .divisorMin = 11,
     .divisorMax = 99,
     .quotientMin = 2,
     .remainder = true,
     .zeroInsideOneIn = 0},
}};

std::int32_t power10(int n) {
    std::int32_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::int32_t between(std::int32_t lo, std::int32_t hi, RandomSource& random) {
    return lo + random.next(int(hi - lo + 1));
}

std::vector<int> digitsOf(std::int32_t value) {
    std::vector<int> d;
    for (char c : std::to_string(value))
        d.push_back(c - '0');
    return d;
}

} // namespace

std::span<const DivisionLevel> divisionDraws() {
    return levels;
}

const DivisionLevel* divisionLevel(std::uint8_t level) {
    for (const DivisionLevel& l : levels)
        if (l.level == level) return &l;
    return nullptr;
}

int digitCount(std::int32_t value) {
    return int(std::to_string(std::abs(value)).size());
}

bool zeroInside(std::int32_t value) {
    const std::string text = std::to_string(value);
    return text.size() > 2 && text.find('0', 1) < text.size() - 1;
}

DivisionTask drawDivision(std::uint8_t level, RandomSource& random) {
    const DivisionLevel* rule = divisionLevel(level);
    if (rule == nullptr) return {};
    DivisionTask t;
    t.divisor = between(rule->divisorMin, rule->divisorMax, random);
    t.remainder = rule->remainder ? between(1, t.divisor - 1, random) : 0;
    const int digits = between(rule->dividendDigitsMin, rule->dividendDigitsMax, random);
    const std::int32_t lo = power10(digits - 1), hi = power10(digits) - 1;
    // Every quotient in range gives a dividend of the level's length: q × d + r within lo .. hi.
    const std::int32_t qMin = std::max(rule->quotientMin, (lo - t.remainder + t.divisor - 1) / t.divisor);
    const std::int32_t qMax = (hi - t.remainder) / t.divisor;
    if (rule->zeroInsideOneIn > 0 && qMax >= 100 && random.next(rule->zeroInsideOneIn) == 0) {
        // A three-digit quotient a0b; a up to qMax's hundreds keeps a0b within range for every divisor
        // of the one-digit levels (qMax is at least 111 and ends its hundred at x09 or above).
        const std::int32_t a = between(std::max<std::int32_t>(1, qMin / 100), qMax / 100, random);
        t.quotient = std::clamp(100 * a + random.next(10), qMin, qMax);
    } else
        t.quotient = between(qMin, qMax, random);
    t.dividend = t.quotient * t.divisor + t.remainder;
    return t;
}

std::vector<WorkingRow> workingRows(const DivisionTask& task) {
    std::vector<WorkingRow> rows;
    if (!task.onBoard()) return rows;
    const std::vector<int> d = digitsOf(task.dividend);
    const int n = int(d.size());
    // The first incomplete dividend.
    int at = 0;
    std::int32_t part = d[0];
    while (part < task.divisor && at + 1 < n)
        part = part * 10 + d[++at];
    for (;;) {
        // Here the line is never smaller than the divisor: its quotient digit is not 0.
        const std::int32_t product = part / task.divisor * task.divisor;
        rows.push_back({WorkingRow::Kind::Product, product, at});
        part -= product;
        if (at + 1 == n) break;
        // Bring down the next digit; while the line is still smaller than the divisor the quotient gets a
        // 0 and the next digit comes down into the same line.
        part = part * 10 + d[++at];
        while (part < task.divisor && at + 1 < n)
            part = part * 10 + d[++at];
        rows.push_back({WorkingRow::Kind::Remainder, part, at});
        if (part < task.divisor) return rows; // the dividend's digits have run out: this is the remainder
    }
    rows.push_back({WorkingRow::Kind::Remainder, part, at});
    return rows;
}

DivisionEntry DivisionEntry::forTask(const DivisionTask& task, bool withRemainder) {
    DivisionEntry e;
    e.rows.emplace_back(std::size_t(digitCount(task.quotient)));
    e.rows.emplace_back(withRemainder ? std::size_t(digitCount(task.divisor)) : 0u);
    e.rowFirstColumn = {-1, -1};
    for (const WorkingRow& row : workingRows(task)) {
        e.rows.emplace_back(std::size_t(row.digits()));
        e.rowFirstColumn.push_back(row.firstDigit());
    }
    return e;
}

bool DivisionEntry::exists(DivisionCell c) const {
    return c.row >= 0 && c.row < rowCount() && c.cell >= 0 && c.cell < int(rows[std::size_t(c.row)].size());
}

const std::string& DivisionEntry::text(DivisionCell c) const {
    return rows[std::size_t(c.row)][std::size_t(c.cell)];
}

bool pickCell(DivisionEntry& entry, DivisionCell cell) {
    if (!entry.exists(cell)) return false;
    entry.picked = cell;
    return true;
}

namespace {

bool inLine(int row) {
    return row == quotientRow || row == remainderRow;
}

} // namespace

namespace {

// The cell of a line where the child writes next: its first empty cell, or its last when it is full.
DivisionCell writeNext(const DivisionEntry& e, int row) {
    const std::vector<std::string>& cells = e.rows[std::size_t(row)];
    for (int i = 0; i < int(cells.size()); ++i)
        if (cells[std::size_t(i)].empty()) return {row, i};
    return {row, std::max(0, int(cells.size()) - 1)};
}

} // namespace

std::optional<DivisionCell> movedCell(const DivisionEntry& e, Move move) {
    auto cell = [&](DivisionCell c) { return e.exists(c) ? std::optional(c) : std::nullopt; };
    if (!e.picked) return cell({quotientRow, 0});
    const DivisionCell at = *e.picked;
    DivisionCell to = at;
    switch (move) {
    case Move::Left:
        if (at.row == remainderRow && at.cell == 0)
            to = {quotientRow, int(e.rows[quotientRow].size()) - 1};
        else
            to.cell = at.cell - 1;
        break;
    case Move::Right:
        if (at.row == quotientRow && at.cell + 1 == int(e.rows[quotientRow].size()))
            to = {remainderRow, 0};
        else
            to.cell = at.cell + 1;
        break;
    case Move::Up:
        if (inLine(at.row)) return std::nullopt;
        to = writeNext(e, at.row == workingRow(0) ? quotientRow : at.row - 1);
        break;
    case Move::Down:
        if (e.workingRowCount() == 0 || at.row + 1 >= e.rowCount()) return std::nullopt;
        to = writeNext(e, inLine(at.row) ? workingRow(0) : at.row + 1);
        break;
    }
    return cell(to);
}

void moveCell(DivisionEntry& e, Move move) {
    if (const std::optional<DivisionCell> to = movedCell(e, move)) pickCell(e, *to);
}

bool typeDivisionDigit(DivisionEntry& e, int digit) {
    if (!e.picked || !e.exists(*e.picked)) return false;
    DivisionCell& at = *e.picked;
    e.rows[std::size_t(at.row)][std::size_t(at.cell)] = std::to_string(digit);
    if (at.cell + 1 < int(e.rows[std::size_t(at.row)].size())) ++at.cell;
    return true;
}

void eraseDivisionCell(DivisionEntry& e) {
    if (!e.picked || !e.exists(*e.picked)) return;
    DivisionCell& at = *e.picked;
    if (e.text(at).empty() && at.cell > 0) --at.cell;
    e.rows[std::size_t(at.row)][std::size_t(at.cell)].clear();
}

std::string writtenAnswer(const DivisionEntry& entry) {
    if (entry.rowCount() < 2) return {};
    std::string text = writtenCells(entry.rows[quotientRow]);
    if (!entry.rows[remainderRow].empty()) text += "ост." + writtenAnywhere(entry.rows[remainderRow]);
    return text;
}

DivisionVerdict checkDivision(const DivisionTask& task, const DivisionEntry& entry) {
    DivisionVerdict v;
    if (!task.onBoard() || entry.rowCount() < 2) return v;
    // Each line has a cell for every digit it must hold: anything but the number itself is wrong.
    const std::vector<WorkingRow> rows = workingRows(task);
    for (int n = 0; n < int(rows.size()); ++n) {
        if (n >= entry.workingRowCount() || writtenCells(entry.rows[std::size_t(workingRow(n))]) !=
                                                std::to_string(rows[std::size_t(n)].value)) {
            v.wrongLine = n;
            break;
        }
    }
    const bool quotientRight = writtenCells(entry.rows[quotientRow]) == std::to_string(task.quotient);
    // The remainder stands anywhere in its cells; a level without remainders has none to write.
    const bool remainderRight =
        entry.rows[remainderRow].empty()
            ? task.remainder == 0
            : writtenAnywhere(entry.rows[remainderRow]) == std::to_string(task.remainder);
    v.right = quotientRight && remainderRight && !v.wrongLine;
    return v;
}

std::string divisionAnswerText(std::int32_t quotient, std::int32_t remainder) {
    std::string text = std::to_string(quotient);
    if (remainder != 0) text += " ост. " + std::to_string(remainder);
    return text;
}

std::string divisionHelpLine(const DivisionTask& task) {
    std::string text = std::to_string(task.dividend) + " : " + std::to_string(task.divisor) + " = " +
                       std::to_string(task.quotient);
    if (task.remainder != 0) text += " (ост. " + std::to_string(task.remainder) + ")";
    return text;
}

} // namespace stolbik
