#pragma once

#include "exercise/ExerciseState.h"
#include "journal/JournalEntry.h"
#include "rewards/RevealBoard.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/Screen.h"
#include "screens/TaskSource.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik {

// The steps that the task flows of the exercise screens are made of; each screen lists them in its own
// order (ExerciseFlow). The shell runs them; GenerateTask, HideMarker and the column screens' own steps
// (ZeroNumbers, ClearFlags, ClearEntry, HideMark) reach the screen's board.
enum class Step : std::uint8_t {
    DisableLevels,
    EnableLevels,
    EnableKeypad,
    DisableKeypad,
    HideCoin,
    PlaceCoin,
    HideHelp,
    ZeroNumbers,
    DisableNewTask,
    ClearFlags,
    ClearEntry,
    GenerateTask,
    HideMark,
    HideContinue,
    ClearHelpUsed,
    StartTimer,
    StopTimer,
    HideMarker,
    DisableConfirm,
    PlayRightSound,
    AddPoints,
    RebuildBoard,
    ShowScore,
    ShowContinue,
};

// The right answer and the end of the coin's fall as the addition, multiplication and division screens
// run them: the level buttons come back when the coin is in the chest.
inline constexpr Step rightAnswerSteps[] = {Step::StartTimer,     Step::HideMarker, Step::DisableConfirm,
                                            Step::PlayRightSound, Step::AddPoints,  Step::DisableKeypad,
                                            Step::HideCoin,       Step::PlaceCoin};
inline constexpr Step fallEndSteps[] = {Step::StopTimer, Step::ShowScore, Step::ShowContinue, Step::EnableLevels};

// Where an exercise screen is in its work. Every change goes through ExerciseShell::setPhase.
enum class Phase : std::uint8_t {
    Choosing, // the menu, the players, the levels: no task has been asked for yet
    Task,     // a task is on the board and waits for its answer
    Falling,  // the answer was right and the coin is falling into the chest
    Solved,   // the coin is in the chest; Continue asks for the next task
};

// The control that a key works on a screen with a task board, in the screen's phase: Enter asks for
// the first task, confirms, or asks for the next one; digits, erase and help answer only while a task
// is on the board. Empty: the key does nothing now. Nothing: an arrow while a task is on the board,
// which each screen turns into a move among its own cells.
std::optional<std::string> phaseKeyControl(Phase phase, Key key);

// Everything besides the board in which the exercise screens differ, written down once per screen.
struct ExerciseFlow {
    ScreenId id;
    std::string_view title;
    char operation;                     // the journal's sign of the screen's tasks
    const layout::ColumnPlaces& places; // the score label, the coin's fall and the levels
    std::array<const char*, 2> scoreFiles; // players A and E
    // The levels whose buttons are switched on and off together, in the order they are switched;
    // empty: every level of `places`, in its order.
    std::span<const std::uint8_t> levelSwitchOrder;
    std::span<const Step> newTask;
    std::span<const Step> continueTask;
    std::span<const Step> rightAnswer;
    std::span<const Step> fallEnd;
    std::span<const name::Name> shownWithPlayer; // the board's fixed parts shown with the keypad
    std::span<const name::Name> helpLines;       // shown by help, hidden by HideHelp (the first: the line)
    bool helpCostsPoints; // a right answer with the help line on the board earns nothing
    bool revealBoard;     // the hidden picture under its cover squares follows the score
};

// What every exercise screen does: the player and the level, the keypad and its keys, New task and
// Continue, help and its price, the right and the wrong answer with their sounds and echoes, the coin's
// fall into the chest, the journal line with the wrong answers, the score files and the exit. A screen
// supplies its board: how a task is drawn onto it, how a cell is picked and typed into, how the answer
// is judged and what help writes.
// For the view: the title never changes, every change of a control goes through controls() and so
// reaches its change listener, and tick() does nothing unless a coin is falling.
class ExerciseShell : public Screen {
  public:
    ScreenId id() const override { return flow_.id; }
    std::string_view title() const override { return flow_.title; }
    void click(std::string_view control) override;
    void tick() override; // AnSmile
    std::string keyControl(Key key) const override;
    std::optional<PendingScore> pendingScore() const override;

    const ExerciseState& state() const { return state_; }
    const RevealBoard& reveal() const { return reveal_; }
    Phase phase() const { return phase_; }
    bool coinFalling() const { return phase_ == Phase::Falling; }

  protected:
    ExerciseShell(const ExerciseFlow& flow, ControlSet controls, const Services& services, Timer& coinTimer);

    // The answer on the board as judged when it is confirmed.
    struct Verdict {
        bool right = false;
        std::string written; // as the child wrote it, for the journal's wrong answers
    };

    // The board. A click on a control: true when it was one of the board's cells (then picked).
    virtual bool pickCell(std::string_view control) = 0;
    // A digit key; false when no cell is picked (the wrong sound then blinks over the board).
    virtual bool typeDigit(int digit) = 0;
    virtual void erase() = 0;
    // The control an arrow key works while a task is on the board; empty for none.
    virtual std::string arrowControl(Key key) const = 0;
    // GenerateTask: draws the level's task (from taskDraws) and puts it on the board.
    virtual void drawTask() = 0;
    // Confirm while a task is on the board; a wrong answer is then shown by showWrong.
    virtual Verdict judge() = 0;
    virtual void showWrong() {}
    // HideMarker: the right answer is in; the picked cell and its marks go.
    virtual void hideMarker() = 0;
    // The help line's text; a board may write more help of its own (the working, the partial products).
    virtual std::string help() = 0;
    // Where the wrong sound's echo shows: Tint after a wrong answer, Blink after a key with no cell picked.
    virtual std::vector<Rect> echoAreas(EchoLook look) const = 0;
    // The task's numbers and the answer in the journal line of a right answer.
    virtual void noteTask(JournalEntry& entry) const = 0;
    // The steps that are the board's own (the column screens' ZeroNumbers, ClearFlags, ClearEntry, HideMark).
    virtual void boardStep(Step) {}

    // The draws of the player's next new task, for the level's own draw.
    RandomSource& taskDraws(const LevelDraw& levelDraw);
    ExerciseState& exerciseState() { return state_; }
    const ExerciseFlow& flow() const { return flow_; }
    ScreenRewards& rewards() { return rewards_; }

  private:
    void setPhase(Phase phase) { phase_ = phase; }
    void chooseProfile(std::uint8_t profile);    // ImAClick, ImEClick
    void chooseLevel(const ColumnLevel& choice); // the level buttons
    void ImVvClick();                            // ConfirmAnswer
    void ImHalpClick();                          // ShowHelpLine
    void Button1Click();
    void run(std::span<const Step> steps);
    void run(Step step);
    void showScore();
    void wrongSound(EchoLook look);
    void switchLevelButtons(bool enabled);
    void recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                    std::chrono::steady_clock::time_point solvedAt);

    const ExerciseFlow& flow_;
    Services services_;
    TaskSource tasks_;
    Timer& coinTimer_;
    ExerciseState state_;
    ScreenRewards rewards_;
    RevealBoard reveal_;
    Phase phase_ = Phase::Choosing;
    // For the journal: when the task on the board appeared, and the wrong answers confirmed since.
    std::chrono::steady_clock::time_point taskShownAt_{};
    int wrongAnswers_ = 0;
    GivenAnswers wrongGiven_;
};

} // namespace stolbik
