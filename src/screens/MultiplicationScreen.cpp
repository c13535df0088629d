#include "screens/MultiplicationScreen.h"
#include "screens/ScreenList.h"

#include "screens/Names.h"

#include <algorithm>
#include <string>

namespace stolbik {

namespace {

using namespace name;

// The multiplicand and the multiplier are the operands, each with the cells S, D and E: the multiplier
// stands in S and D when the multiplicand ends in a zero.
bool operandHasCell(bool multiplier, Column column) {
    (void)multiplier;
    return index(column) < 3;
}

} // namespace

// The board.

void ProductScreenBoard::setOperand(bool multiplier, Column column, std::string text) {
    if (operandHasCell(multiplier, column))
        c_.setText(layout::operandCell(multiplier, column), std::move(text));
}

void ProductScreenBoard::showOperand(bool multiplier, Column column, bool shown) {
    if (operandHasCell(multiplier, column)) c_.setVisible(layout::operandCell(multiplier, column), shown);
}

void ProductScreenBoard::showRow(ProductRow row, bool shown) {
    for (Column column : allColumns)
        if (rowHasCell(row, column)) c_.setVisible(layout::productCell(row, column), shown);
    if (row == ProductRow::Sum) {
        c_.setVisible(SumLine, shown);
        c_.setVisible(LPlus2, shown);
    }
}

void ProductScreenBoard::showCell(ProductRow row, Column column, bool shown) {
    if (rowHasCell(row, column)) c_.setVisible(layout::productCell(row, column), shown);
}

void ProductScreenBoard::setCell(ProductRow row, Column column, std::string text) {
    c_.setText(layout::productCell(row, column), std::move(text));
}

void ProductScreenBoard::showMarker(ProductRow row, Column column) {
    const Rect& cell = c_.at(layout::productCell(row, column)).rect;
    c_.setLeft(ImT, cell.left);
    c_.setTop(ImT, cell.top + cell.height + places_.markerGap);
    c_.show(ImT);
}

void ProductScreenBoard::hideMarker() {
    c_.hide(ImT);
}

void ProductScreenBoard::showCarry(bool forSum, Column over, int digit) {
    c_.setLeft(LUm, c_.at(layout::productCell(ProductRow::Sum, over)).rect.left + places_.carryInset);
    c_.setTop(LUm, forSum ? places_.carryTopSum : places_.carryTopProduct);
    c_.setText(LUm, std::to_string(digit));
    c_.show(LUm);
}

void ProductScreenBoard::hideCarry() {
    c_.hide(LUm);
}

void ProductScreenBoard::markWrong(ProductRow row, bool wrong) {
    c_.setVisible(layout::wrongRowMark(row), wrong);
}

// The screen.

namespace {

constexpr Step newTask[] = {Step::DisableLevels, Step::DisableNewTask, Step::HideCoin,     Step::HideHelp,
                            Step::ClearHelpUsed, Step::GenerateTask,   Step::HideContinue, Step::EnableKeypad};
constexpr Step continueTask[] = {Step::DisableLevels, Step::HideCoin,     Step::HideHelp,    Step::ClearHelpUsed,
                                 Step::GenerateTask,  Step::HideContinue, Step::EnableKeypad};
constexpr Name frame[] = {LPlus, ResultLine};
constexpr Name helpLines[] = {LbHelp, LbHelp2};

} // namespace

// Help costs the task's points; the level buttons come back when the coin is in the chest.
const ExerciseFlow multiplicationFlow{
    .id = ScreenId::Umn,
    .title = "Умножение",
    .operation = multiplicationSign,
    .places = layout::umnPlaces.column,
    // The score is a signed 32-bit number like the other screens' (an 8-bit one would lose points).
    .scoreFiles = {"AU.txt", "EU.txt"},
    .levelSwitchOrder = {},
    .newTask = newTask,
    .continueTask = continueTask,
    .rightAnswer = rightAnswerSteps,
    .fallEnd = fallEndSteps,
    .shownWithPlayer = frame,
    .helpLines = helpLines,
    .helpCostsPoints = true,
    .revealBoard = false,
};

MultiplicationScreen::MultiplicationScreen(const Services& services, Timer& coinTimer)
    : ExerciseShell(multiplicationFlow, layout::umnColumns(), services, coinTimer),
      board_(controls(), layout::umnPlaces) {}

bool MultiplicationScreen::pickCell(std::string_view name) {
    for (ProductRow row : allProductRows)
        for (Column column : allColumns)
            if (rowHasCell(row, column) && name == layout::productCell(row, column)) {
                selectCell(entry_, board_, row, column);
                return true;
            }
    return false;
}

bool MultiplicationScreen::typeDigit(int digit) {
    return typeProductDigit(entry_, board_, digit);
}

void MultiplicationScreen::erase() {
    eraseProductCell(entry_, board_);
}

void MultiplicationScreen::drawTask() {
    const std::uint8_t level = state().level;
    setUpTask(entry_, board_, drawMultiplication(level, taskDraws(multiplicationDraw(level))));
}

ExerciseShell::Verdict MultiplicationScreen::judge() {
    const ProductVerdict verdict = checkProduct(entry_);
    for (ProductRow row : allProductRows)
        markWrong(entry_, board_, row, false);
    wrongRows_ = verdict.wrongRows;
    return {.right = verdict.right, .written = writtenRow(entry_, entry_.task.answerRow())};
}

void MultiplicationScreen::showWrong() {
    for (ProductRow row : wrongRows_)
        markWrong(entry_, board_, row, true);
}

void MultiplicationScreen::hideMarker() {
    hideProductMarker(entry_, board_);
}

std::string MultiplicationScreen::help() {
    const std::string partial = partialProductsHelp(entry_.task);
    controls().setVisible(LbHelp2, !partial.empty());
    controls().setText(LbHelp2, partial);
    return multiplicationHelp(entry_.task);
}

// A wrong answer glows on the rows that are wrong; a key with no cell picked blinks on every cell that
// can be picked.
std::vector<Rect> MultiplicationScreen::echoAreas(EchoLook look) const {
    std::vector<Rect> areas;
    for (ProductRow row : allProductRows) {
        const bool wanted = look == EchoLook::Blink
                                ? entry_.task.usesRow(row)
                                : std::find(wrongRows_.begin(), wrongRows_.end(), row) != wrongRows_.end();
        if (!wanted) continue;
        for (Column column : allColumns)
            if (rowHasCell(row, column)) areas.push_back(controls().at(layout::productCell(row, column)).rect);
    }
    return areas;
}

std::string MultiplicationScreen::arrowControl(Key key) const {
    // With no cell picked, the first press picks the units of the first row; then Left and Right move
    // along the picked row, Up and Down to the row above or below, onto the cell where that row is
    // written next.
    const MultiplicationTask& task = entry_.task;
    if (!entry_.active) return layout::productCell(ProductRow::First, task.lowest(ProductRow::First));
    auto [row, column] = *entry_.active;
    if (key == Key::Left || key == Key::Right) {
        const int col = index(column) + (key == Key::Left ? 1 : -1);
        if (col < 0 || col > 4 || !task.hasCell(row, allColumns[std::size_t(col)])) return {};
        return layout::productCell(row, allColumns[std::size_t(col)]);
    }
    const int r = static_cast<int>(row) + (key == Key::Down ? 1 : -1);
    if (r < 0 || r > 2 || !task.usesRow(static_cast<ProductRow>(r))) return {};
    const ProductRow to = static_cast<ProductRow>(r);
    return layout::productCell(to, nextCell(entry_, to));
}

void MultiplicationScreen::noteTask(JournalEntry& e) const {
    e.first = entry_.task.first;
    e.second = entry_.task.second;
    e.answer = entry_.task.product();
}

} // namespace stolbik
