#pragma once

#include "exercise/ExerciseState.h"
#include "rewards/RevealBoard.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/Levels.h"
#include "screens/Screen.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik {

// The steps that the task flows of the two column screens are made of; each twin lists them in its
// own order (see ColumnTwins.cpp).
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

// Everything in which the addition and subtraction screens differ, written down once.
struct ColumnTwin {
    ScreenId id;
    std::string_view title;
    Operation op;
    const layout::ColumnPlaces& places;    // with the screen's levels
    std::array<const char*, 2> scoreFiles; // players A and E
    // The levels whose buttons are switched on and off together, in the order they are switched.
    std::span<const std::uint8_t> levelSwitchOrder;
    std::span<const Step> newTask;
    std::span<const Step> continueTask;
    std::span<const Step> rightAnswer;
    std::span<const Step> fallEnd;
    bool helpCostsPoints; // a right answer with the help line on the board earns nothing
    bool revealBoard;     // the hidden picture under its cover squares follows the score
};

// Where a column screen is in its work. Every change goes through ColumnScreen::setPhase.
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

extern const ColumnTwin vychTwin;
extern const ColumnTwin sumTwin;

// The column screen: TFVych (subtraction) and TFSum (addition) are this class with their twin data.
// For the view: the title never changes, every change of a control goes through controls() and so
// reaches its change listener, and tick() does nothing unless a coin is falling.
class ColumnScreen : public Screen {
  public:
    ColumnScreen(const ColumnTwin& twin, ControlSet controls, const Services& services, Timer& coinTimer);

    ScreenId id() const override { return twin_.id; }
    std::string_view title() const override { return twin_.title; }
    void click(std::string_view control) override;
    void tick() override; // AnSmile
    std::string keyControl(Key key) const override;
    std::optional<PendingScore> pendingScore() const override;

    const ExerciseState& state() const { return state_; }
    const RevealBoard& board() const { return reveal_; }
    Phase phase() const { return phase_; }
    bool coinFalling() const { return phase_ == Phase::Falling; }

  private:
    void FormCreate();
    void setPhase(Phase phase) { phase_ = phase; }
    void chooseProfile(std::uint8_t profile);    // ImAClick, ImEClick
    void chooseLevel(const ColumnLevel& choice); // the level buttons
    void ImVvClick();                            // ConfirmAnswer
    void ImHalpClick();                          // ShowHelpLine
    void Button1Click();
    void run(std::span<const Step> steps);
    void run(Step step);
    void showScore();
    void showKeypad();
    void drawResultLine();
    void wrongSound(EchoLook look);
    void switchLevelButtons(bool enabled);
    void recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                    std::chrono::steady_clock::time_point solvedAt);

    const ColumnTwin& twin_;
    Services services_;
    Timer& coinTimer_;
    ExerciseState state_;
    ColumnBoard board_;
    RevealBoard reveal_;
    Phase phase_ = Phase::Choosing;
    // For the journal: when the task on the board appeared, and the wrong answers confirmed since.
    std::chrono::steady_clock::time_point taskShownAt_{};
    int wrongAnswers_ = 0;
    std::vector<std::string> wrongGiven_;
};

using TFVych = ColumnScreen;
using TFSum = ColumnScreen;

} // namespace stolbik
