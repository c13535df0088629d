#include "Entry.h"

namespace stolbik {

const EntryRules additionEntry{Operation::Addition, {989, 951, 893, 845, 797}, {944, 896, 848}};
const EntryRules subtractionEntry{Operation::Subtraction, {680, 632, 584, 536, 488}, {632, 584, 536}};

bool needsMark(Operation op, int upper, int lower, int flag) {
    if (op == Operation::Addition) return upper + lower + flag > 9;
    return upper - flag < lower;
}

void selectColumn(const EntryRules& rules, ExerciseState& state, ControlSet& controls, Column column) {
    controls.setLeft("ImT", rules.markerLeft[index(column)]);
    controls.show("ImT");
    state.activeColumn = column;
}

namespace {

void write(ExerciseState& state, ControlSet& controls, Column column, int key, bool red) {
    const std::string cell = resultCell(column);
    if (red) controls.setTextColour(cell, Colour::Red);
    controls.setText(cell, std::to_string(key));
    state.columnEntry[index(column)] = 1;
}

void showMark(ControlSet& controls, int left) {
    controls.setLeft("LUm", left);
    controls.show("LUm");
}

} // namespace

void typeDigit(const EntryRules& rules, ExerciseState& state, ControlSet& controls, SoundPlayer& sound,
               int key) {
    const Digits& up = state.firstDigit;
    const Digits& low = state.secondDigit;
    constexpr int e = index(Column::E), d = index(Column::D), s = index(Column::S);

    // With no column picked for this task nothing is written; only the boing below answers.
    switch (state.activeColumn ? *state.activeColumn : Column{0xff}) {
    case Column::E:
        write(state, controls, Column::E, key, true);
        if (needsMark(rules.op, up[e], low[e], 0)) {
            showMark(controls, rules.markLeft[e]);
            state.flagD = 1;
        }
        break;
    case Column::D:
        write(state, controls, Column::D, key, true);
        if (needsMark(rules.op, up[d], low[d], state.flagD)) {
            showMark(controls, rules.markLeft[d]);
            state.flagS = 1;
        }
        state.flagD = 0;
        break;
    case Column::S:
        // On the subtraction screen a 0 may replace a hundreds digit but not fill an empty hundreds cell.
        if (rules.op == Operation::Subtraction && key == 0 && controls.text("LSuS").empty()) break;
        write(state, controls, Column::S, key, true);
        if (needsMark(rules.op, up[s], low[s], state.flagS))
            showMark(controls, rules.markLeft[s]);
        else
            controls.hide("LUm");
        state.flagS = 0;
        break;
    case Column::T:
        write(state, controls, Column::T, key, false);
        break;
    case Column::DT:
        write(state, controls, Column::DT, key, false);
        break;
    default:
        break;
    }
    if (!controls.visible("ImT")) sound.play(boingSound, PlayMode::Async);
}

void eraseColumn(ExerciseState& state, ControlSet& controls) {
    if (!state.activeColumn || *state.activeColumn == Column::E) return;
    const Column active = *state.activeColumn;
    for (int left = index(active) + 1; left < 5; ++left)
        if (state.columnEntry[left] != 0) return;
    controls.setText(resultCell(active), {});
    state.columnEntry[index(active)] = 0;
}

std::int32_t readResultRow(const ControlSet& controls) {
    std::int32_t value = 0;
    for (Column c : {Column::T, Column::S, Column::D, Column::E}) {
        const std::string& text = controls.text(resultCell(c));
        value *= 10;
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') value += text[0] - '0';
    }
    return value;
}

std::string helpLine(Operation op, std::int32_t first, std::int32_t second, std::int32_t result) {
    const char* sign = op == Operation::Addition ? " + " : " - ";
    return "  " + std::to_string(first) + sign + std::to_string(second) + " = " + std::to_string(result);
}

} // namespace stolbik
