#include "screens/ColumnScreen.h"

#include "exercise/Entry.h"
#include "exercise/Tasks.h"

#include <string>

namespace stolbik {

using namespace name;

ColumnScreen::ColumnScreen(const ExerciseFlow& twin, ControlSet controls, const Services& services,
                           Timer& coinTimer)
    : ExerciseShell(twin, std::move(controls), services, coinTimer),
      op_(twin.operation == '+' ? Operation::Addition : Operation::Subtraction),
      board_(this->controls(), twin.places) {}

bool ColumnScreen::pickCell(std::string_view name) {
    for (Column column : allColumns)
        if (name == layout::resultCell(column)) {
            selectColumn(exerciseState(), board_, column);
            return true;
        }
    return false;
}

bool ColumnScreen::typeDigit(int digit) {
    return stolbik::typeDigit(op_, exerciseState(), board_, digit);
}

void ColumnScreen::erase() {
    eraseColumn(exerciseState(), board_);
}

std::string ColumnScreen::arrowControl(Key key) const {
    // The result row has one line: Up and Down have nowhere to go.
    if (key != Key::Left && key != Key::Right) return {};
    // The arrows move the picked column along the result row; with none picked they pick the units.
    int column = 0;
    if (state().activeColumn) column = index(*state().activeColumn) + (key == Key::Left ? 1 : -1);
    if (column < 0 || column >= int(allColumns.size())) return {};
    return layout::resultCell(allColumns[std::size_t(column)]);
}

void ColumnScreen::drawTask() {
    // A level without a row draws nothing.
    if (const ColumnLevel* level = findLevel(flow().places.levels, state().level))
        generateTask(op_, level->tasks, exerciseState(), board_, taskDraws(columnDraw(op_, level->tasks)));
}

ExerciseShell::Verdict ColumnScreen::judge() {
    ExerciseState& s = exerciseState();
    s.enteredResult = readResultRow(s);
    // Deliberate: the answer is worked out again from the two numbers rather than taken from
    // ExpectedResult, as the screens always did; both hold the same value while a task is on the board.
    const std::int32_t right =
        op_ == Operation::Addition ? s.firstNumber + s.secondNumber : s.firstNumber - s.secondNumber;
    return {.right = s.enteredResult == right, .written = writtenResultRow(s)};
}

void ColumnScreen::hideMarker() {
    stolbik::hideMarker(exerciseState(), board_);
}

std::string ColumnScreen::help() {
    const ExerciseState& s = exerciseState();
    return helpLine(op_, s.firstNumber, s.secondNumber, s.expectedResult);
}

// The echo on the cells of the result row: tinted after a wrong answer; blinking, as the places where a
// column can be picked, after a key with none picked.
std::vector<Rect> ColumnScreen::echoAreas(EchoLook) const {
    std::vector<Rect> areas;
    for (Column column : allColumns)
        if (const Control& cell = controls().at(layout::resultCell(column)); cell.visible)
            areas.push_back(cell.rect);
    return areas;
}

void ColumnScreen::noteTask(JournalEntry& e) const {
    e.first = state().firstNumber;
    e.second = state().secondNumber;
    e.answer = state().enteredResult;
}

void ColumnScreen::boardStep(Step step) {
    ExerciseState& s = exerciseState();
    switch (step) {
    case Step::ZeroNumbers:
        s.firstNumber = s.secondNumber = s.expectedResult = 0;
        break;
    case Step::ClearFlags:
        s.flagD = s.flagS = 0;
        break;
    case Step::ClearEntry:
        clearEntry(s, board_);
        break;
    case Step::HideMark:
        setMark(s, board_, std::nullopt);
        break;
    default:
        break;
    }
}

} // namespace stolbik
