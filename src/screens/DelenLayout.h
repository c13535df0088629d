#pragma once

#include "controls/ControlSet.h"
#include "screens/Layout.h"

#include <string>

// The division screen's places and the names of its cells; its layout, layout::delen(), is declared with
// the screen in screens/ScreenList.h. The board is the dividend with the corner (the divisor at its
// right, the line under the divisor, the quotient under the line and the remainder «ост.» below it), and
// under the dividend eight working lines of four cells each, one cell under each dividend digit.
namespace stolbik::layout {

extern const ColumnPlaces delenPlaces; // UDelen.cpp

inline constexpr int delenColumns = 4;      // dividend digits at most; the dividend ends at the corner
inline constexpr int delenWorkingLines = 8; // four quotient digits: a product and a remainder each

// Cells are numbered from 1, left to right. Working lines from 1, top to bottom.
std::string dividendCell(int column);          // LDd1..LDd4, column of the board
std::string divisorCell(int cell);             // LDs1, LDs2
std::string quotientCell(int cell);            // LCh1..LCh4
std::string remainderCell(int cell);           // LOst1, LOst2
std::string workingCell(int line, int column); // LW11..LW84
std::string minusSign(int line);               // LMin1..LMin8, before a product line
std::string underline(int line, int column);   // LPod11..LPod84, under a product line's cell

} // namespace stolbik::layout
