/*
 * Drives an exercise from the choice of player to the coin in the chest. A click is matched by
 * control name and either goes to the board's virtual methods or runs one of the flow's step
 * lists, which run(Step) carries out one by one. GenerateTask opens a task, and ImVvClick judges
 * it; a right answer runs the steps that start the coin timer, and tick() then moves the coin
 * until the fall's end steps run. phase_ ties these together: it decides whether an answer counts,
 * whether a tick moves the coin and what a key does.
 */
#include "screens/ExerciseShell.h"
#include "screens/ScreenList.h"

#include "exercise/Random.h"
#include "journal/TaskJournal.h"
#include "rewards/Coin.h"
#include "screens/Exit.h"
#include "screens/Menu.h"

namespace stolbik {

using namespace name;

// The parameter has been moved from by the time the members are made and also hides the method of
// the same name, hence this->controls(). services_ must be declared before tasks_, which is built
// from it.
ExerciseShell::ExerciseShell(const ExerciseFlow& flow, ControlSet controls, const Services& services,
                             Timer& coinTimer)
    : Screen(std::move(controls)), flow_(flow), services_(services), tasks_(services_, flow.operation),
      coinTimer_(coinTimer), rewards_(this->controls(), flow.places) {
    // FormCreate
    if (flow_.id == screenList().front().id) enableMenu(this->controls(), services_.settings);
    state_.coinLeft = flow_.places.coinFall.left;
    services_.random.seedFromClock();
}

void ExerciseShell::click(std::string_view name) {
    ControlSet& c = controls();
    // A control that takes no click now ends it here, so the steps can switch a button off simply
    // by disabling or hiding it.
    if (!c.takesClick(name)) return;

    // The board's cells are asked first, then the digit keys, the levels and the menu; the first
    // match ends the click.
    if (pickCell(name)) return;
    if (const auto digit = layout::keyDigit(name)) {
        if (!typeDigit(*digit)) wrongSound(EchoLook::Blink);
        return;
    }
    for (const ColumnLevel& choice : flow_.places.levels)
        if (name == choice.button) return chooseLevel(choice);
    if (menuClick(name, flow_.id, c, services_.host)) return;

    if (name == ImSnd)
        erase();
    else if (name == ImVv)
        ImVvClick();
    else if (name == ImHalp)
        ImHalpClick();
    else if (name == ImZd)
        run(flow_.newTask);
    else if (name == ImContin)
        run(flow_.continueTask);
    else if (name == ImA)
        chooseProfile(1);
    else if (name == ImE)
        chooseProfile(2);
    else if (name == Button1)
        Button1Click();
}

void ExerciseShell::tick() {
    // A tick that was already on its way when the fall ended must not end it a second time.
    if (phase_ != Phase::Falling) return;
    // The fall's end steps must include StopTimer: it moves the phase on to Solved, and without it
    // the next tick would still count as part of the fall.
    if (coinTick(flow_.places.coinFall, state_, rewards_)) run(flow_.fallEnd);
}

void ExerciseShell::showScore() {
    stolbik::showScore(state_.score, rewards_);
    // revealCell is called only on a screen with a picture, and the sound plays when it returns
    // true.
    if (flow_.revealBoard && reveal_.revealCell(state_.score, rewards_)) services_.sound.play(Sound::PictureDone);
}

// The profile must be 1 or 2, as profile - 1 picks the score file. The score is loaded before
// showScore and the reveal board use it, and play starts at level 1 with only that level's coin
// showing.
void ExerciseShell::chooseProfile(std::uint8_t profile) {
    ControlSet& c = controls();
    const Name chosen = profile == 1 ? ImA : ImE;
    const Name other = profile == 1 ? ImE : ImA;
    c.hide(other);
    c.disable(chosen);
    state_.profile = profile;
    // The score is a signed 32-bit number on every screen (an 8-bit one would lose points).
    state_.score = services_.scores.load(flow_.scoreFiles[profile - 1]);
    for (Name key : layout::keypadGroup)
        c.show(key);
    for (Name part : flow_.shownWithPlayer)
        c.show(part);
    c.show(ImZd);
    showScore();
    if (flow_.revealBoard) c.show(ImSunduk);
    c.show(LBall);
    for (const ColumnLevel& l : flow_.places.levels)
        c.setVisible(l.levelCoin, l.level == 1);
    state_.level = 1;
    for (const ColumnLevel& l : flow_.places.levels)
        c.show(l.button);
    if (flow_.revealBoard) reveal_.rebuild(state_.score, rewards_);
}

void ExerciseShell::chooseLevel(const ColumnLevel& choice) {
    // Mend: a level changed while a coin falls would leave the old level's coin hanging in mid-air;
    // it goes, and the ticks carry the new level's coin on from the same height.
    if (phase_ == Phase::Falling && choice.level != state_.level) hideCoin(state_.level, rewards_);
    state_.level = choice.level;
    for (const ColumnLevel& other : flow_.places.levels)
        controls().setVisible(other.levelCoin, other.level == choice.level);
}

// Judges in every phase, but only a waiting task can be won or have a wrong answer counted. A
// confirm at another time gets the wrong sound, even if the board is right.
void ExerciseShell::ImVvClick() {
    state_.coinTop = 0;
    const Verdict verdict = judge();
    if (phase_ == Phase::Task && verdict.right) {
        // The time of the answer is taken now: the right answer's sound holds the screen a while.
        const std::int32_t scoreBefore = state_.score;
        // Without a clock the solving time falls back to the time the task was shown, so the
        // journal gets 0 seconds.
        const auto when = services_.clock ? services_.clock->localNow() : std::chrono::local_seconds{};
        const auto solvedAt = services_.clock ? services_.clock->steadyNow() : taskShownAt_;
        run(flow_.rightAnswer);
        // Runs after the steps, since AddPoints among them changes the score; scoreBefore was read
        // ahead of them so that the difference is the points earned.
        recordTask(scoreBefore, when, solvedAt);
        return;
    }
    if (phase_ == Phase::Task) {
        ++wrongAnswers_;
        // Every wrong answer is counted, but the written ones are kept only up to maxWrongGiven,
        // so the count can be larger than the list.
        if (wrongGiven_.size() < maxWrongGiven) wrongGiven_.push_back(verdict.written);
        showWrong();
    }
    // Comes after showWrong, because a board may add the line it has just marked to the echo's
    // areas.
    wrongSound(EchoLook::Tint);
    coinTimer_.stop();
}

void ExerciseShell::wrongSound(EchoLook look) {
    services_.sound.play(Sound::Wrong);
    echo(Echo{.look = look, .areas = echoAreas(look)});
}

// Needs at least one help line in the flow. For help to cost points the first must be LbHelp, the
// control whose visibility AddPoints reads. help() may also redraw the board, not just return the
// text.
void ExerciseShell::ImHalpClick() {
    state_.helpUsed = 1;
    const Name line = flow_.helpLines.front();
    controls().show(line);
    controls().setText(line, help());
}

// Only names the control and does not click it. A control that would not take a click now gives an
// empty name, so a key can do no more than the mouse could.
std::string ExerciseShell::keyControl(Key key) const {
    std::optional<std::string> name = phaseKeyControl(phase_, key);
    if (!name) name = arrowControl(key);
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
    // Returns an empty name rather than nullopt, so that arrows outside a task are not passed on
    // to arrowControl.
    if (phase != Phase::Task) return std::string();
    if (isDigit(key)) return layout::key(digitOf(key));
    if (key == Key::Erase) return std::string(ImSnd);
    if (key == Key::Help) return std::string(ImHalp);
    return std::nullopt;
}

RandomSource& ExerciseShell::taskDraws(const LevelDraw& levelDraw) {
    return tasks_.next(playerOf(state_.profile), levelDraw);
}

void ExerciseShell::recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                               std::chrono::steady_clock::time_point solvedAt) {
    // With no journal or no player chosen nothing is recorded, and tasks_ is not told of the
    // answer either.
    if (services_.journal == nullptr || state_.profile == 0) return;
    JournalEntry e;
    e.when = when;
    e.player = playerOf(state_.profile);
    e.operation = flow_.operation;
    e.level = state_.level;
    noteTask(e);
    e.wrongAnswers = wrongAnswers_;
    e.wrongGiven = wrongGiven_;
    e.helpUsed = state_.helpUsed != 0;
    // Rounds to the nearest second, and a tie to the even one: 12.6 seconds become 13, 12.5 become
    // 12.
    e.seconds = int(std::chrono::round<std::chrono::seconds>(solvedAt - taskShownAt_).count());
    // The real change in score: 40 before and 43 now give 3, and an answer that help made
    // worthless gives 0.
    e.points = int(state_.score - scoreBefore);
    e.scoreAfter = state_.score;
    services_.journal->record(e);
    tasks_.noted(e);
}

