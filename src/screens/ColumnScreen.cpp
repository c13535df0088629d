#include "screens/ColumnScreen.h"

#include "exercise/Entry.h"
#include "exercise/Random.h"
#include "exercise/Tasks.h"
#include "journal/TaskJournal.h"
#include "rewards/Coin.h"
#include "screens/Exit.h"
#include "screens/Menu.h"
#include "settings/Settings.h"

#include <string>

namespace stolbik {

using namespace name;

ColumnScreen::ColumnScreen(const ColumnTwin& twin, ControlSet controls, const Services& services,
                           Timer& coinTimer)
    : Screen(std::move(controls)), twin_(twin), services_(services), coinTimer_(coinTimer),
      board_(this->controls(), twin.places) {
    FormCreate();
}

void ColumnScreen::FormCreate() {
    if (twin_.id == screenList().front().id) enableMenu(controls(), services_.settings);
    state_.coinLeft = twin_.places.coinFall.left;
    services_.random.seedFromClock();
}

void ColumnScreen::click(std::string_view name) {
    ControlSet& c = controls();
    if (!c.takesClick(name)) return;

    for (Column column : allColumns)
        if (name == layout::resultCell(column)) return selectColumn(state_, board_, column);
    if (const auto digit = layout::keyDigit(name)) {
        if (!typeDigit(twin_.op, state_, board_, *digit)) wrongSound(EchoLook::Blink);
        return;
    }
    for (const ColumnLevel& choice : twin_.places.levels)
        if (name == choice.button) return chooseLevel(choice);
    if (menuClick(name, twin_.id, c, services_.host)) return;

    if (name == ImSnd)
        eraseColumn(state_, board_);
    else if (name == ImVv)
        ImVvClick();
    else if (name == ImHalp)
        ImHalpClick();
    else if (name == ImZd)
        run(twin_.newTask);
    else if (name == ImContin)
        run(twin_.continueTask);
    else if (name == ImA)
        chooseProfile(1);
    else if (name == ImE)
        chooseProfile(2);
    else if (name == Button1)
        Button1Click();
}

void ColumnScreen::tick() {
    // A tick that was already on its way when the fall ended must not end it a second time.
    if (phase_ != Phase::Falling) return;
    if (coinTick(twin_.places.coinFall, state_, board_)) run(twin_.fallEnd);
}

void ColumnScreen::showKeypad() {
    for (Name key : layout::keypadGroup)
        controls().show(key);
}

void ColumnScreen::drawResultLine() {
    controls().show(LPlus);
    controls().show(ResultLine);
    controls().show(ImZd);
}

void ColumnScreen::showScore() {
    stolbik::showScore(state_.score, board_);
    if (twin_.revealBoard && reveal_.revealCell(state_.score, board_))
        services_.sound.play(Sound::PictureDone);
}

void ColumnScreen::chooseProfile(std::uint8_t profile) {
    ControlSet& c = controls();
    const Name chosen = profile == 1 ? ImA : ImE;
    const Name other = profile == 1 ? ImE : ImA;
    c.hide(other);
    c.disable(chosen);
    state_.profile = profile;
    state_.score = services_.scores.load(twin_.scoreFiles[profile - 1]);
    showKeypad();
    drawResultLine();
    showScore();
    if (twin_.revealBoard) c.show(ImSunduk);
    c.show(LBall);
    for (const ColumnLevel& l : twin_.places.levels)
        c.setVisible(l.levelCoin, l.level == 1);
    state_.level = 1;
    for (const ColumnLevel& l : twin_.places.levels)
        c.show(l.button);
    if (twin_.revealBoard) reveal_.rebuild(state_.score, board_);
}

void ColumnScreen::chooseLevel(const ColumnLevel& choice) {
    // Mend: a level changed while a coin falls would leave the old level's coin hanging in mid-air;
    // it goes, and the ticks carry the new level's coin on from the same height.
    if (phase_ == Phase::Falling && choice.level != state_.level) hideCoin(state_.level, board_);
    state_.level = choice.level;
    for (const ColumnLevel& other : twin_.places.levels)
        controls().setVisible(other.levelCoin, other.level == choice.level);
}

void ColumnScreen::ImVvClick() {
    state_.coinTop = 0;
    state_.enteredResult = readResultRow(board_);
    // Deliberate: the answer is worked out again from the two numbers rather than taken from
    // ExpectedResult, as the screens always did; both hold the same value while a task is on the board.
    const std::int32_t right = twin_.op == Operation::Addition ? state_.firstNumber + state_.secondNumber
                                                               : state_.firstNumber - state_.secondNumber;
    if (phase_ == Phase::Task && state_.enteredResult == right) {
        // The time of the answer is taken now: the right answer's sound holds the screen a while.
        const std::int32_t scoreBefore = state_.score;
        const auto when = services_.clock ? services_.clock->localNow() : std::chrono::local_seconds{};
        const auto solvedAt = services_.clock ? services_.clock->steadyNow() : taskShownAt_;
        run(twin_.rightAnswer);
        recordTask(scoreBefore, when, solvedAt);
        return;
    }
    if (phase_ == Phase::Task) {
        ++wrongAnswers_;
        if (wrongGiven_.size() < maxWrongGiven) wrongGiven_.push_back(writtenResultRow(board_));
    }
    wrongSound(EchoLook::Tint);
    coinTimer_.stop();
}

// The boing, and its echo on the cells of the result row: tinted after a wrong answer; blinking, as the
// places where a column can be picked, after a key with none picked.
void ColumnScreen::wrongSound(EchoLook look) {
    services_.sound.play(Sound::Wrong);
    Echo e{.look = look, .areas = {}};
    for (Column column : allColumns)
        if (const Control& cell = controls().at(layout::resultCell(column)); cell.visible)
            e.areas.push_back(cell.rect);
    echo(e);
}

std::string ColumnScreen::keyControl(Key key) const {
    std::optional<std::string> name = phaseKeyControl(phase_, key);
    if (!name) {
        // The result row has one line: Up and Down have nowhere to go.
        if (key != Key::Left && key != Key::Right) return {};
        // The arrows move the picked column along the result row; with none picked they pick the units.
        int column = 0;
        if (state_.activeColumn) column = index(*state_.activeColumn) + (key == Key::Left ? 1 : -1);
        if (column < 0 || column >= int(allColumns.size())) return {};
        name = layout::resultCell(allColumns[std::size_t(column)]);
    }
    return controls().takesClick(*name) ? *name : std::string{};
}

std::optional<std::string> phaseKeyControl(Phase phase, Key key) {
    // Enter also asks for the first task and for the next one, so that a child with the keyboard alone
    // can play on; every other key answers only while a task is on the board.
    if (key == Key::Enter) {
        switch (phase) {
        case Phase::Choosing:
            return std::string(ImZd);
        case Phase::Task:
            return std::string(ImVv);
        case Phase::Falling:
            return std::string();
        case Phase::Solved:
            return std::string(ImContin);
        }
    }
    if (phase != Phase::Task) return std::string();
    if (isDigit(key)) return layout::key(digitOf(key));
    if (key == Key::Erase) return std::string(ImSnd);
    if (key == Key::Help) return std::string(ImHalp);
    return std::nullopt;
}

void ColumnScreen::ImHalpClick() {
    state_.helpUsed = 1;
    controls().show(LbHelp);
    controls().setText(LbHelp,
                       helpLine(twin_.op, state_.firstNumber, state_.secondNumber, state_.expectedResult));
}

void ColumnScreen::recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                              std::chrono::steady_clock::time_point solvedAt) {
    if (services_.journal == nullptr || state_.profile == 0) return;
    JournalEntry e;
    e.when = when;
    e.player = state_.profile == 1 ? 'A' : 'E';
    e.operation = twin_.op == Operation::Addition ? '+' : '-';
    e.level = state_.level;
    e.first = state_.firstNumber;
    e.second = state_.secondNumber;
    e.answer = state_.enteredResult;
    e.wrongAnswers = wrongAnswers_;
    e.wrongGiven = wrongGiven_;
    e.helpUsed = state_.helpUsed != 0;
    e.seconds = int(std::chrono::round<std::chrono::seconds>(solvedAt - taskShownAt_).count());
    e.points = int(state_.score - scoreBefore);
    e.scoreAfter = state_.score;
    services_.journal->record(e);
}

