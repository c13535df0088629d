#pragma once

#include "exercise/ExerciseState.h"

#include <string>

namespace stolbik {

enum class Row : std::uint8_t { Upper, Lower }; // the two numbers of a task

// The digit cells and marks of a column screen as the exercise draws them: columns, rows and digits.
// The screens bind it to their controls (screens/Boards.h); the exercise never learns a control's
// name or where it sits. It is drawn on, never read: what the child typed is held in ExerciseState, and
// the exercise draws only the cells and marks that a key changes.
class EntryBoard {
  public:
    virtual ~EntryBoard() = default;

    virtual void setResult(Column column, std::string text) = 0;

    virtual void setOperand(Row row, Column column, std::string text) = 0;
    virtual void showOperand(Row row, Column column, bool shown) = 0;

    // The marker under the result column that the keys write into.
    virtual void showMarker(Column column) = 0;
    virtual void hideMarker() = 0;
    // The small red mark over a column that a carry goes into or a borrow is taken from.
    virtual void showMark(Column over) = 0;
    virtual void hideMark() = 0;
};

} // namespace stolbik
