#pragma once

#include <span>
#include <string>

// What the child wrote in a row of cells, as a teacher reads it: each cell's digit, and an empty cell
// as "_". The journal keeps wrong answers in this form, and the multiplication and division checks
// compare it with the number as it must be written, so that a gap is never a 0 and a leading zero is
// never right.
namespace stolbik {

inline constexpr char gapMark = '_';

// Every cell, the highest place first: "2_536", "__".
std::string writtenCells(std::span<const std::string> cells);
// A number written from the right (a result row): the empty cells before its first digit are not part
// of it. "_" when the row is empty.
std::string writtenFromRight(std::span<const std::string> cells);
// A number written where there is room (the remainder): the empty cells on both sides are not part of
// it. "_" when every cell is empty.
std::string writtenAnywhere(std::span<const std::string> cells);

} // namespace stolbik
