#pragma once

#include "controls/ControlSet.h"
#include "exercise/Board.h"
#include "rewards/Board.h"
#include "screens/Layout.h"

namespace stolbik {

// Binds the rewards' view of an exercise screen to its controls: the score label, the falling coins of
// the screen's levels and the cover squares, at the places of the screen's layout.
class ScreenRewards final : public RewardsBoard {
  public:
    ScreenRewards(ControlSet& controls, const layout::ColumnPlaces& places) : c_(controls), places_(places) {}

    void showScore(std::string text, int digits) override;
    std::optional<std::int32_t> coinVanishTop(std::uint8_t level) const override;
    void showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) override;
    void hideCoin(std::uint8_t level) override;
    void uncover(int square) override;

  private:
    ControlSet& c_;
    const layout::ColumnPlaces& places_;
};

// Binds the exercise's view of a column screen to its controls, with the names and places of the
// screen's layout. A layout change is made in the layout alone.
class ColumnBoard final : public EntryBoard {
  public:
    ColumnBoard(ControlSet& controls, const layout::ColumnPlaces& places) : c_(controls), places_(places) {}

    void setResult(Column column, std::string text) override;
    void setOperand(Row row, Column column, std::string text) override;
    void showOperand(Row row, Column column, bool shown) override;
    void showMarker(Column column) override;
    void hideMarker() override;
    void showMark(Column over) override;
    void hideMark() override;

  private:
    ControlSet& c_;
    const layout::ColumnPlaces& places_;
};

} // namespace stolbik
