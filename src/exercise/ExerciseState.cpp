/*
 * Names the columns, adds points with a ceiling, and empties a column screen's entry in the state
 * and on the board together.
 */
#include "exercise/ExerciseState.h"

#include "exercise/Board.h"

#include <limits>

namespace stolbik {

const char* code(Column c) {
    static constexpr std::array<const char*, 5> codes{"E", "D", "S", "T", "DT"};
    return codes[index(c)];
}

std::int32_t addPoints(std::int32_t score, int points) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Tested before the addition because signed overflow is undefined: with 5 points, a score of
    // top - 3 gives top.
    if (points > 0 && score > top - points) return top;
    return score + points;
}

void clearEntry(ExerciseState& state, EntryBoard& board) {
    state.enteredResult = 0;
    state.columnEntry = {};
    state.resultDigit = {};
    state.activeColumn.reset();
    for (Column c : {Column::DT, Column::T, Column::S, Column::D, Column::E})
        board.setResult(c, {});
    // The numbers leave the board only; firstDigit and secondDigit keep their values.
    for (Row row : {Row::Upper, Row::Lower})
        for (Column c : {Column::T, Column::S, Column::D, Column::E})
            board.setOperand(row, c, {});
}

} // namespace stolbik
