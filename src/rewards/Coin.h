#pragma once

#include "exercise/ExerciseState.h"
#include "rewards/Board.h"

#include <chrono>
#include <cstdint>

namespace stolbik {

// How fast the coin falls: pixelsPerTick down at every tick of the coin timer, which ticks every
// `tick`. 5 pixels every 15 ms make the fall take about 1.3 seconds (85 to 91 ticks), the pace it
// was made for; a 1 ms timer would squeeze it into a blink.
struct CoinPace {
    std::int32_t pixelsPerTick;
    std::chrono::milliseconds tick;
};
inline constexpr CoinPace coinPace{.pixelsPerTick = 5, .tick = std::chrono::milliseconds{15}};

// Where the coin falls on one screen, in its pixels; each layout gives its own.
struct CoinFall {
    std::int32_t left;          // CoinLeft
    std::int32_t lastMovingTop; // the coin moves while its top is at most this; above it the fall ends
    std::int32_t helpVanishTop; // with the help line used the coin vanishes once its top is above this
};

// ShowScore without the reveal cell.
void showScore(std::int32_t score, RewardsBoard& board);
void placeCoin(const ExerciseState& state, RewardsBoard& board);
void hideCoin(std::uint8_t level, RewardsBoard& board);
// Steps 1 and 2 of one tick of the coin timer; true when this tick ends the fall.
bool coinTick(const CoinFall& fall, ExerciseState& state, RewardsBoard& board);

} // namespace stolbik
