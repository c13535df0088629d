#include "screens/MultiplicationScreen.h"

#include "exercise/Random.h"
#include "journal/TaskJournal.h"
#include "rewards/Coin.h"
#include "screens/Exit.h"
#include "screens/Levels.h"
#include "screens/Names.h"

#include "journal/JournalEntry.h"

#include <algorithm>
#include <string>

namespace stolbik {

namespace {

using namespace name;

constexpr std::array<const char*, 2> scoreFiles{"AU.txt", "EU.txt"};

std::span<const ColumnLevel> levels() {
    return layout::umnPlaces.column.levels;
}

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

const std::string& ProductScreenBoard::cell(ProductRow row, Column column) const {
    return c_.text(layout::productCell(row, column));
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

void ProductScreenBoard::showScore(std::string text, int digits) {
    if (digits >= 2) c_.setLeft(LBall, places_.column.scoreLeftTwoDigits);
    if (digits >= 3) c_.setLeft(LBall, places_.column.scoreLeftThreeDigits);
    c_.setText(LBall, std::move(text));
}

std::optional<std::int32_t> ProductScreenBoard::coinVanishTop(std::uint8_t level) const {
    const ColumnLevel* l = findLevel(places_.column.levels, level);
    if (l == nullptr) return std::nullopt;
    return l->fallingCoinGone;
}

void ProductScreenBoard::showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) {
    const ColumnLevel* l = findLevel(places_.column.levels, level);
    if (l == nullptr) return;
    c_.show(l->fallingCoin);
    c_.setTop(l->fallingCoin, top);
    c_.setLeft(l->fallingCoin, left);
}

void ProductScreenBoard::hideCoin(std::uint8_t level) {
    if (const ColumnLevel* l = findLevel(places_.column.levels, level)) c_.hide(l->fallingCoin);
}

// The screen.

MultiplicationScreen::MultiplicationScreen(const Services& services, Timer& coinTimer)
    : Screen(layout::umnColumns()), services_(services), coinTimer_(coinTimer),
      board_(controls(), layout::umnPlaces) {
    state_.coinLeft = layout::umnPlaces.column.coinFall.left;
    services_.random.seedFromClock(); // FormCreate
}

void MultiplicationScreen::click(std::string_view name) {
    ControlSet& c = controls();
    if (!c.takesClick(name)) return;

    for (ProductRow row : allProductRows)
        for (Column column : allColumns)
            if (rowHasCell(row, column) && name == layout::productCell(row, column))
                return selectCell(entry_, board_, row, column);
    if (const std::optional<int> digit = layout::keyDigit(name)) {
        if (!typeProductDigit(entry_, board_, *digit)) wrongSound(EchoLook::Blink, {});
        return;
    }
    for (const ColumnLevel& l : levels())
        if (name == l.button) return chooseLevel(l.level);

    if (name == ImSnd)
        eraseProductCell(entry_, board_);
    else if (name == ImVv)
        ImVvClick();
    else if (name == ImHalp)
        ImHalpClick();
    else if (name == ImZd)
        newTask(true);
    else if (name == ImContin)
        newTask(false);
    else if (name == ImA)
        chooseProfile(1);
    else if (name == ImE)
        chooseProfile(2);
    else if (name == Button1) {
        if (askExitAndSave(services_, *this)) closeScreens(services_, ScreenId::Umn);
    }
}

void MultiplicationScreen::chooseProfile(std::uint8_t profile) {
    ControlSet& c = controls();
    c.hide(profile == 1 ? ImE : ImA);
    c.disable(profile == 1 ? ImA : ImE);
    state_.profile = profile;
    // The score is a signed 32-bit number like the other screens' (an 8-bit one would lose points).
    state_.score = services_.scores.load(scoreFiles[profile - 1]);
    for (Name name : layout::keypadGroup)
        c.show(name);
    c.show(LPlus);
    c.show(ResultLine);
    c.show(ImZd);
    showScore(state_.score, board_);
    c.show(LBall);
    chooseLevel(1);
    for (const ColumnLevel& l : levels())
        c.show(l.button);
}

void MultiplicationScreen::chooseLevel(std::uint8_t level) {
    state_.level = level;
    for (const ColumnLevel& l : levels())
        controls().setVisible(l.levelCoin, l.level == level);
}

void MultiplicationScreen::setKeypad(bool enabled) {
    for (Name name : layout::keypadGroup)
        controls().setEnabled(name, enabled);
}

void MultiplicationScreen::setLevelButtons(bool enabled) {
    for (const ColumnLevel& l : levels())
        controls().setEnabled(l.button, enabled);
}

void MultiplicationScreen::newTask(bool first) {
    ControlSet& c = controls();
    setLevelButtons(false);
    if (first) c.disable(ImZd);
    hideCoin(state_.level, board_);
    c.hide(LbHelp);
    c.hide(LbHelp2);
    state_.helpUsed = 0;
    setUpTask(entry_, board_, drawMultiplication(state_.level, services_.random));
    c.hide(ImContin);
    c.hide(ImDwn);
    setKeypad(true);
    setPhase(Phase::Task);
    wrongAnswers_ = 0;
    wrongGiven_.clear();
    if (services_.clock) taskShownAt_ = services_.clock->steadyNow();
}

void MultiplicationScreen::ImVvClick() {
    if (phase_ != Phase::Task) return;
    state_.coinTop = 0;
    const ProductVerdict verdict = checkProduct(entry_.task, board_);
    for (ProductRow row : allProductRows)
        board_.markWrong(row, false);
    if (!verdict.right) {
        ++wrongAnswers_;
        if (wrongGiven_.size() < maxWrongGiven)
            wrongGiven_.push_back(writtenRow(entry_.task, board_, entry_.task.answerRow()));
        for (ProductRow row : verdict.wrongRows)
            board_.markWrong(row, true);
        wrongSound(EchoLook::Tint, verdict.wrongRows);
        return;
    }
    const std::int32_t scoreBefore = state_.score;
    const auto when = services_.clock ? services_.clock->localNow() : std::chrono::local_seconds{};
    const auto solvedAt = services_.clock ? services_.clock->steadyNow() : taskShownAt_;
    ControlSet& c = controls();
    setPhase(Phase::Falling);
    coinTimer_.start();
    board_.hideMarker();
    board_.hideCarry();
    c.disable(ImVv);
    // As on the addition screen, the help line on the board decides the sound and costs the points.
    const bool helped = c.visible(LbHelp);
    services_.sound.play(helped ? Sound::RightAfterHelp : Sound::Right);
    if (!helped) state_.score = addPoints(state_.score, state_.level);
    setKeypad(false);
    hideCoin(state_.level, board_);
    placeCoin(state_, board_);
    recordTask(scoreBefore, when, solvedAt);
}

void MultiplicationScreen::ImHalpClick() {
    state_.helpUsed = 1;
    controls().show(LbHelp);
    controls().setText(LbHelp, multiplicationHelp(entry_.task));
    const std::string partial = partialProductsHelp(entry_.task);
    controls().setVisible(LbHelp2, !partial.empty());
    controls().setText(LbHelp2, partial);
}

void MultiplicationScreen::tick() {
    if (phase_ != Phase::Falling) return;
    if (coinTick(layout::umnPlaces.column.coinFall, state_, board_)) fallEnd();
}

void MultiplicationScreen::fallEnd() {
    setPhase(Phase::Solved);
    coinTimer_.stop();
    showScore(state_.score, board_);
    controls().show(ImDwn);
    controls().show(ImContin);
    setLevelButtons(true);
}

void MultiplicationScreen::wrongSound(EchoLook look, const std::vector<ProductRow>& rows) {
    services_.sound.play(Sound::Wrong);
    Echo e{.look = look, .areas = {}};
    // A wrong answer glows on the rows that are wrong; a key with no cell picked blinks on every cell
    // that can be picked.
    for (ProductRow row : allProductRows) {
        const bool wanted = look == EchoLook::Blink ? entry_.task.usesRow(row)
                                                    : std::find(rows.begin(), rows.end(), row) != rows.end();
        if (!wanted) continue;
        for (Column column : allColumns)
            if (rowHasCell(row, column))
                e.areas.push_back(controls().at(layout::productCell(row, column)).rect);
    }
    echo(e);
}

std::string MultiplicationScreen::keyControl(Key key) const {
    std::optional<std::string> name = phaseKeyControl(phase_, key);
    if (!name) {
        // The arrows: with no cell picked, the first press picks the units of the first row; then
        // Left and Right move along the picked row, Up and Down to the row above or below, onto the cell
        // where that row is written next.
        const MultiplicationTask& task = entry_.task;
        if (!entry_.active) {
            name = layout::productCell(ProductRow::First, task.lowest(ProductRow::First));
        } else {
            auto [row, column] = *entry_.active;
            if (key == Key::Left || key == Key::Right) {
                const int col = index(column) + (key == Key::Left ? 1 : -1);
                if (col < 0 || col > 4 || !task.hasCell(row, allColumns[std::size_t(col)])) return {};
                name = layout::productCell(row, allColumns[std::size_t(col)]);
            } else {
                const int r = static_cast<int>(row) + (key == Key::Down ? 1 : -1);
                if (r < 0 || r > 2 || !task.usesRow(static_cast<ProductRow>(r))) return {};
                const ProductRow to = static_cast<ProductRow>(r);
                name = layout::productCell(to, nextCell(task, board_, to));
            }
        }
    }
    return controls().takesClick(*name) ? *name : std::string{};
}

void MultiplicationScreen::recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                                      std::chrono::steady_clock::time_point solvedAt) {
    if (services_.journal == nullptr || state_.profile == 0) return;
    JournalEntry e;
    e.when = when;
    e.player = state_.profile == 1 ? 'A' : 'E';
    e.operation = multiplicationSign;
    e.level = state_.level;
    e.first = entry_.task.first;
    e.second = entry_.task.second;
    e.answer = entry_.task.product();
    e.wrongAnswers = wrongAnswers_;
    e.wrongGiven = wrongGiven_;
    e.helpUsed = state_.helpUsed != 0;
    e.seconds = int(std::chrono::round<std::chrono::seconds>(solvedAt - taskShownAt_).count());
    e.points = int(state_.score - scoreBefore);
    e.scoreAfter = state_.score;
    services_.journal->record(e);
}

std::optional<Screen::PendingScore> MultiplicationScreen::pendingScore() const {
    return stolbik::pendingScore(state_.profile, state_.score, scoreFiles);
}

} // namespace stolbik
