#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace stolbik {

// What makes a column task hard: the carries of an addition, the borrows of a subtraction.
enum class TaskKind : std::uint8_t {
    NoCarry,            // 23 + 45
    Carry,              // 28 + 45: one carry or more, none of them into a new column
    CarryIntoNewColumn, // 75 + 48 = 123: the last carry opens a column neither number has
    NoBorrow,           // 68 - 45
    Borrow,             // 63 - 45: one borrow
    BorrowAcrossZero,   // 603 - 45: a borrow from a column whose upper digit is 0, so it borrows in turn
    SeveralBorrows,     // 623 - 145: two borrows or more, none across a zero (the last: tables are sized by it)
};

// The kind of "first operation second" with first, second >= 0 (and first >= second for '-');
// nothing for an operation without kinds.
std::optional<TaskKind> kindOf(char operation, std::int32_t first, std::int32_t second);

// The kinds of an operation, from the easiest; empty for an operation without kinds.
std::span<const TaskKind> kindsOf(char operation);

// "без переноса", "с переходом через ноль" ...: how the progress window names a kind (UTF-8).
const char* kindName(TaskKind kind);

} // namespace stolbik
