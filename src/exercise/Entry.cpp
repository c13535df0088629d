#include "exercise/Entry.h"

#include "exercise/Written.h"

#include <vector>

namespace stolbik {

bool needsMark(Operation op, int upper, int lower, int flag) {
    if (op == Operation::Addition) return upper + lower + flag > 9;
    return upper - flag < lower;
}

void selectColumn(ExerciseState& state, EntryBoard& board, Column column) {
    board.showMarker(column);
    state.activeColumn = column;
}

namespace {

void write(ExerciseState& state, EntryBoard& board, Column column, int key) {
    board.setResult(column, std::to_string(key));
    state.columnEntry[index(column)] = 1;
}

} // namespace

bool typeDigit(Operation op, ExerciseState& state, EntryBoard& board, int key) {
    // Deliberate: the sound goes by the marker, not by the picked column. A column picked before New
    // task leaves the marker showing with no column picked: a key then does nothing, silently.
    if (!state.activeColumn) return board.markerShown();
    const Digits& up = state.firstDigit;
    const Digits& low = state.secondDigit;
    constexpr int e = index(Column::E), d = index(Column::D), s = index(Column::S);

    // The mark is decided by the task's digits and the flags alone, never by the digit typed: a wrong
    // digit in the units still shows the carry the task has.
    switch (*state.activeColumn) {
    case Column::E:
        write(state, board, Column::E, key);
        if (needsMark(op, up[e], low[e], 0)) {
            board.showMark(Column::D);
            state.flagD = 1;
        }
        break;
    case Column::D:
        write(state, board, Column::D, key);
        if (needsMark(op, up[d], low[d], state.flagD)) {
            board.showMark(Column::S);
            state.flagS = 1;
        }
        state.flagD = 0;
        break;
    case Column::S:
        // On the subtraction screen a 0 may replace a hundreds digit but not fill an empty hundreds cell.
        if (op == Operation::Subtraction && key == 0 && board.result(Column::S).empty()) break;
        write(state, board, Column::S, key);
        if (needsMark(op, up[s], low[s], state.flagS))
            board.showMark(Column::T);
        else
            board.hideMark();
        state.flagS = 0;
        break;
    case Column::T:
    case Column::DT:
        write(state, board, *state.activeColumn, key);
        break;
    }
    return board.markerShown();
}

void eraseColumn(ExerciseState& state, EntryBoard& board) {
    if (!state.activeColumn || *state.activeColumn == Column::E) return;
    const Column active = *state.activeColumn;
    // Every column to the left, up to and including the ten-thousands, must be empty.
    for (int left = index(active) + 1; left < 5; ++left)
        if (state.columnEntry[left] != 0) return;
    board.setResult(active, {});
    state.columnEntry[index(active)] = 0;
}

std::int32_t readResultRow(const EntryBoard& board) {
    // The ten-thousands cell is not read: a result has at most four digits.
    std::int32_t value = 0;
    for (Column c : {Column::T, Column::S, Column::D, Column::E}) {
        const std::string& text = board.result(c);
        value *= 10;
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') value += text[0] - '0';
    }
    return value;
}

std::string writtenResultRow(const EntryBoard& board) {
    std::vector<std::string> cells;
    for (Column c : {Column::DT, Column::T, Column::S, Column::D, Column::E})
        cells.push_back(board.result(c));
    return writtenFromRight(cells);
}

std::string helpLine(Operation op, std::int32_t first, std::int32_t second, std::int32_t result) {
    const char* sign = op == Operation::Addition ? " + " : " - ";
    return "  " + std::to_string(first) + sign + std::to_string(second) + " = " + std::to_string(result);
}

} // namespace stolbik
