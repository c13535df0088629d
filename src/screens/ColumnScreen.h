#pragma once

#include "Entry.h"
#include "ExerciseState.h"
#include "RevealBoard.h"
#include "Rewards.h"
#include "Screen.h"

#include <array>
#include <cstdint>
#include <span>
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

struct LevelChoice {
    const char* button;
    std::uint8_t level;
    const char* levelCoin;
};

// Everything in which the addition and subtraction screens differ, written down once.
struct ColumnTwin {
    ScreenId id;
    std::string_view title;
    const EntryRules& entry;
    const CoinRules& coins;
    std::array<const char*, 2> scoreFiles; // players A and E
    std::span<const LevelChoice> levels;
    std::span<const char* const> levelButtonOrder; // how the level buttons are switched on and off
    std::span<const Step> newTask;
    std::span<const Step> continueTask;
    std::span<const Step> rightAnswer;
    std::span<const Step> fallEnd;
    bool helpCostsPoints;
    bool revealBoard;
    std::span<const ScreenId> closeOrder;
};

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
    std::optional<PendingScore> pendingScore() const override;

    const ExerciseState& state() const { return state_; }
    const RevealBoard& board() const { return board_; }
    bool coinFalling() const { return falling_; }

  private:
    void FormCreate();
    void chooseProfile(std::uint8_t profile); // ImAClick, ImEClick
    void ImMinClick();
    void ImSumClick();
    void ImUmnClick();
    void chooseLevel(const LevelChoice& choice); // the level buttons
    void ImVvClick();                            // ConfirmAnswer
    void ImHalpClick();                          // ShowHelpLine
    void Button1Click();
    void run(std::span<const Step> steps);
    void run(Step step);
    void showScore();
    void showKeypad();
    void drawResultLine();

    const ColumnTwin& twin_;
    Services services_;
    Timer& coinTimer_;
    ExerciseState state_;
    RevealBoard board_;
    bool falling_ = false;
};

using TFVych = ColumnScreen;
using TFSum = ColumnScreen;

} // namespace stolbik
