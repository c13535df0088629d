/*
 * Reduces a row of cells to text in three steps, each trimming the result of the one before.
 */
#include "exercise/Written.h"

namespace stolbik {

std::string writtenCells(std::span<const std::string> cells) {
    std::string text;
    // Anything but exactly one digit character becomes a gap, so each cell yields one character.
    for (const std::string& cell : cells)
        text += cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9' ? cell[0] : gapMark;
    return text;
}

std::string writtenFromRight(std::span<const std::string> cells) {
    const std::string text = writtenCells(cells);
    const std::size_t first = text.find_first_not_of(gapMark);
    return first == std::string::npos ? std::string(1, gapMark) : text.substr(first);
}

std::string writtenAnywhere(std::span<const std::string> cells) {
    const std::string text = writtenFromRight(cells);
    // An empty row arrives as "_", finds nothing and is returned unchanged.
    const std::size_t last = text.find_last_not_of(gapMark);
    return last == std::string::npos ? text : text.substr(0, last + 1);
}

} // namespace stolbik
