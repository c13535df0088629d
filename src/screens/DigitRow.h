#pragma once

#include "controls/ControlSet.h"
#include "exercise/ExerciseState.h"

#include <span>
#include <string>

// A row of digit cells as the column screens draw them: silver cells 41 x 81 with a 64-pixel digit,
// 48 pixels apart, each named by its row's prefix and its column's code (LSu1E, LS2D...).
namespace stolbik::layout {

std::string digitCell(std::string_view prefix, Column column);
// Adds the row's cells left to right; leftDT is where a ten-thousands cell would stand.
void addDigitRow(ControlSet& s, std::string_view prefix, std::span<const Column> columns, int leftDT, int top,
                 Colour digitColour, bool visible);

} // namespace stolbik::layout
