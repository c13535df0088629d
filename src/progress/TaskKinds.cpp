#include "progress/TaskKinds.h"

#include "base/UserText.h"
#include <array>

namespace stolbik {

namespace {

constexpr std::array<TaskKind, 3> additionKinds{TaskKind::NoCarry, TaskKind::Carry,
                                                TaskKind::CarryIntoNewColumn};
constexpr std::array<TaskKind, 4> subtractionKinds{TaskKind::NoBorrow, TaskKind::Borrow,
                                                   TaskKind::SeveralBorrows, TaskKind::BorrowAcrossZero};

// Both numbers are at least 0 (kindOf), so their digits are worked out in unsigned 32-bit arithmetic.
TaskKind additionKind(std::uint32_t first, std::uint32_t second) {
    int carry = 0, carries = 0;
    for (; first > 0 || second > 0; first /= 10, second /= 10) {
        carry = (first % 10 + second % 10 + unsigned(carry)) >= 10 ? 1 : 0;
        carries += carry;
    }
    // The loop ran past the highest digit of both numbers: a carry left over writes a new column.
    if (carry == 1) return TaskKind::CarryIntoNewColumn;
    return carries > 0 ? TaskKind::Carry : TaskKind::NoCarry;
}

TaskKind subtractionKind(std::uint32_t first, std::uint32_t second) {
    int borrow = 0, borrows = 0;
    bool acrossZero = false;
    for (; first > 0 || second > 0; first /= 10, second /= 10) {
        const int upper = int(first % 10);
        // Lending to the column on the right from a 0 means borrowing from the next column first.
        if (borrow == 1 && upper == 0) acrossZero = true;
        borrow = upper - borrow < int(second % 10) ? 1 : 0;
        borrows += borrow;
    }
    if (acrossZero) return TaskKind::BorrowAcrossZero;
    if (borrows > 1) return TaskKind::SeveralBorrows;
    return borrows == 1 ? TaskKind::Borrow : TaskKind::NoBorrow;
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
