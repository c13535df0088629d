#include "progress/TaskKinds.h"

#include "base/UserText.h"
#include <array>

namespace stolbik {

namespace {

constexpr std::array<TaskKind, 3> additionKinds{TaskKind::NoCarry, TaskKind::Carry,
                                                TaskKind::CarryIntoNewColumn};
constexpr std::array<TaskKind, 4> subtractionKinds{TaskKind::NoBorrow, TaskKind::Borrow,
                                                   TaskKind::SeveralBorrows, TaskKind::BorrowAcrossZero};

// What the columns of a run of digits do, units first, given what comes into them from the right:
// bit 0 what goes on to the left (a carry, a borrow), bits 1 and 2 how many columns carried or borrowed,
// bit 3 whether a borrow was taken across a 0.
constexpr std::uint8_t additionRun(unsigned first, unsigned second, int digits, unsigned carry) {
    unsigned carries = 0;
    for (int i = 0; i < digits; ++i, first /= 10, second /= 10) {
        carry = first % 10 + second % 10 + carry >= 10 ? 1 : 0;
        carries += carry;
    }
    return std::uint8_t(carry | carries << 1);
}

constexpr std::uint8_t subtractionRun(unsigned first, unsigned second, int digits, unsigned borrow) {
    unsigned borrows = 0;
    bool acrossZero = false;
    for (int i = 0; i < digits; ++i, first /= 10, second /= 10) {
        const int upper = int(first % 10);
        // Lending to the column on the right from a 0 means borrowing from the next column first.
        if (borrow == 1 && upper == 0) acrossZero = true;
        borrow = upper - int(borrow) < int(second % 10) ? 1 : 0;
        borrows += borrow;
    }
    return std::uint8_t(borrow | borrows << 1 | unsigned(acrossZero) << 3);
}

// A run's columns for every pair of two-digit runs (at [in][first * 100 + second]) and, for the highest
// digits where both numbers have only one, of one-digit runs (at [in][first * 10 + second]): a task's
// kind is then worked out two columns a step.
struct Runs {
    std::array<std::array<std::uint8_t, 10000>, 2> pairs{};
    std::array<std::array<std::uint8_t, 100>, 2> singles{};
};

template <std::uint8_t (*run)(unsigned, unsigned, int, unsigned)> constexpr Runs runsOf() {
    Runs runs;
    for (unsigned in = 0; in < 2; ++in)
        for (unsigned first = 0; first < 100; ++first)
            for (unsigned second = 0; second < 100; ++second) {
                runs.pairs[in][first * 100 + second] = run(first, second, 2, in);
                if (first < 10 && second < 10)
                    runs.singles[in][first * 10 + second] = run(first, second, 1, in);
            }
    return runs;
}

constexpr Runs additionRuns = runsOf<additionRun>();
constexpr Runs subtractionRuns = runsOf<subtractionRun>();

// The columns of both numbers (at least 0), up to the highest digit of either, as the runs say: what
// goes on past the highest, how many columns carried or borrowed, whether a borrow was taken across a 0.
struct Columns {
    unsigned out = 0, count = 0;
    bool acrossZero = false;
};

// Made in place at each of its two callers, with their table and without what they do not ask for.
[[gnu::always_inline]] inline Columns columnsOf(const Runs& runs, std::uint32_t first, std::uint32_t second) {
    Columns c;
    unsigned seen = 0; // the runs' bits together
    const auto take = [&](std::uint8_t run) {
        c.out = run & 1u;
        c.count += run >> 1 & 3u;
        seen |= run;
    };
    for (; first >= 100 || second >= 100; first /= 100, second /= 100)
        take(runs.pairs[c.out][first % 100 * 100 + second % 100]);
    // The highest digits: two columns, one, or none where both numbers are 0.
    if (first >= 10 || second >= 10)
        take(runs.pairs[c.out][first * 100 + second]);
    else if (first > 0 || second > 0)
        take(runs.singles[c.out][first * 10 + second]);
    c.acrossZero = (seen & 8u) != 0;
    return c;
}

TaskKind additionKind(std::uint32_t first, std::uint32_t second) {
    const Columns c = columnsOf(additionRuns, first, second);
    // A carry left over past the highest digit of both numbers writes a new column.
    if (c.out == 1) return TaskKind::CarryIntoNewColumn;
    return c.count > 0 ? TaskKind::Carry : TaskKind::NoCarry;
}

TaskKind subtractionKind(std::uint32_t first, std::uint32_t second) {
    const Columns c = columnsOf(subtractionRuns, first, second);
    if (c.acrossZero) return TaskKind::BorrowAcrossZero;
    if (c.count > 1) return TaskKind::SeveralBorrows;
    return c.count == 1 ? TaskKind::Borrow : TaskKind::NoBorrow;
}

} // namespace

std::optional<TaskKind> kindOf(char operation, std::int32_t first, std::int32_t second) {
    if (first < 0 || second < 0) return std::nullopt;
    if (operation == '+') return additionKind(std::uint32_t(first), std::uint32_t(second));
    if (operation == '-' && first >= second) return subtractionKind(std::uint32_t(first), std::uint32_t(second));
    return std::nullopt;
}

std::span<const TaskKind> kindsOf(char operation) {
    if (operation == '+') return additionKinds;
    if (operation == '-') return subtractionKinds;
    return {};
}

const char* kindName(TaskKind kind) {
    switch (kind) {
    case TaskKind::NoCarry:
        return userText("TaskKinds", "без переноса");
    case TaskKind::Carry:
        return userText("TaskKinds", "с переносом");
    case TaskKind::CarryIntoNewColumn:
        return userText("TaskKinds", "с переносом в новый разряд");
    case TaskKind::NoBorrow:
        return userText("TaskKinds", "без заёма");
    case TaskKind::Borrow:
        return userText("TaskKinds", "с одним заёмом");
    case TaskKind::BorrowAcrossZero:
        return userText("TaskKinds", "с заёмом через ноль");
    case TaskKind::SeveralBorrows:
        return userText("TaskKinds", "с несколькими заёмами");
    }
    return "";
}

} // namespace stolbik
