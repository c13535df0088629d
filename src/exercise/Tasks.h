#pragma once

#include "exercise/Board.h"
#include "exercise/ExerciseState.h"
#include "exercise/Random.h"

#include <cstdint>
#include <span>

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

// One level of one screen. Digits are drawn in the order upper E, D, S, then lower E, D, S.
struct LevelRule {
    std::uint8_t level;
    OperandDigits upper;
    OperandDigits lower;
    OperandCells upperCells;
    OperandCells lowerCells;
};

std::span<const LevelRule> levelRules(Operation op);

// Fills the digits, the numbers and the expected result for the state's Level and writes the operand
// cells. The caller has zeroed the numbers and run ClearEntry. A level without a rule draws nothing.
void generateTask(Operation op, ExerciseState& state, EntryBoard& board, RandomSource& random);

} // namespace stolbik
