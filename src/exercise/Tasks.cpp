/*
 * Turns a level's rule into two operands, one digit at a time. The upper operand is completed
 * before the lower one, because a lower digit may be derived from the upper hundreds. Both entry
 * points share the same drawing code, so an equal random sequence gives equal numbers; only
 * generateTask also fills the state and board.
 */
#include "exercise/Tasks.h"

#include <array>

namespace stolbik {

namespace {

using K = DigitRule::Kind;

std::uint8_t makeDigit(const DigitRule& rule, const Digits& upper, RandomSource& random) {
    switch (rule.kind) {
    case K::Unused:
        return 0;
    case K::Drawn:
        return static_cast<std::uint8_t>(rule.base + random.next(rule.count));
    case K::Fixed:
        return rule.base;
    case K::UpperHundredsLess:
        // Needs the upper digits already drawn, with hundreds of at least 1: 0 - 1 would wrap to
        // 255 in the byte.
        return static_cast<std::uint8_t>(upper[index(Column::S)] - 1);
    }
    return 0;
}

// Draws one operand's digits; returns its value.
std::int32_t drawOperand(const OperandDigits& rules, Digits& digits, const Digits& upper,
                         RandomSource& random) {
    const std::array<const DigitRule*, 3> digitRules{&rules.E, &rules.D, &rules.S};
    for (int i = 0; i < 3; ++i)
        digits[i] = makeDigit(*digitRules[i], upper, random);
    // Slot 0 holds the units, so digits drawn as 7, 4, 2 give 247.
    return 100 * digits[2] + 10 * digits[1] + digits[0];
}

// Draws and writes one operand; returns its value.
std::int32_t makeOperand(Row row, const OperandDigits& rules, const OperandCells& looks, Digits& digits,
                         const Digits& upper, EntryBoard& board, RandomSource& random) {
    const std::int32_t value = drawOperand(rules, digits, upper, random);
    const std::array<const DigitRule*, 3> digitRules{&rules.E, &rules.D, &rules.S};
    // A drawn 0 is written as "0", while an unused digit leaves its cell's text alone.
    for (int i = 0; i < 3; ++i)
        if (digitRules[i]->kind != K::Unused) board.setOperand(row, allColumns[i], std::to_string(digits[i]));
    const std::array<CellLook, 4> cellLooks{looks.E, looks.D, looks.S, looks.T};
    for (int i = 0; i < 4; ++i) {
        if (cellLooks[i] == CellLook::Hidden) {
            board.showOperand(row, allColumns[i], false);
            continue;
        }
        // Only an Empty cell has its text cleared; a Hidden one has already been skipped with its
        // text untouched.
        if (cellLooks[i] == CellLook::Empty) board.setOperand(row, allColumns[i], {});
        board.showOperand(row, allColumns[i], true);
    }
    return value;
}

} // namespace

TaskNumbers drawNumbers(const TaskRule& rule, RandomSource& random) {
    Digits upper{}, lower{};
    const std::int32_t first = drawOperand(rule.upper, upper, upper, random);
    return {.first = first, .second = drawOperand(rule.lower, lower, upper, random)};
}

void generateTask(Operation op, const TaskRule& rule, ExerciseState& state, EntryBoard& board,
                  RandomSource& random) {
    // firstDigit is passed twice: as the digits to fill and as the upper digits.
    state.firstNumber = makeOperand(Row::Upper, rule.upper, rule.upperCells, state.firstDigit,
                                    state.firstDigit, board, random);
    state.secondNumber = makeOperand(Row::Lower, rule.lower, rule.lowerCells, state.secondDigit,
                                     state.firstDigit, board, random);
    state.expectedResult = op == Operation::Addition ? state.firstNumber + state.secondNumber
                                                     : state.firstNumber - state.secondNumber;
}

} // namespace stolbik
