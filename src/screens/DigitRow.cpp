/*
 * Lays out a row of digit cells and gives each the name its screen finds it by.
 */
#include "screens/DigitRow.h"

#include "screens/Layout.h"

namespace stolbik::layout {

std::string digitCell(std::string_view prefix, Column column) {
    return std::string(prefix) + code(column);
}

void addDigitRow(ControlSet& s, std::string_view prefix, std::span<const Column> columns, int leftDT, int top,
                 Colour digitColour, bool visible) {
    // The highest place comes first: index 4 stands at leftDT, index 0 at leftDT + 192. A missing
    // column leaves its gap.
    for (int i = 4; i >= 0; --i)
        for (Column column : columns)
            if (index(column) == i)
                s.add(label(digitCell(prefix, column), {leftDT + 48 * (4 - i), top, 41, 81}, {},
                            Font{64, false}, digitColour, Colour::Silver, visible));
}

} // namespace stolbik::layout
