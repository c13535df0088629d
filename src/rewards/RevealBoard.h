#pragma once

#include "rewards/Board.h"

#include <array>
#include <cstdint>

namespace stolbik {

// The picture under 18 cover squares on the subtraction screen: every full ten points take one away.
class RevealBoard {
  public:
    // The square (1..18) that goes at n × 10 points, for n = 1..18.
    static constexpr std::array<std::uint8_t, 18> revealOrder{8,  3, 12, 13, 17, 15, 6, 10, 14,
                                                              18, 7, 1,  5,  11, 4,  9, 16, 2};

    // RebuildBoard: covers in the flags everything, then takes away the squares of every ten in score.
    void rebuild(std::int32_t score, RewardsBoard& board);
    // RevealCell: takes away the square of a ten just reached. True when that was the last square:
    // the screen then sounds the drum.
    bool revealCell(std::int32_t score, RewardsBoard& board);

    bool covered(int n) const { return covered_[n - 1] != 0; } // n = 1..18

  private:
    std::array<std::uint8_t, 18> covered_{};
};

} // namespace stolbik
