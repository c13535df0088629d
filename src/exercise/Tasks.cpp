#include "exercise/Tasks.h"

#include <array>

namespace stolbik {

namespace {

using K = DigitRule::Kind;
constexpr DigitRule unused{};
constexpr DigitRule draw(std::uint8_t base, std::uint8_t count) {
    return {.kind = K::Drawn, .base = base, .count = count};
}
constexpr DigitRule fixed(std::uint8_t value) {
    return {.kind = K::Fixed, .base = value};
}
constexpr DigitRule upperHundredsLess{.kind = K::UpperHundredsLess};
constexpr CellLook digit = CellLook::Digit, empty = CellLook::Empty, hidden = CellLook::Hidden;

constexpr std::array<LevelRule, 3> additionLevels{{
    {.level = 1,
     .upper = {.E = draw(1, 8), .D = unused, .S = unused},
     .lower = {.E = draw(1, 8), .D = unused, .S = unused},
     .upperCells = {.E = digit, .D = empty, .S = hidden, .T = hidden},
     .lowerCells = {.E = digit, .D = empty, .S = hidden, .T = hidden}},
    {.level = 2,
     .upper = {.E = draw(0, 9), .D = draw(1, 8), .S = unused},
     .lower = {.E = draw(0, 9), .D = draw(1, 8), .S = unused},
     .upperCells = {.E = digit, .D = digit, .S = empty, .T = hidden},
     .lowerCells = {.E = digit, .D = digit, .S = empty, .T = hidden}},
    {.level = 5,
     .upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
     .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
     .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
     .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}},
}};

constexpr std::array<LevelRule, 5> subtractionLevels{{
    {.level = 1,
     .upper = {.E = draw(0, 9), .D = fixed(1), .S = unused},
     .lower = {.E = draw(1, 8), .D = unused, .S = unused},
     .upperCells = {.E = digit, .D = digit, .S = hidden, .T = hidden},
     .lowerCells = {.E = digit, .D = empty, .S = hidden, .T = hidden}},
    {.level = 2,
     .upper = {.E = draw(0, 9), .D = draw(4, 5), .S = unused},
     .lower = {.E = draw(0, 9), .D = draw(1, 3), .S = unused},
     .upperCells = {.E = digit, .D = digit, .S = empty, .T = hidden},
     .lowerCells = {.E = digit, .D = digit, .S = empty, .T = hidden}},
    {.level = 3,
     .upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(4, 5)},
     .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = fixed(1)},
     .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
     .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}},
    {.level = 4,
     .upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(5, 4)},
     .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 3)},
     .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
     .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}},
    {.level = 5,
     .upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
     .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = upperHundredsLess},
     .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
     .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}},
}};

std::uint8_t makeDigit(const DigitRule& rule, const Digits& upper, RandomSource& random) {
    switch (rule.kind) {
    case K::Unused:
        return 0;
    case K::Drawn:
        return static_cast<std::uint8_t>(rule.base + random.next(rule.count));
    case K::Fixed:
        return rule.base;
    case K::UpperHundredsLess:
        return static_cast<std::uint8_t>(upper[index(Column::S)] - 1);
    }
    return 0;
}

// Draws and writes one operand; returns its value.
std::int32_t makeOperand(Row row, const OperandDigits& rules, const OperandCells& looks, Digits& digits,
                         const Digits& upper, EntryBoard& board, RandomSource& random) {
    const std::array<const DigitRule*, 3> digitRules{&rules.E, &rules.D, &rules.S};
    for (int i = 0; i < 3; ++i) {
        digits[i] = makeDigit(*digitRules[i], upper, random);
        if (digitRules[i]->kind != K::Unused) board.setOperand(row, allColumns[i], std::to_string(digits[i]));
    }
    const std::array<CellLook, 4> cellLooks{looks.E, looks.D, looks.S, looks.T};
    for (int i = 0; i < 4; ++i) {
        if (cellLooks[i] == CellLook::Hidden) {
            board.showOperand(row, allColumns[i], false);
            continue;
        }
        if (cellLooks[i] == CellLook::Empty) board.setOperand(row, allColumns[i], {});
        board.showOperand(row, allColumns[i], true);
    }
    return 100 * digits[2] + 10 * digits[1] + digits[0];
}

} // namespace

std::span<const LevelRule> levelRules(Operation op) {
    if (op == Operation::Addition) return additionLevels;
    return subtractionLevels;
}

void generateTask(Operation op, ExerciseState& state, EntryBoard& board, RandomSource& random) {
    const LevelRule* rule = nullptr;
    for (const LevelRule& r : levelRules(op))
        if (r.level == state.level) rule = &r;
    if (rule == nullptr) return;

    state.firstNumber = makeOperand(Row::Upper, rule->upper, rule->upperCells, state.firstDigit,
                                    state.firstDigit, board, random);
    state.secondNumber = makeOperand(Row::Lower, rule->lower, rule->lowerCells, state.secondDigit,
                                     state.firstDigit, board, random);
    state.expectedResult = op == Operation::Addition ? state.firstNumber + state.secondNumber
                                                     : state.firstNumber - state.secondNumber;
}

} // namespace stolbik
