#pragma once

#include "controls/ControlSet.h"
#include "exercise/Multiplication.h"
#include "screens/Layout.h"

#include <string>

// The multiplication screen in columns: its controls at their start state, and the places the exercise
// and the rewards move things to (UUmnColumns.cpp).
namespace stolbik::layout {

ControlSet umnColumns();

struct ProductPlaces {
    ColumnPlaces column; // score label and coin fall; markerLeft is unused (the marker follows the cell)
    int carryTopProduct; // the line of carried digits over the multiplicand
    int carryTopSum;     // and over the sum row
    int carryInset;      // from a cell's left edge to its carried digit
    int markerGap;       // from a cell's bottom edge to the marker under it
};
extern const ProductPlaces umnPlaces;

// The cells: the multiplicand LS1S..LS1E, the multiplier LS2S..LS2E, the rows under the line LSu1T..LSu1E,
// LSu2DT..LSu2D and the sum LSuDT..LSuE.
std::string operandCell(bool multiplier, Column column);
std::string productCell(ProductRow row, Column column);
// The red mark beside a row that the check found wrong: LOsh1, LOsh2, LOsh3.
std::string wrongRowMark(ProductRow row);

} // namespace stolbik::layout
