#pragma once

#include "ExerciseState.h"

#include <array>
#include <cstdint>

namespace stolbik {

// The coin-drop numbers of one column screen. Arrays by Level 0..5; an empty coin name means that
// Level has no falling coin and the coin operations do nothing for it.
struct CoinRules {
    std::int32_t coinLeft;
    std::int32_t lastMovingTop; // the coin moves while CoinTop is at most this; above it the fall ends
    std::int32_t helpHideTop;   // with the help line used the coin vanishes once CoinTop is above this
    std::array<std::int32_t, 6> hideTop; // without help, by Level
    std::array<const char*, 6> coin;     // the falling coin picture, by Level
    int ballLeftAbove9;
    int ballLeftAbove99;
};

extern const CoinRules additionCoins;
extern const CoinRules subtractionCoins;

inline constexpr int coinStep = 5;

// ShowScore without the reveal cell: LBall's left edge and text.
void showScore(const CoinRules& rules, std::int32_t score, ControlSet& controls);
void placeCoin(const CoinRules& rules, const ExerciseState& state, ControlSet& controls);
void hideCoin(const CoinRules& rules, std::uint8_t level, ControlSet& controls);
// Steps 1 and 2 of one tick of the coin timer; true when this tick ends the fall.
bool coinTick(const CoinRules& rules, ExerciseState& state, ControlSet& controls);

} // namespace stolbik
