#pragma once

#include <string_view>

// The names of the controls that the screens' code works with, each written once. The layouts build
// their rows with these constants and the code refers to them, so a misspelt name is a compile error
// rather than a lookup that fails only when its path runs. Names that follow a pattern (the digit cells,
// the keys, the cover squares) are made by the functions of screens/Layout.h.
namespace stolbik::name {

using Name = std::string_view;

// The operation menu, top to bottom, and the players.
inline constexpr Name ImSum = "ImSum";
inline constexpr Name ImMin = "ImMin";
inline constexpr Name ImUmn = "ImUmn";
inline constexpr Name ImDelen = "ImDelen";
inline constexpr Name ImA = "ImA";
inline constexpr Name ImE = "ImE";
inline constexpr Name Button1 = "Button1"; // the exit button "ВЫХОД"

// The task's pictures and labels on the column screens.
inline constexpr Name ImZd = "ImZd";         // New task
inline constexpr Name ImContin = "ImContin"; // Continue
inline constexpr Name ImDwn = "ImDwn";       // the arrow beside Continue
inline constexpr Name ImVv = "ImVv";         // confirm
inline constexpr Name ImSnd = "ImSnd";       // erase
inline constexpr Name ImHalp = "ImHalp";     // help
inline constexpr Name LbHelp = "LbHelp";     // the help line
inline constexpr Name LbHelp2 = "LbHelp2";   // multiplication: the help line of the partial products
inline constexpr Name LPlus = "LPlus";       // the sign
inline constexpr Name LPlus2 = "LPlus2";     // multiplication: the plus before the sum row
inline constexpr Name LUm = "LUm";           // the carry or borrow mark
inline constexpr Name ImT = "ImT";           // the marker under the picked result column
// The division board's fixed parts; its cells are made by the functions of screens/DelenLayout.h.
inline constexpr Name LUgV = "LUgV"; // the corner's upright, between the dividend and the divisor
inline constexpr Name LUgH = "LUgH"; // the corner's line under the divisor
inline constexpr Name LOst = "LOst"; // «ост.» before the remainder
// The yellow line between the lower number and the result row. It is not a control of the screen
// designer's but is kept in the model (first, so it lies under everything) so that it survives repaints.
inline constexpr Name ResultLine = "ResultLine";
// Multiplication: the yellow line above the sum of the partial products, kept in the model likewise.
inline constexpr Name SumLine = "SumLine";

// The rewards.
inline constexpr Name LBall = "LBall"; // the score
inline constexpr Name ImSunduk = "ImSunduk";
inline constexpr Name ImKart = "ImKart"; // the hidden picture under its cover squares

// The level buttons, the coins beside them and the falling coins; screens/Levels.cpp says which level
// each one belongs to.
inline constexpr Name bB9 = "bB9";
inline constexpr Name bB99 = "bB99";
inline constexpr Name bB993 = "bB993";
inline constexpr Name bB994 = "bB994";
inline constexpr Name bB999 = "bB999";
inline constexpr Name Im1Rub = "Im1Rub";
inline constexpr Name Im2Rub = "Im2Rub";
inline constexpr Name Im3Rub = "Im3Rub";
inline constexpr Name Im4Rub = "Im4Rub";
inline constexpr Name Im5Rub = "Im5Rub";
inline constexpr Name ImR1 = "ImR1";
inline constexpr Name ImR2 = "ImR2";
inline constexpr Name ImR3 = "ImR3";
inline constexpr Name ImR4 = "ImR4";
inline constexpr Name ImR5 = "ImR5";

} // namespace stolbik::name
