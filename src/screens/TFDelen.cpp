/*
 * Runs the column division exercise: a player and a level are chosen, a task is drawn, its digits
 * are written cell by cell, and a right answer is rewarded with a falling coin and noted in the
 * journal. Clicks arrive in click(); keyControl() turns a key into a control's name, so keys
 * follow the same rules. The handlers change entry_, marked_ and the phase, and showBoard()
 * repaints the cells from that state. The phase goes from Task to Falling on a right answer and to
 * Solved when the coin lands; Continue then draws the next task.
 */
#include "screens/TFDelen.h"

#include "exercise/Random.h"
#include "journal/TaskJournal.h"
#include "rewards/Coin.h"
#include "screens/DelenLayout.h"
#include "screens/Exit.h"
#include "screens/Levels.h"
#include "screens/Names.h"

#include "journal/JournalEntry.h"

#include <algorithm>
#include <array>
#include <string>

namespace stolbik {

using namespace name;

namespace {

// Indexed by profile minus one: profile 1 uses the first file, profile 2 the second.
constexpr std::array<const char*, 2> delenScoreFiles{"AD.txt", "ED.txt"};
} // namespace

// The parameter hides the accessor of the same name and has already been moved from, so rewards_
// must be given the base's controls through Screen::controls().
TFDelen::TFDelen(ControlSet controls, const Services& services, Timer& coinTimer)
    : Screen(std::move(controls)), services_(services), coinTimer_(coinTimer),
      rewards_(Screen::controls(), layout::delenPlaces) {
    state_.coinLeft = layout::delenPlaces.coinFall.left;
    services_.random.seedFromClock();
}

std::unique_ptr<Screen> makeDelen(ControlSet controls, const Services& services, Timer& coinTimer) {
    return std::make_unique<TFDelen>(std::move(controls), services, coinTimer);
}

// Compares the name with the one controlOf() makes for each cell of the current entry, so the
// mapping between cells and controls is written once. A cell that this task doesn't have is not
// found.
std::optional<DivisionCell> TFDelen::cellOf(std::string_view control) const {
    for (int row = 0; row < entry_.rowCount(); ++row)
        for (int cell = 0; cell < int(entry_.rows[std::size_t(row)].size()); ++cell)
            if (controlOf({row, cell}) == control) return DivisionCell{row, cell};
    return std::nullopt;
}

std::string TFDelen::controlOf(DivisionCell c) const {
    if (c.row == quotientRow) return layout::quotientCell(c.cell + 1);
    if (c.row == remainderRow) return layout::remainderCell(c.cell + 1);
    // The dividend stands right-aligned at the corner; a working line's cells lie under its digits.
    const int offset = layout::delenColumns - digitCount(task_.dividend);
    return layout::workingCell(c.row - 1, offset + entry_.rowFirstColumn[std::size_t(c.row)] + c.cell + 1);
}

void TFDelen::click(std::string_view name) {
    // Disabled and hidden controls stop here, which is how setKeypad() and setLevelButtons() take
    // effect; the branches below don't check again.
    if (!controls().takesClick(name)) return;

    if (const auto cell = cellOf(name)) {
        pickCell(entry_, *cell);
        return showBoard();
    }
    if (const std::optional<int> digit = layout::keyDigit(name)) {
        // Copied before the digit is typed, so that the test below concerns the cell that was
        // picked when the key came, whatever typing does to the pick.
        const std::optional<DivisionCell> at = entry_.picked;
        if (!typeDivisionDigit(entry_, *digit)) return wrongSound(EchoLook::Blink);
        // Changing a digit in the line marked wrong takes the mark off; writing elsewhere leaves
        // it. Erasing follows the same rule.
        if (marked_ && at && at->row == workingRow(*marked_)) marked_.reset();
        return showBoard();
    }
    for (const ColumnLevel& choice : layout::delenPlaces.levels)
        if (name == choice.button) return chooseLevel(choice);

    if (name == ImSnd) {
        if (marked_ && entry_.picked && entry_.picked->row == workingRow(*marked_)) marked_.reset();
        eraseDivisionCell(entry_);
        showBoard();
    } else if (name == ImVv)
        ImVvClick();
    else if (name == ImHalp)
        ImHalpClick();
    else if (name == ImZd) {
        controls().disable(ImZd); // New task serves once; Continue brings every later task
        putTask();
    } else if (name == ImContin) {
        controls().hide(ImContin);
        controls().hide(ImDwn);
        putTask();
    } else if (name == ImA)
        chooseProfile(1);
    else if (name == ImE)
        chooseProfile(2);
    else if (name == Button1)
        Button1Click();
}

void TFDelen::tick() {
    // A tick outside a fall is dropped, so a late one cannot run endFall() twice.
    if (phase_ != Phase::Falling) return;
    if (coinTick(layout::delenPlaces.coinFall, state_, rewards_)) endFall();
}

// The profile must be 1 or 2, since it indexes the score files. The other player's picture is
// hidden and the chosen one disabled, so further clicks on them do nothing.
void TFDelen::chooseProfile(std::uint8_t profile) {
    ControlSet& c = controls();
    c.hide(profile == 1 ? ImE : ImA);
    c.disable(profile == 1 ? ImA : ImE);
    state_.profile = profile;
    state_.score = services_.scores.load(delenScoreFiles[profile - 1]);
    for (const name::Name key : layout::keypadGroup)
        c.show(key);
    c.show(ImZd);
    stolbik::showScore(state_.score, rewards_);
    c.show(LBall);
    // Gives putTask() a level to draw from even if the child never presses a level button.
    chooseLevel(layout::delenPlaces.levels.front());
    for (const ColumnLevel& choice : layout::delenPlaces.levels)
        c.show(choice.button);
}

void TFDelen::chooseLevel(const ColumnLevel& chosen) {
    state_.level = chosen.level;
    for (const ColumnLevel& choice : layout::delenPlaces.levels)
        controls().setVisible(choice.levelCoin, choice.level == chosen.level);
}

void TFDelen::setKeypad(bool enabled) {
    for (const name::Name key : layout::keypadGroup)
        controls().setEnabled(key, enabled);
}

void TFDelen::setLevelButtons(bool enabled) {
    for (const ColumnLevel& choice : layout::delenPlaces.levels)
        controls().setEnabled(choice.button, enabled);
}

void TFDelen::putTask() {
    // The level buttons stay locked until endFall(), so the task, its points and its journal entry
    // share one level.
    setLevelButtons(false);
    hideCoin(state_.level, rewards_);
    controls().hide(LbHelp);
    state_.helpUsed = 0;
    task_ = drawDivision(state_.level, services_.random);
    // A level that isn't found gives null and is treated as one without a remainder.
    const DivisionLevel* level = divisionLevel(state_.level);
    entry_ = DivisionEntry::forTask(task_, level != nullptr && level->remainder);
    marked_.reset();
    workingShown_ = false;
    setKeypad(true);
    setPhase(Phase::Task);
    wrongAnswers_ = 0;
    wrongGiven_.clear();
    if (services_.clock) taskShownAt_ = services_.clock->steadyNow();
    showBoard();
}

// Also works with no task on the board: the strings are then empty, offset equals delenColumns and
// no dividend column is shown.
void TFDelen::showBoard() {
    ControlSet& c = controls();
    const bool onBoard = task_.onBoard();
    const std::string dividend = onBoard ? std::to_string(task_.dividend) : std::string{};
    const std::string divisor = onBoard ? std::to_string(task_.divisor) : std::string{};
    const int offset = layout::delenColumns - int(dividend.size());
    for (int col = 1; col <= layout::delenColumns; ++col) {
        const bool shown = col > offset;
        c.setVisible(layout::dividendCell(col), shown);
        // For the dividend 156 the offset is delenColumns - 3, so column delenColumns - 2 takes
        // index 0, the digit 1.
        c.setText(layout::dividendCell(col), shown ? dividend.substr(std::size_t(col - offset - 1), 1) : "");
    }
    for (int i = 1; i <= 2; ++i) {
        c.setVisible(layout::divisorCell(i), i <= int(divisor.size()));
        c.setText(layout::divisorCell(i),
                  i <= int(divisor.size()) ? divisor.substr(std::size_t(i - 1), 1) : "");
    }
    c.setVisible(LUgV, onBoard);
    c.setVisible(LUgH, onBoard);
    c.setVisible(LOst, entry_.rowCount() > remainderRow && !entry_.rows[remainderRow].empty());

    // The picked cell's colour wins over the row's, so the pick can still be seen in a line marked
    // wrong. Cells the entry lacks are hidden and emptied, which clears what a longer task left
    // behind.
    auto cellLook = [&](const std::string& name, DivisionCell cell, Colour marked) {
        const bool exists = entry_.exists(cell);
        c.setVisible(name, exists);
        c.setText(name, exists ? entry_.text(cell) : "");
        c.setBackground(name, exists && entry_.picked == cell ? Colour::Window : marked);
    };
    for (int i = 0; i < layout::delenColumns; ++i)
        cellLook(layout::quotientCell(i + 1), {quotientRow, i}, Colour::Silver);
    for (int i = 0; i < 2; ++i)
        cellLook(layout::remainderCell(i + 1), {remainderRow, i}, Colour::Silver);

    const std::vector<WorkingRow> lines = workingRows(task_);
    for (int line = 1; line <= layout::delenWorkingLines; ++line) {
        const int row = workingRow(line - 1);
        const bool used = line <= int(lines.size());
        const bool product = used && lines[std::size_t(line - 1)].kind == WorkingRow::Kind::Product;
        // marked_ counts lines from 0, the loop from 1.
        const Colour look = marked_ == line - 1 ? Colour::Yellow : Colour::Silver;
        for (int col = 1; col <= layout::delenColumns; ++col) {
            // The reverse of the sum in controlOf(). Columns outside the line give an index that
            // exists() must refuse, and an unused line takes -1 without reading rowFirstColumn.
            const int cell = used ? col - 1 - offset - entry_.rowFirstColumn[std::size_t(row)] : -1;
            const std::string name = layout::workingCell(line, col);
            cellLook(name, {row, used ? cell : -1}, look);
            // After help all working lines turn navy, typed digits included, until putTask()
            // resets the flag.
            c.setTextColour(name, workingShown_ ? Colour::Navy : Colour::Red);
            c.setVisible(layout::underline(line, col), product && entry_.exists({row, cell}));
        }
        c.setVisible(layout::minusSign(line), product);
        if (product) {
            const int first = offset + entry_.rowFirstColumn[std::size_t(row)] + 1;
            c.setLeft(layout::minusSign(line), c.at(layout::workingCell(line, first)).rect.left - 30);
        }
    }
}

void TFDelen::ImVvClick() {
    // The fall starts from the top, so this must come before placeCoin().
    state_.coinTop = 0;
    const DivisionVerdict verdict = checkDivision(task_, entry_);
    // A right entry is rewarded only in the Task phase; in another phase the press gets the
    // wrong-answer sound but is not counted.
    if (phase_ == Phase::Task && verdict.right) {
        // record() takes the points as the difference from this value, so it must run after the
        // score is raised; an answer given after help is noted with 0 points.
        const std::int32_t scoreBefore = state_.score;
        // The time of the answer is taken now: the right answer's sound holds the screen a while.
        solvedWhen_ = services_.clock ? services_.clock->localNow() : std::chrono::local_seconds{};
        // Without a clock both ends of the interval are equal and the journal gets 0 seconds.
        const auto solvedAt = services_.clock ? services_.clock->steadyNow() : taskShownAt_;
        setPhase(Phase::Falling);
        coinTimer_.start();
        entry_.picked.reset();
        marked_.reset();
        showBoard();
        controls().disable(ImVv);
        // The visible help line is what marks the task as helped, so it must stay up until the
        // answer is judged; putTask() hides it for the next one.
        const bool helped = controls().visible(LbHelp);
        services_.sound.play(helped ? Sound::RightAfterHelp : Sound::Right);
        // Help costs the task's points: the whole answer was on the board.
        if (!helped) state_.score = addPoints(state_.score, state_.level);
        setKeypad(false);
        hideCoin(state_.level, rewards_);
        placeCoin(state_, rewards_);
        record(scoreBefore, solvedAt);
        return;
    }
    if (phase_ == Phase::Task) {
        ++wrongAnswers_;
        // The list of answers stops growing at maxWrongGiven while the count goes on, so the two
        // can differ.
        if (wrongGiven_.size() < maxWrongGiven) wrongGiven_.push_back(writtenAnswer(entry_));
        marked_ = verdict.wrongLine;
        showBoard();
    }
    wrongSound(EchoLook::Tint);
    coinTimer_.stop();
}

void TFDelen::endFall() {
    setPhase(Phase::Solved);
    coinTimer_.stop();
    // The score rose when the answer was confirmed, but its label changes only now that the coin
    // has landed; pendingScore() gives the new value during the fall already.
    stolbik::showScore(state_.score, rewards_);
    controls().show(ImDwn);
    controls().show(ImContin);
    setLevelButtons(true);
}

// The boing, and its echo: tinted over the answer (and the working line marked wrong) after a wrong
// answer; blinking over the quotient, where writing starts, after a key with no cell picked.
void TFDelen::wrongSound(EchoLook look) {
    services_.sound.play(Sound::Wrong);
    Echo e{.look = look, .areas = {}};
    auto add = [&](const std::string& name) {
        // Hidden cells are left out, so the echo covers only what the child can see.
        if (const Control& cell = controls().at(name); cell.visible) e.areas.push_back(cell.rect);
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
    echo(e);
}

void TFDelen::ImHalpClick() {
    state_.helpUsed = 1;
    controls().show(LbHelp);
    controls().setText(LbHelp, "  " + divisionHelpLine(task_));
    // The worked steps, written into the working lines.
    const std::vector<WorkingRow> lines = workingRows(task_);
    // Overwrites what the child wrote in the working lines, from the left: the value 12 puts 1 in
    // cell 0 and 2 in cell 1. The quotient is left as it was.
    for (int n = 0; n < int(lines.size()) && n < entry_.workingRowCount(); ++n) {
        const std::string digits = std::to_string(lines[std::size_t(n)].value);
        auto& cells = entry_.rows[std::size_t(workingRow(n))];
        for (std::size_t i = 0; i < cells.size() && i < digits.size(); ++i)
            cells[i] = digits.substr(i, 1);
    }
    marked_.reset();
    workingShown_ = true;
    showBoard();
}

void TFDelen::record(std::int32_t scoreBefore, std::chrono::steady_clock::time_point solvedAt) {
    if (services_.journal == nullptr || state_.profile == 0) return;
    JournalEntry e;
    e.when = solvedWhen_;
    e.player = state_.profile == 1 ? 'A' : 'E';
    e.operation = ':';
    e.level = state_.level;
    e.first = task_.dividend;
    e.second = task_.divisor;
    e.answer = task_.quotient;
    e.remainder = task_.remainder;
    e.wrongAnswers = wrongAnswers_;
    e.wrongGiven = wrongGiven_;
    e.helpUsed = state_.helpUsed != 0;
    // Rounds to the nearest second, a half going to the even one: 12.5 becomes 12 and 13.5 becomes
    // 14.
    e.seconds = int(std::chrono::round<std::chrono::seconds>(solvedAt - taskShownAt_).count());
    e.points = int(state_.score - scoreBefore);
    e.scoreAfter = state_.score;
    services_.journal->record(e);
}

std::string TFDelen::keyControl(Key key) const {
    // As on the column screens: Enter also asks for the first task and for the next one.
    std::optional<std::string> name = phaseKeyControl(phase_, key);
    if (!name) {
        // The move is tried on a copy, because asking what a key does must not change the entry;
        // the pick itself moves when the returned control is clicked.
        DivisionEntry moved = entry_;
        moveCell(moved, key == Key::Left    ? Move::Left
                        : key == Key::Right ? Move::Right
                        : key == Key::Up    ? Move::Up
                                            : Move::Down);
        // A move that leads nowhere gives an empty name, so the key does nothing.
        if (!moved.picked || moved.picked == entry_.picked) return {};
        name = controlOf(*moved.picked);
    }
    return controls().takesClick(*name) ? *name : std::string{};
}

std::optional<Screen::PendingScore> TFDelen::pendingScore() const {
    // Uses the same table as loading, so the score goes back to the file it came from.
    return stolbik::pendingScore(state_.profile, state_.score, delenScoreFiles);
}

void TFDelen::Button1Click() {
    // The screens stay open unless askExitAndSave() returns true.
    if (askExitAndSave(services_, *this)) closeScreens(services_, ScreenId::Delen);
}

} // namespace stolbik
