#pragma once

#include "journal/JournalEntry.h"
#include "mistakes/Procedures.h"

#include <optional>

namespace stolbik {

// The arithmetic of a journal line's operation sign; none for a sign the procedures do not know.
inline std::optional<Arithmetic> arithmeticOf(char journalOperation) {
    switch (journalOperation) {
    case '+':
        return Arithmetic::Addition;
    case '-':
        return Arithmetic::Subtraction;
    case multiplicationSign:
        return Arithmetic::Multiplication;
    case ':':
        return Arithmetic::Division;
    }
    return std::nullopt;
}

} // namespace stolbik
