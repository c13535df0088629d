#pragma once

#include "exercise/ExerciseState.h"
#include "exercise/Multiplication.h"
#include "rewards/Board.h"
#include "screens/ColumnScreen.h"
#include "screens/ProductLayout.h"
#include "screens/Screen.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace stolbik {

// Binds the multiplication exercise's and the rewards' view of the screen to its controls.
class ProductScreenBoard final : public ProductBoard, public RewardsBoard {
  public:
    ProductScreenBoard(ControlSet& controls, const layout::ProductPlaces& places)
        : c_(controls), places_(places) {}

    void setOperand(bool multiplier, Column column, std::string text) override;
    void showOperand(bool multiplier, Column column, bool shown) override;
    void showRow(ProductRow row, bool shown) override;
    void showCell(ProductRow row, Column column, bool shown) override;
    const std::string& cell(ProductRow row, Column column) const override;
    void setCell(ProductRow row, Column column, std::string text) override;
    void showMarker(ProductRow row, Column column) override;
    void hideMarker() override;
    void showCarry(bool forSum, Column over, int digit) override;
    void hideCarry() override;
    void markWrong(ProductRow row, bool wrong) override;

    void showScore(std::string text, int digits) override;
    std::optional<std::int32_t> coinVanishTop(std::uint8_t level) const override;
    void showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) override;
    void hideCoin(std::uint8_t level) override;
    void uncover(int) override {}

  private:
    ControlSet& c_;
    const layout::ProductPlaces& places_;
};

// The multiplication screen when a parent has switched multiplication on: column multiplication in the
// column screens' look and flow (player, level, task, answer, coin), with its own rows under the line.
// Help costs the task's points, and the level buttons come back when the coin is in the chest.
class MultiplicationScreen : public Screen {
  public:
    MultiplicationScreen(const Services& services, Timer& coinTimer);

    ScreenId id() const override { return ScreenId::Umn; }
    std::string_view title() const override { return "Умножение"; }
    void click(std::string_view control) override;
    void tick() override;
    std::string keyControl(Key key) const override;
    std::optional<PendingScore> pendingScore() const override;

    const ExerciseState& state() const { return state_; }
    const MultiplicationTask& task() const { return entry_.task; }
    Phase phase() const { return phase_; }

  private:
    void setPhase(Phase phase) { phase_ = phase; }
    void chooseProfile(std::uint8_t profile); // ImAClick, ImEClick
    void chooseLevel(std::uint8_t level);
    void newTask(bool first); // ImZdClick, ImContinClick
    void ImVvClick();
    void ImHalpClick();
    void fallEnd();
    void setKeypad(bool enabled);
    void setLevelButtons(bool enabled);
    void wrongSound(EchoLook look, const std::vector<ProductRow>& rows);
    void recordTask(std::int32_t scoreBefore, std::chrono::local_seconds when,
                    std::chrono::steady_clock::time_point solvedAt);

    Services services_;
    Timer& coinTimer_;
    ExerciseState state_; // profile, level, score, help used and the coin; the task is entry_'s
    ProductEntry entry_;
    ProductScreenBoard board_;
    Phase phase_ = Phase::Choosing;
    std::chrono::steady_clock::time_point taskShownAt_{};
    int wrongAnswers_ = 0;
    std::vector<std::string> wrongGiven_; // the answer rows as written when judged wrong
};

} // namespace stolbik
