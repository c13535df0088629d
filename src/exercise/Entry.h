#pragma once

#include "ExerciseState.h"
#include "Services.h"

#include <array>
#include <string>

namespace stolbik {

// What the twin screens do differently while the child types and confirms.
struct EntryRules {
    Operation op;
    std::array<int, 5> markerLeft; // left edge of ImT under each result column, by Column
    std::array<int, 3> markLeft;   // left edge of LUm after a digit in E, D, S
};

extern const EntryRules additionEntry;
extern const EntryRules subtractionEntry;

// Whether a column's digits carry into the next column (addition: the sum with the incoming carry is
// above 9) or must borrow from it (subtraction: the upper digit less what it has lent is below the lower).
bool needsMark(Operation op, int upper, int lower, int flag);

// SelectColumn: moves the marker ImT under the column, shows it and makes the column the active one.
void selectColumn(const EntryRules& rules, ExerciseState& state, ControlSet& controls, Column column);
// TypeDigit: writes key into the active result cell and shows, moves or hides the carry or borrow mark.
void typeDigit(const EntryRules& rules, ExerciseState& state, ControlSet& controls, SoundPlayer& sound,
               int key);
// EraseColumn: empties the active column when no column to its left holds a digit; never the units.
void eraseColumn(ExerciseState& state, ControlSet& controls);

// The number that the result cells T, S, D and E show; empty cells count as absent.
std::int32_t readResultRow(const ControlSet& controls);
// The text of the help line LbHelp.
std::string helpLine(Operation op, std::int32_t first, std::int32_t second, std::int32_t result);

inline constexpr const char* boingSound = "Sounds/boing.wav";

} // namespace stolbik
