/*
 * Keeps a long division as a task, the child's entry and an optional marked line, and draws them
 * onto the controls. drawTask makes all three anew and draws the whole board. After that a click
 * or a key takes a snapshot with drawn(), changes entry_ or marked_, and lets drawChanges redraw
 * what differs. Rows share one numbering, with the working rows after the quotient and the
 * remainder; controlOf turns a cell into a control's name and cellNames_ turns the name back. That
 * map is filled in drawTask, so no click finds a cell before the first task.
 */
#include "screens/DivisionScreen.h"
#include "screens/ScreenList.h"

#include "screens/DelenLayout.h"
#include "screens/Names.h"

#include <string>

namespace stolbik {

using namespace name;

namespace {

// New task serves once; Continue brings every later task.
constexpr Step newTask[] = {Step::DisableNewTask, Step::DisableLevels, Step::HideCoin,
                            Step::HideHelp,       Step::ClearHelpUsed, Step::GenerateTask, Step::EnableKeypad};
// HideHelp matters for the score too: AddPoints asks whether the help line is showing, so a line
// left up would cost the next right answer its points.
constexpr Step continueTask[] = {Step::HideContinue,  Step::DisableLevels, Step::HideCoin,    Step::HideHelp,
                                 Step::ClearHelpUsed, Step::GenerateTask,  Step::EnableKeypad};
constexpr Name helpLine[] = {LbHelp};

// Help costs the points, as on the addition screen: the whole answer was on the board; the level buttons
// come back when the coin is in the chest.
const ExerciseFlow divisionFlow{
    .id = ScreenId::Delen,
    .title = "Деление",
    .operation = ':',
    .places = layout::delenPlaces,
    .scoreFiles = {"AD.txt", "ED.txt"},
    .levelSwitchOrder = {},
    .newTask = newTask,
    .continueTask = continueTask,
    .rightAnswer = rightAnswerSteps,
    .fallEnd = fallEndSteps,
    .shownWithPlayer = {},
    .helpLines = helpLine,
    .helpCostsPoints = true,
    .revealBoard = false,
};

} // namespace

// The shell keeps a reference to the flow, not a copy, so divisionFlow has to live as long as the
// program does.
DivisionScreen::DivisionScreen(ControlSet controls, const Services& services, Timer& coinTimer)
    : ExerciseShell(divisionFlow, std::move(controls), services, coinTimer) {}

std::unique_ptr<Screen> makeDelen(ControlSet controls, const Services& services, Timer& coinTimer) {
    return std::make_unique<DivisionScreen>(std::move(controls), services, coinTimer);
}

std::optional<DivisionCell> DivisionScreen::cellOf(std::string_view control) const {
    const auto found = cellNames_.find(control);
    if (found == cellNames_.end()) return std::nullopt;
    return found->second;
}

// Working rows start at row 2, so c.row - 1 is the line's number from 1. With a three-digit
// dividend the offset is 1, and cell 0 of a row whose first column is 1 lands in column 1 + 1 + 0
// + 1 = 3. A working row must exist in entry_, because its first column is read from there.
std::string DivisionScreen::controlOf(DivisionCell c) const {
    if (c.row == quotientRow) return layout::quotientCell(c.cell + 1);
    if (c.row == remainderRow) return layout::remainderCell(c.cell + 1);
    // The dividend stands right-aligned at the corner; a working line's cells lie under its digits.
    return layout::workingCell(c.row - 1,
                               dividendOffset() + entry_.rowFirstColumn[std::size_t(c.row)] + c.cell + 1);
}

// For a dividend of 156 this is 4 - 3 = 1. With no task it is the full 4, so showBoard shows no
// dividend cell.
int DivisionScreen::dividendOffset() const {
    return layout::delenColumns - (task_.onBoard() ? digitCount(task_.dividend) : 0);
}

bool DivisionScreen::pickCell(std::string_view name) {
    const auto cell = cellOf(name);
    if (!cell) return false;
    const Drawn before = drawn();
    // The qualifier is needed: inside the class the plain name means this method, not the free
    // function that changes the entry.
    stolbik::pickCell(entry_, *cell);
    drawChanges(before);
    return true;
}

bool DivisionScreen::typeDigit(int digit) {
    const Drawn before = drawn();
    if (!typeDivisionDigit(entry_, digit)) return false;
    // A digit written into the marked line takes its mark away. The row comes from the snapshot
    // because typing may move the pick; a refused digit has already returned and leaves the mark
    // alone.
    if (marked_ && before.picked && before.picked->row == workingRow(*marked_)) marked_.reset();
    drawChanges(before);
    return true;
}

void DivisionScreen::erase() {
    const Drawn before = drawn();
    // Looked at before the erasing, while the pick is still the one the key met.
    if (marked_ && entry_.picked && entry_.picked->row == workingRow(*marked_)) marked_.reset();
    eraseDivisionCell(entry_);
    drawChanges(before);
}

void DivisionScreen::drawTask() {
    const std::uint8_t level = state().level;
    task_ = drawDivision(level, taskDraws(divisionDraw(level)));
    // An unknown level gives a null row and is treated as a level without a remainder.
    const DivisionLevel* row = divisionLevel(level);
    entry_ = DivisionEntry::forTask(task_, row != nullptr && row->remainder);
    marked_.reset();
    workingShown_ = false;
    // A click arrives as a control's name: each cell's name is made once for the task.
    cellNames_.clear();
    // controlOf reads both task_ and entry_, so the names can be made only after both are set for
    // the new task.
    for (int r = 0; r < entry_.rowCount(); ++r)
        for (int cell = 0; cell < int(entry_.rows[std::size_t(r)].size()); ++cell)
            cellNames_.emplace(controlOf({r, cell}), DivisionCell{r, cell});
    showBoard();
}

void DivisionScreen::drawChanges(const Drawn& before) {
    // The cell typed into or emptied is the one picked before the key or the one picked after it.
    if (before.marked != marked_) {
        // marked_ counts working lines from 0, drawLine from 1. The old line is redrawn to lose
        // its yellow, the new one to gain it.
        if (before.marked) drawLine(*before.marked + 1);
        if (marked_) drawLine(*marked_ + 1);
    }
    if (before.picked) drawCell(*before.picked);
    if (entry_.picked && entry_.picked != before.picked) drawCell(*entry_.picked);
}

Colour DivisionScreen::cellBackground(DivisionCell cell) const {
    // The pick wins over the mark, so the picked cell of a line marked wrong still shows as
    // picked.
    if (entry_.exists(cell) && entry_.picked == cell) return Colour::Window;
    return cell.row >= workingRow(0) && marked_ == cell.row - workingRow(0) ? Colour::Yellow : Colour::Silver;
}

// Also takes quotient and remainder cells that the task does not have: these are hidden and
// emptied, which clears what an earlier task left there.
void DivisionScreen::drawCell(DivisionCell cell) {
    ControlSet& c = controls();
    const std::string name = controlOf(cell);
    const bool exists = entry_.exists(cell);
    c.setVisible(name, exists);
    c.setText(name, exists ? entry_.text(cell) : "");
    c.setBackground(name, cellBackground(cell));
}

void DivisionScreen::drawLine(int line) {
    ControlSet& c = controls();
    const std::vector<WorkingRow> lines = workingRows(task_);
    const int row = workingRow(line - 1);
    // The task may need fewer lines than the board has. For an unused line the entry's first
    // column is not read, and cell -1 stands for no cell, so everything on the line is hidden.
    const bool used = line <= int(lines.size());
    const bool product = used && lines[std::size_t(line - 1)].kind == WorkingRow::Kind::Product;
    const int offset = dividendOffset();
    for (int col = 1; col <= layout::delenColumns; ++col) {
        // The reverse of controlOf: with offset 1 and first column 1, column 3 gives cell 3 - 1 -
        // 1 - 1 = 0. Columns outside the row give a number that exists() turns down.
        const int cell = used ? col - 1 - offset - entry_.rowFirstColumn[std::size_t(row)] : -1;
        const std::string name = layout::workingCell(line, col);
        const DivisionCell at{row, used ? cell : -1};
        const bool exists = entry_.exists(at);
        c.setVisible(name, exists);
        c.setText(name, exists ? entry_.text(at) : "");
        c.setBackground(name, cellBackground(at));
        // The text colour is set here and not in drawCell, so a change of workingShown_ shows only
        // once the lines are redrawn.
        c.setTextColour(name, workingShown_ ? Colour::Navy : Colour::Red);
        c.setVisible(layout::underline(line, col), product && exists);
    }
    c.setVisible(layout::minusSign(line), product);
    if (product) {
        // The minus follows the product's first cell, which moves from line to line and from task
        // to task, so its place is set at each drawing.
        const int first = offset + entry_.rowFirstColumn[std::size_t(row)] + 1;
        c.setLeft(layout::minusSign(line), c.at(layout::workingCell(line, first)).rect.left - 30);
    }
}

void DivisionScreen::showBoard() {
    ControlSet& c = controls();
    const bool onBoard = task_.onBoard();
    const std::string dividend = onBoard ? std::to_string(task_.dividend) : std::string{};
    const std::string divisor = onBoard ? std::to_string(task_.divisor) : std::string{};
    const int offset = dividendOffset();
    for (int col = 1; col <= layout::delenColumns; ++col) {
        // For 156 the offset is 1: column 1 is hidden, column 2 takes the digit at index 0 and
        // column 4 the one at index 2. Testing col > offset also keeps the substr position from
        // going below zero.
        const bool shown = col > offset;
        c.setVisible(layout::dividendCell(col), shown);
        c.setText(layout::dividendCell(col), shown ? dividend.substr(std::size_t(col - offset - 1), 1) : "");
    }
    for (int i = 1; i <= 2; ++i) {
        c.setVisible(layout::divisorCell(i), i <= int(divisor.size()));
        c.setText(layout::divisorCell(i),
                  i <= int(divisor.size()) ? divisor.substr(std::size_t(i - 1), 1) : "");
    }
    c.setVisible(LUgV, onBoard);
    c.setVisible(LUgH, onBoard);
    // The row count is tested first so that an entry without rows is not indexed.
    c.setVisible(LOst, entry_.rowCount() > remainderRow && !entry_.rows[remainderRow].empty());

    for (int i = 0; i < layout::delenColumns; ++i)
        drawCell({quotientRow, i});
    for (int i = 0; i < 2; ++i)
        drawCell({remainderRow, i});
    for (int line = 1; line <= layout::delenWorkingLines; ++line)
        drawLine(line);
}

// The wrong line is only remembered here. The shell judges on every confirm, whatever the phase,
// and calls showWrong just for a wrong answer to a task that is waiting.
ExerciseShell::Verdict DivisionScreen::judge() {
    const DivisionVerdict verdict = checkDivision(task_, entry_);
    wrongLine_ = verdict.wrongLine;
    return {.right = verdict.right, .written = writtenAnswer(entry_)};
}

void DivisionScreen::showWrong() {
    const Drawn before = drawn();
    marked_ = wrongLine_;
    drawChanges(before);
}

void DivisionScreen::hideMarker() {
    const Drawn before = drawn();
    entry_.picked.reset();
    marked_.reset();
    drawChanges(before);
}

// The echo: tinted over the answer (and the working line marked wrong) after a wrong answer; blinking
// over the quotient, where writing starts, after a key with no cell picked.
std::vector<Rect> DivisionScreen::echoAreas(EchoLook look) const {
    std::vector<Rect> areas;
    // Hidden cells are left out, so the echo covers only the cells this task uses.
    auto add = [&](const std::string& name) {
        if (const Control& cell = controls().at(name); cell.visible) areas.push_back(cell.rect);
    };
    for (int i = 1; i <= layout::delenColumns; ++i)
        add(layout::quotientCell(i));
    if (look == EchoLook::Tint) {
        for (int i = 1; i <= 2; ++i)
            add(layout::remainderCell(i));
        if (marked_)
            for (int col = 1; col <= layout::delenColumns; ++col)
                add(layout::workingCell(*marked_ + 1, col));
    }
    return areas;
}

// Writes over the child's digits in the working lines but leaves the quotient and remainder cells
// as they are; the answer goes into the returned line.
std::string DivisionScreen::help() {
    // The worked steps, written into the working lines.
    const std::vector<WorkingRow> lines = workingRows(task_);
    for (int n = 0; n < int(lines.size()) && n < entry_.workingRowCount(); ++n) {
        const std::string digits = std::to_string(lines[std::size_t(n)].value);
        auto& cells = entry_.rows[std::size_t(workingRow(n))];
        // A value of 36 puts 3 and 6 into the row's first two cells. The shorter of the two
        // lengths ends the loop, so a row with more cells keeps what stood in the rest.
        for (std::size_t i = 0; i < cells.size() && i < digits.size(); ++i)
            cells[i] = digits.substr(i, 1);
    }
    marked_.reset();
    workingShown_ = true;
    // The whole board is redrawn because every working line may have new digits and the new
    // colour, more than drawChanges looks for.
    showBoard();
    return "  " + divisionHelpLine(task_);
}

void DivisionScreen::noteTask(JournalEntry& e) const {
    e.first = task_.dividend;
    e.second = task_.divisor;
    e.answer = task_.quotient;
    e.remainder = task_.remainder;
}

// Any key that is not left, right or up counts as down, so only arrows may be passed in;
// phaseKeyControl deals with the other keys first.
std::string DivisionScreen::arrowControl(Key key) const {
    const std::optional<DivisionCell> to = movedCell(entry_, key == Key::Left    ? Move::Left
                                                             : key == Key::Right ? Move::Right
                                                             : key == Key::Up    ? Move::Up
                                                                                 : Move::Down);
    // A move that would stay on the picked cell gives no control, so the key does nothing.
    if (!to || to == entry_.picked) return {};
    return controlOf(*to);
}

} // namespace stolbik
