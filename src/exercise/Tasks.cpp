#include "Tasks.h"

namespace stolbik {

namespace {

using K = DigitRule::Kind;
constexpr DigitRule unused{};
constexpr DigitRule draw(std::uint8_t base, std::uint8_t count) {
    return {K::Drawn, base, count};
}
constexpr DigitRule fixed(std::uint8_t value) {
    return {K::Fixed, value, 0};
}
constexpr DigitRule upperHundredsLess{K::UpperHundredsLess, 0, 0};
constexpr CellLook digit = CellLook::Digit, empty = CellLook::Empty, hidden = CellLook::Hidden;

// Digits: E, D, S. Cells: E, D, S, T.
constexpr std::array<LevelRule, 3> additionLevels{{
    {1,
     {draw(1, 8), unused, unused},
     {draw(1, 8), unused, unused},
     {digit, empty, hidden, hidden},
     {digit, empty, hidden, hidden}},
    {2,
     {draw(0, 9), draw(1, 8), unused},
     {draw(0, 9), draw(1, 8), unused},
     {digit, digit, empty, hidden},
     {digit, digit, empty, hidden}},
    {5,
     {draw(0, 9), draw(0, 9), draw(1, 8)},
     {draw(0, 9), draw(0, 9), draw(1, 8)},
     {digit, digit, digit, empty},
     {digit, digit, digit, empty}},
}};

constexpr std::array<LevelRule, 5> subtractionLevels{{
    {1,
     {draw(0, 9), fixed(1), unused},
     {draw(1, 8), unused, unused},
     {digit, digit, hidden, hidden},
     {digit, empty, hidden, hidden}},
    {2,
     {draw(0, 9), draw(4, 5), unused},
     {draw(0, 9), draw(1, 3), unused},
     {digit, digit, empty, hidden},
     {digit, digit, empty, hidden}},
    {3,
     {draw(0, 9), draw(0, 9), draw(4, 5)},
     {draw(0, 9), draw(0, 9), fixed(1)},
     {digit, digit, digit, empty},
     {digit, digit, digit, empty}},
    {4,
     {draw(0, 9), draw(0, 9), draw(5, 4)},
     {draw(0, 9), draw(0, 9), draw(1, 3)},
     {digit, digit, digit, empty},
     {digit, digit, digit, empty}},
    {5,
     {draw(0, 9), draw(0, 9), draw(1, 8)},
     {draw(0, 9), draw(0, 9), upperHundredsLess},
     {digit, digit, digit, empty},
     {digit, digit, digit, empty}},
}};

// Operand cells by column E, D, S, T (names spelled out: this runs for every task).
constexpr std::array<const char*, 4> upperCells{"LS1E", "LS1D", "LS1S", "LS1T"};
constexpr std::array<const char*, 4> lowerCells{"LS2E", "LS2D", "LS2S", "LS2T"};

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
std::int32_t makeOperand(const std::array<DigitRule, 3>& rules, const std::array<CellLook, 4>& looks,
                         const std::array<const char*, 4>& cells, Digits& digits, const Digits& upper,
                         ControlSet& controls, RandomSource& random) {
    for (int i = 0; i < 3; ++i) {
        digits[i] = makeDigit(rules[i], upper, random);
        if (rules[i].kind != K::Unused) controls.setText(cells[i], std::to_string(digits[i]));
    }
    for (int i = 0; i < 4; ++i) {
        const char* name = cells[i];
        if (looks[i] == CellLook::Hidden) {
            controls.hide(name);
            continue;
        }
        if (looks[i] == CellLook::Empty) controls.setText(name, {});
        controls.show(name);
    }
    return 100 * digits[2] + 10 * digits[1] + digits[0];
}

} // namespace

std::span<const LevelRule> levelRules(Operation op) {
    if (op == Operation::Addition) return additionLevels;
    return subtractionLevels;
}

void generateTask(Operation op, ExerciseState& state, ControlSet& controls, RandomSource& random) {
    const LevelRule* rule = nullptr;
    for (const LevelRule& r : levelRules(op))
        if (r.level == state.level) rule = &r;
    if (rule == nullptr) return;

    state.firstNumber = makeOperand(rule->upper, rule->upperCells, upperCells, state.firstDigit,
                                    state.firstDigit, controls, random);
    state.secondNumber = makeOperand(rule->lower, rule->lowerCells, lowerCells, state.secondDigit,
                                     state.firstDigit, controls, random);
    state.expectedResult = op == Operation::Addition ? state.firstNumber + state.secondNumber
                                                     : state.firstNumber - state.secondNumber;
}

} // namespace stolbik
