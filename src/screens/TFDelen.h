#pragma once

#include "exercise/Division.h"
#include "exercise/ExerciseState.h"
#include "screens/Boards.h"
#include "screens/ColumnScreen.h"
#include "screens/Levels.h"
#include "screens/Screen.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace stolbik {

// The division screen: long division written «уголком». It runs like the column screens (players,
// levels with their coins, New task and Continue, the keypad and its keys, help, the coin that falls
// into the chest), with the division board in place of the column cells.
class TFDelen : public Screen {
  public:
    TFDelen(ControlSet controls, const Services& services, Timer& coinTimer);

    ScreenId id() const override { return ScreenId::Delen; }
    std::string_view title() const override { return "Деление"; }
    void click(std::string_view control) override;
    void tick() override; // AnSmile
    std::string keyControl(Key key) const override;
    std::optional<PendingScore> pendingScore() const override;

    const ExerciseState& state() const { return state_; } // profile, level, score, the falling coin
    const DivisionTask& task() const { return task_; }
    const DivisionEntry& entry() const { return entry_; }
    std::optional<int> markedLine() const { return marked_; } // the working line marked wrong
    Phase phase() const { return phase_; }

  private:
    void setPhase(Phase phase) { phase_ = phase; }
    void chooseProfile(std::uint8_t profile);    // ImAClick, ImEClick
    void chooseLevel(const ColumnLevel& choice); // the level buttons
    void putTask();                              // New task and Continue
    void ImVvClick();
    void ImHalpClick();
    void endFall();
    void Button1Click();
    void setKeypad(bool enabled);
    void setLevelButtons(bool enabled);
    void wrongSound(EchoLook look);
    void showBoard(); // writes the task and the child's cells into the controls
    void record(std::int32_t scoreBefore, std::chrono::steady_clock::time_point solvedAt);
    std::optional<DivisionCell> cellOf(std::string_view control) const;
    std::string controlOf(DivisionCell cell) const;

    Services services_;
    Timer& coinTimer_;
    ExerciseState state_;
    ColumnBoard rewards_;
    DivisionTask task_;
    DivisionEntry entry_;
    std::optional<int> marked_;
    bool workingShown_ = false; // help has written the working
    Phase phase_ = Phase::Choosing;
    // For the journal: when the task on the board appeared, and the wrong answers confirmed since.
    std::chrono::steady_clock::time_point taskShownAt_{};
    std::chrono::local_seconds solvedWhen_{};
    int wrongAnswers_ = 0;
    std::vector<std::string> wrongGiven_; // the answers as written when judged wrong
};

} // namespace stolbik