// The screens close only if askExitAndSave returns true; otherwise the exercise stays as it was.
void ExerciseShell::Button1Click() {
    if (askExitAndSave(services_, *this)) closeScreens(services_, flow_.id);
}

std::optional<Screen::PendingScore> ExerciseShell::pendingScore() const {
    return stolbik::pendingScore(state_.profile, state_.score, flow_.scoreFiles);
}

// An empty order switches every level. With a list such as 5, 2, 1 only those buttons change and
// the others keep their state; a listed level that the places do not have is skipped.
void ExerciseShell::switchLevelButtons(bool enabled) {
    if (flow_.levelSwitchOrder.empty()) {
        for (const ColumnLevel& l : flow_.places.levels)
            controls().setEnabled(l.button, enabled);
        return;
    }
    for (std::uint8_t level : flow_.levelSwitchOrder)
        if (const ColumnLevel* l = findLevel(flow_.places.levels, level))
            controls().setEnabled(l->button, enabled);
}

void ExerciseShell::run(std::span<const Step> steps) {
    for (Step step : steps)
        run(step);
}

// The steps lean on each other's order within a list. HideCoin acts on the current level's coin
// only, and PlayRightSound and AddPoints need the help line still as the child left it, so
// HideHelp belongs to the next task's steps.
void ExerciseShell::run(Step step) {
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
        hideCoin(state_.level, rewards_);
        break;
    case Step::PlaceCoin:
        placeCoin(state_, rewards_);
        break;
    case Step::HideHelp:
        for (Name line : flow_.helpLines)
            c.hide(line);
        break;
    case Step::DisableNewTask:
        c.disable(ImZd);
        break;
    // Resets the journal's counts for the new task, so the last one must be recorded before this
    // runs. The clock is read last, so the time spent drawing is not charged to the child.
    case Step::GenerateTask:
        drawTask();
        setPhase(Phase::Task);
        wrongAnswers_ = 0;
        wrongGiven_.clear();
        if (services_.clock) taskShownAt_ = services_.clock->steadyNow();
        break;
    case Step::HideContinue:
        c.hide(ImContin);
        c.hide(ImDwn);
        break;
    case Step::ClearHelpUsed:
        state_.helpUsed = 0;
        break;
    // The phase is set before the timer starts, because tick() ignores ticks outside Falling.
    case Step::StartTimer:
        setPhase(Phase::Falling);
        coinTimer_.start();
        break;
    case Step::StopTimer:
        setPhase(Phase::Solved);
        coinTimer_.stop();
        break;
    case Step::HideMarker:
        hideMarker();
        break;
    case Step::DisableConfirm:
        c.disable(ImVv);
        break;
    // Deliberate: these two ask whether the help line is showing, not the HelpUsed flag (which only the
    // coin's fall reads). Both rules are written that way; keep them so.
    case Step::PlayRightSound:
        services_.sound.play(c.visible(LbHelp) ? Sound::RightAfterHelp : Sound::Right);
        break;
    // With the help line showing, addition and division leave the score alone, while subtraction,
    // where helpCostsPoints is false, still adds the points.
    case Step::AddPoints:
        if (!(flow_.helpCostsPoints && c.visible(LbHelp))) state_.score = addPoints(state_.score, state_.level);
        break;
    case Step::RebuildBoard:
        reveal_.rebuild(state_.score, rewards_);
        break;
    case Step::ShowScore:
        showScore();
        break;
    case Step::ShowContinue:
        c.show(ImDwn);
        c.show(ImContin);
        break;
    // These reach the board through boardStep, which does nothing unless the screen overrides it.
    case Step::ZeroNumbers:
    case Step::ClearFlags:
    case Step::ClearEntry:
    case Step::HideMark:
        boardStep(step);
        break;
    }
}

} // namespace stolbik
