#pragma once

#include "exercise/Board.h"
#include "exercise/ExerciseState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stolbik {

// Whether a column's digits carry into the next column (addition: the sum with the incoming carry is
// above 9) or must borrow from it (subtraction: the upper digit less what it has lent is below the lower).
bool needsMark(Operation op, int upper, int lower, int flag);

// SelectColumn: puts the marker under the column and makes it the one the keys write into.
void selectColumn(ExerciseState& state, EntryBoard& board, Column column);
// The right answer is in: the marker goes (the picked column stays picked).
void hideMarker(ExerciseState& state, EntryBoard& board);
// Shows the carry or borrow mark over a column, or hides it; the board is drawn only when it moves.
void setMark(ExerciseState& state, EntryBoard& board, std::optional<Column> over);
// TypeDigit: writes key into the picked result column and shows, moves or hides the carry or borrow
// mark; with no column picked it writes nothing. Returns false when the marker is not on the board:
// the screen then answers the key with the wrong sound.
bool typeDigit(Operation op, ExerciseState& state, EntryBoard& board, int key);
// EraseColumn: empties the picked column when no column to its left holds a digit; never the units.
void eraseColumn(ExerciseState& state, EntryBoard& board);

// The number that the child typed into the result cells T, S, D and E; empty cells count as absent.
std::int32_t readResultRow(const ExerciseState& state);
// The result row as the child wrote it, for the journal: from the first digit, a gap as "_" ("8_5").
std::string writtenResultRow(const ExerciseState& state);
// The text of the help line.
std::string helpLine(Operation op, std::int32_t first, std::int32_t second, std::int32_t result);

} // namespace stolbik
