#pragma once

#include "exercise/Tasks.h"
#include "screens/Names.h"

#include <array>
#include <cstdint>
#include <span>

// The levels of the column screens, one list per operation: each level's button, its coins and its
// tasks. The level buttons, the coins beside them, the falling coin and the task generation all read
// these rows; the layouts hold only where those controls stand and how they look.
namespace stolbik {

struct ColumnLevel {
    std::uint8_t level;           // the Level it sets, also the points and the coin's value
    name::Name button;            // its level button
    name::Name levelCoin;         // the coin shown beside the level buttons while the level holds
    name::Name fallingCoin;       // the coin that falls into the chest after a right answer
    std::int32_t fallingCoinGone; // the top above which the falling coin has gone into the chest
    TaskRule tasks;
};

extern const std::array<ColumnLevel, 3> additionLevels;
extern const std::array<ColumnLevel, 5> subtractionLevels;
// Division's levels leave `tasks` at its default: its tasks are drawn by exercise/Division.cpp.
extern const std::array<ColumnLevel, 5> divisionLevels;
// Multiplication in columns: the same five buttons and coins. Its tasks are not TaskRule rows: the
// ranges of its factors are in exercise/Multiplication.cpp, so `tasks` is left at its default here.
extern const std::array<ColumnLevel, 5> multiplicationLevels;

// The row of a level; null for a level the list does not have.
const ColumnLevel* findLevel(std::span<const ColumnLevel> levels, std::uint8_t level);

} // namespace stolbik
