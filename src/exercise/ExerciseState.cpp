#include "ExerciseState.h"

#include <limits>

namespace stolbik {

const char* code(Column c) {
    static constexpr std::array<const char*, 5> codes{"E", "D", "S", "T", "DT"};
    return codes[index(c)];
}

std::string upperCell(Column c) {
    return std::string("LS1") + code(c);
}
std::string lowerCell(Column c) {
    return std::string("LS2") + code(c);
}
std::string resultCell(Column c) {
    return std::string("LSu") + code(c);
}

std::int32_t addPoints(std::int32_t score, int points) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    if (points > 0 && score > top - points) return top;
    return score + points;
}

void clearEntry(ExerciseState& state, ControlSet& controls) {
    state.enteredResult = 0;
    state.columnEntry = {};
    state.activeColumn.reset();
    for (const char* name : {"LSuDT", "LSuT", "LSuS", "LSuD", "LSuE", "LS1T", "LS1S", "LS1D", "LS1E", "LS2T",
                             "LS2S", "LS2D", "LS2E"})
        controls.setText(name, {});
}

void enableKeypad(ControlSet& controls) {
    for (const char* name : keypadGroup)
        controls.enable(name);
}

void disableKeypad(ControlSet& controls) {
    for (const char* name : keypadGroup)
        controls.disable(name);
}

} // namespace stolbik