void ColumnScreen::Button1Click() {
    if (askExitAndSave(services_, *this)) closeScreens(services_, twin_.id);
}

std::optional<Screen::PendingScore> ColumnScreen::pendingScore() const {
    return stolbik::pendingScore(state_.profile, state_.score, twin_.scoreFiles);
}

void ColumnScreen::switchLevelButtons(bool enabled) {
    for (std::uint8_t level : twin_.levelSwitchOrder)
        if (const ColumnLevel* l = findLevel(twin_.places.levels, level))
            controls().setEnabled(l->button, enabled);
}

void ColumnScreen::run(std::span<const Step> steps) {
    for (Step step : steps)
        run(step);
}

void ColumnScreen::run(Step step) {
    ControlSet& c = controls();
    switch (step) {
    case Step::DisableLevels:
        switchLevelButtons(false);
        break;
    case Step::EnableLevels:
        switchLevelButtons(true);
        break;
    case Step::EnableKeypad:
        for (Name key : layout::keypadGroup)
            c.enable(key);
        break;
    case Step::DisableKeypad:
        for (Name key : layout::keypadGroup)
            c.disable(key);
        break;
    case Step::HideCoin:
        hideCoin(state_.level, board_);
        break;
    case Step::PlaceCoin:
        placeCoin(state_, board_);
        break;
    case Step::HideHelp:
        c.hide(LbHelp);
        break;
    case Step::ZeroNumbers:
        state_.firstNumber = state_.secondNumber = state_.expectedResult = 0;
        break;
    case Step::DisableNewTask:
        c.disable(ImZd);
        break;
    case Step::ClearFlags:
        state_.flagD = state_.flagS = 0;
        break;
    case Step::ClearEntry:
        clearEntry(state_, board_);
        break;
    case Step::GenerateTask:
        // A level without a row draws nothing.
        if (const ColumnLevel* level = findLevel(twin_.places.levels, state_.level))
            generateTask(twin_.op, level->tasks, state_, board_, services_.random);
        setPhase(Phase::Task);
        wrongAnswers_ = 0;
        wrongGiven_.clear();
        if (services_.clock) taskShownAt_ = services_.clock->steadyNow();
        break;
    case Step::HideMark:
        c.hide(LUm);
        break;
    case Step::HideContinue:
        c.hide(ImContin);
        c.hide(ImDwn);
        break;
    case Step::ClearHelpUsed:
        state_.helpUsed = 0;
        break;
    case Step::StartTimer:
        setPhase(Phase::Falling);
        coinTimer_.start();
        break;
    case Step::StopTimer:
        setPhase(Phase::Solved);
        coinTimer_.stop();
        break;
    case Step::HideMarker:
        c.hide(ImT);
        break;
    case Step::DisableConfirm:
        c.disable(ImVv);
        break;
    // Deliberate: these two ask whether the help line is showing, not the HelpUsed flag (which only the
    // coin's fall reads). Both rules are written that way; keep them so.
    case Step::PlayRightSound:
        services_.sound.play(c.visible(LbHelp) ? Sound::RightAfterHelp : Sound::Right);
        break;
    case Step::AddPoints:
        if (!(twin_.helpCostsPoints && c.visible(LbHelp)))
            state_.score = addPoints(state_.score, state_.level);
        break;
    case Step::RebuildBoard:
        reveal_.rebuild(state_.score, board_);
        break;
    case Step::ShowScore:
        showScore();
        break;
    case Step::ShowContinue:
        c.show(ImDwn);
        c.show(ImContin);
        break;
    }
}

} // namespace stolbik
