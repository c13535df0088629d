#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace stolbik {

// Place-value columns, units first; the value is the index into the per-column arrays.
enum class Column : std::uint8_t { E, D, S, T, DT };
inline constexpr std::array<Column, 5> allColumns{Column::E, Column::D, Column::S, Column::T, Column::DT};

enum class Operation : std::uint8_t { Addition, Subtraction };

constexpr int index(Column c) {
    return static_cast<int>(c);
}
const char* code(Column c); // "E", "D", "S", "T", "DT"

// Operand digits by column E, D, S.
using Digits = std::array<std::uint8_t, 3>;

// The state of one column screen for the whole run; every field starts at zero.
struct ExerciseState {
    std::uint8_t profile = 0; // 0 none, 1 player "A", 2 player "E"
    Digits firstDigit{};      // upper number (addend or minuend)
    Digits secondDigit{};     // lower number (addend or subtrahend)
    // The carry flags on the addition screen, the borrow flags on the subtraction screen:
    // something goes into (or is lent from) the tens (D) or the hundreds (S).
    std::uint8_t flagD = 0;
    std::uint8_t flagS = 0;
    std::uint8_t level = 0;
    std::array<std::uint8_t, 5> columnEntry{}; // by Column: 1 while the result cell holds a typed digit
    std::array<std::uint8_t, 5> resultDigit{}; // by Column: the digit typed there, where columnEntry is 1
    std::optional<Column> activeColumn;        // the result column the keys write into, if one is picked
    std::optional<Column> marker;              // where the marker under the result row shows, if it does
    std::optional<Column> markOver;            // the column the carry or borrow mark stands over, if shown
    std::uint8_t helpUsed = 0;
    std::int32_t firstNumber = 0;
    std::int32_t secondNumber = 0;
    std::int32_t expectedResult = 0; // 0: no task on the board
    std::int32_t enteredResult = 0;
    std::int32_t score = 0;
    std::int32_t coinLeft = 0;
    std::int32_t coinTop = 0;
};

// Score only grows; at the top of its range it stays there instead of wrapping to a negative value.
std::int32_t addPoints(std::int32_t score, int points);

class EntryBoard;
// ClearEntry: empties the result row and both numbers and forgets the picked column. The flags, the
// marker and the mark stay: the steps around it see to them.
void clearEntry(ExerciseState& state, EntryBoard& board);

} // namespace stolbik
