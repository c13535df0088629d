#pragma once

#include "exercise/Board.h"
#include "exercise/ExerciseState.h"
#include "exercise/Random.h"

#include <cstdint>

namespace stolbik {

// How one operand digit of a level comes about.
struct DigitRule {
    enum class Kind : std::uint8_t {
        Unused,           // 0, its cell is not a digit cell at this level
        Drawn,            // base + Random(count)
        Fixed,            // always base, no draw
        UpperHundredsLess // the upper number's hundreds digit minus 1, no draw
    };
    Kind kind = Kind::Unused;
    std::uint8_t base = 0;
    std::uint8_t count = 0;
};

// The digits of one operand by column. Drawn in the order E, D, S.
struct OperandDigits {
    DigitRule E, D, S;
};

// The look of an operand cell that holds no digit at a level.
enum class CellLook : std::uint8_t { Digit, Empty, Hidden };

struct OperandCells {
    CellLook E, D, S, T;
};

// The tasks of one level. Digits are drawn in the order upper E, D, S, then lower E, D, S.
struct TaskRule {
    OperandDigits upper;
    OperandDigits lower;
    OperandCells upperCells;
    OperandCells lowerCells;
};

// The words that the level tables (screens/Levels.cpp) are written in.
namespace rule {
inline constexpr DigitRule unused{};
constexpr DigitRule draw(std::uint8_t base, std::uint8_t count) {
    return {.kind = DigitRule::Kind::Drawn, .base = base, .count = count};
}
constexpr DigitRule fixed(std::uint8_t value) {
    return {.kind = DigitRule::Kind::Fixed, .base = value};
}
inline constexpr DigitRule upperHundredsLess{.kind = DigitRule::Kind::UpperHundredsLess};
inline constexpr CellLook digit = CellLook::Digit, empty = CellLook::Empty, hidden = CellLook::Hidden;
} // namespace rule

struct TaskNumbers {
    std::int32_t first = 0, second = 0;
};

// The two numbers of a task by the rule, as generateTask draws them, for a caller with no board.
TaskNumbers drawNumbers(const TaskRule& rule, RandomSource& random);

// Fills the digits, the numbers and the expected result by the rule of the state's Level and writes the
// operand cells. The caller has zeroed the numbers and run ClearEntry.
void generateTask(Operation op, const TaskRule& rule, ExerciseState& state, EntryBoard& board,
                  RandomSource& random);

} // namespace stolbik
