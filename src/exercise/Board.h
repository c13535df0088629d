#pragma once

#include "exercise/ExerciseState.h"

#include <string>

namespace stolbik {

enum class Row : std::uint8_t { Upper, Lower }; // the two numbers of a task

// The digit cells and marks of a column screen as the exercise sees them: columns, rows and digits.
// The screens bind it to their controls (screens/Boards.h); the exercise never learns a control's
// name or where it sits.
class EntryBoard {
  public:
    virtual ~EntryBoard() = default;

    // The result row is display and data at once: what a cell shows is the typed digit.
    virtual const std::string& result(Column column) const = 0;
    virtual void setResult(Column column, std::string text) = 0;

    virtual void setOperand(Row row, Column column, std::string text) = 0;
    virtual void showOperand(Row row, Column column, bool shown) = 0;

    // The marker under the result column that the keys write into.
    virtual void showMarker(Column column) = 0;
    virtual bool markerShown() const = 0;
    // The small red mark over a column that a carry goes into or a borrow is taken from.
    virtual void showMark(Column over) = 0;
    virtual void hideMark() = 0;
};

} // namespace stolbik
