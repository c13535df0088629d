#pragma once

#include "exercise/Multiplication.h"
#include "screens/ExerciseShell.h"
#include "screens/ProductLayout.h"

#include <string>
#include <vector>

namespace stolbik {

// Binds the multiplication exercise's view of the screen to its controls.
class ProductScreenBoard final : public ProductBoard {
  public:
    ProductScreenBoard(ControlSet& controls, const layout::ProductPlaces& places)
        : c_(controls), places_(places) {}

    void setOperand(bool multiplier, Column column, std::string text) override;
    void showOperand(bool multiplier, Column column, bool shown) override;
    void showRow(ProductRow row, bool shown) override;
    void showCell(ProductRow row, Column column, bool shown) override;
    void setCell(ProductRow row, Column column, std::string text) override;
    void showMarker(ProductRow row, Column column) override;
    void hideMarker() override;
    void showCarry(bool forSum, Column over, int digit) override;
    void hideCarry() override;
    void markWrong(ProductRow row, bool wrong) override;

  private:
    ControlSet& c_;
    const layout::ProductPlaces& places_;
};

// The multiplication screen when a parent has switched multiplication on: column multiplication in the
// column screens' look and flow (player, level, task, answer, coin), with its own rows under the line.
// Help costs the task's points, and the level buttons come back when the coin is in the chest.
class MultiplicationScreen : public ExerciseShell {
  public:
    MultiplicationScreen(const Services& services, Timer& coinTimer);

    const MultiplicationTask& task() const { return entry_.task; }

  private:
    bool pickCell(std::string_view control) override;
    bool typeDigit(int digit) override;
    void erase() override;
    std::string arrowControl(Key key) const override;
    void drawTask() override;
    Verdict judge() override;
    void showWrong() override;
    void hideMarker() override;
    std::string help() override;
    std::vector<Rect> echoAreas(EchoLook look) const override;
    void noteTask(JournalEntry& entry) const override;

    ProductEntry entry_;
    ProductScreenBoard board_;
    std::vector<ProductRow> wrongRows_; // of the answer last judged
};

} // namespace stolbik
