#include "exercise/Entry.h"

#include "exercise/Written.h"

#include <vector>

namespace stolbik {

bool needsMark(Operation op, int upper, int lower, int flag) {
    if (op == Operation::Addition) return upper + lower + flag > 9;
    return upper - flag < lower;
}

void selectColumn(ExerciseState& state, EntryBoard& board, Column column) {
    if (state.marker != column) board.showMarker(column);
    state.marker = column;
    state.activeColumn = column;
}

void hideMarker(ExerciseState& state, EntryBoard& board) {
    if (state.marker) board.hideMarker();
    state.marker.reset();
}

void setMark(ExerciseState& state, EntryBoard& board, std::optional<Column> over) {
    if (over == state.markOver) return;
    if (over)
        board.showMark(*over);
    else
        board.hideMark();
    state.markOver = over;
}

namespace {

void write(ExerciseState& state, EntryBoard& board, Column column, int key) {
    const auto digit = static_cast<std::uint8_t>(key);
    const int i = index(column);
    if (state.columnEntry[i] == 0 || state.resultDigit[i] != digit)
        board.setResult(column, std::to_string(key));
    state.columnEntry[i] = 1;
    state.resultDigit[i] = digit;
}

} // namespace

bool typeDigit(Operation op, ExerciseState& state, EntryBoard& board, int key) {
    // Deliberate: the sound goes by the marker, not by the picked column. A column picked before New
    // task leaves the marker showing with no column picked: a key then does nothing, silently.
    if (!state.activeColumn) return state.marker.has_value();
    const Digits& up = state.firstDigit;
    const Digits& low = state.secondDigit;
    constexpr int e = index(Column::E), d = index(Column::D), s = index(Column::S);

    // The mark is decided by the task's digits and the flags alone, never by the digit typed: a wrong
    // digit in the units still shows the carry the task has.
    switch (*state.activeColumn) {
    case Column::E:
        write(state, board, Column::E, key);
        if (needsMark(op, up[e], low[e], 0)) {
            setMark(state, board, Column::D);
            state.flagD = 1;
        }
        break;
    case Column::D:
        write(state, board, Column::D, key);
        if (needsMark(op, up[d], low[d], state.flagD)) {
            setMark(state, board, Column::S);
            state.flagS = 1;
        }
        state.flagD = 0;
        break;
    case Column::S:
        // On the subtraction screen a 0 may replace a hundreds digit but not fill an empty hundreds cell.
        if (op == Operation::Subtraction && key == 0 && state.columnEntry[s] == 0) break;
        write(state, board, Column::S, key);
        setMark(state, board,
                needsMark(op, up[s], low[s], state.flagS) ? std::optional(Column::T) : std::nullopt);
        state.flagS = 0;
        break;
    case Column::T:
    case Column::DT:
        write(state, board, *state.activeColumn, key);
        break;
    }
    return state.marker.has_value();
}

void eraseColumn(ExerciseState& state, EntryBoard& board) {
    if (!state.activeColumn || *state.activeColumn == Column::E) return;
    const Column active = *state.activeColumn;
    // Every column to the left, up to and including the ten-thousands, must be empty.
    for (int left = index(active) + 1; left < 5; ++left)
        if (state.columnEntry[left] != 0) return;
    if (state.columnEntry[index(active)] != 0) board.setResult(active, {});
    state.columnEntry[index(active)] = 0;
    state.resultDigit[index(active)] = 0;
}

std::int32_t readResultRow(const ExerciseState& state) {
    // The ten-thousands cell is not read: a result has at most four digits.
    std::int32_t value = 0;
    for (Column c : {Column::T, Column::S, Column::D, Column::E}) {
        value *= 10;
        if (state.columnEntry[index(c)] != 0) value += state.resultDigit[index(c)];
    }
    return value;
}

std::string writtenResultRow(const ExerciseState& state) {
    std::vector<std::string> cells;
    for (Column c : {Column::DT, Column::T, Column::S, Column::D, Column::E})
        cells.push_back(state.columnEntry[index(c)] != 0 ? std::to_string(state.resultDigit[index(c)]) : "");
    return writtenFromRight(cells);
}

std::string helpLine(Operation op, std::int32_t first, std::int32_t second, std::int32_t result) {
    const char* sign = op == Operation::Addition ? " + " : " - ";
    return "  " + std::to_string(first) + sign + std::to_string(second) + " = " + std::to_string(result);
}

} // namespace stolbik
