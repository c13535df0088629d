/*
 * Holds the constant level rows of four operations and the lookup that turns a level number into
 * its row. A row ties the number to a button, two coins, the height where the falling coin is gone
 * and a task rule. Addition and subtraction fill in the rule; division and multiplication leave it
 * at its default, so their rows must not be used to draw column tasks. The header has to be
 * included before the tables: without its extern declarations a constexpr object has internal
 * linkage, and other files could not link to it. Array sizes must match there too, so a new level
 * changes both files.
 */
#include "screens/Levels.h"

namespace stolbik {

using namespace rule;

// Addition: three levels.
constexpr std::array<ColumnLevel, 3> additionLevels{{
    {.level = 1,
     .button = name::bB9,
     .levelCoin = name::Im1Rub,
     .fallingCoin = name::ImR1,
     .fallingCoinGone = 420,
     .tasks = {.upper = {.E = draw(1, 8), .D = unused, .S = unused},
               .lower = {.E = draw(1, 8), .D = unused, .S = unused},
               .upperCells = {.E = digit, .D = empty, .S = hidden, .T = hidden},
               .lowerCells = {.E = digit, .D = empty, .S = hidden, .T = hidden}}},
    {.level = 2,
     .button = name::bB99,
     .levelCoin = name::Im2Rub,
     .fallingCoin = name::ImR2,
     .fallingCoinGone = 420,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(1, 8), .S = unused},
               .lower = {.E = draw(0, 9), .D = draw(1, 8), .S = unused},
               .upperCells = {.E = digit, .D = digit, .S = empty, .T = hidden},
               .lowerCells = {.E = digit, .D = digit, .S = empty, .T = hidden}}},
    {.level = 5,
     .button = name::bB999,
     .levelCoin = name::Im5Rub,
     .fallingCoin = name::ImR5,
     .fallingCoinGone = 420,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
               .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
               .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
               .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}}},
}};

// Subtraction: five levels. The two-coin pictures of Levels 3 and 4 are taller, so they are gone higher.
constexpr std::array<ColumnLevel, 5> subtractionLevels{{
    {.level = 1,
     .button = name::bB9,
     .levelCoin = name::Im1Rub,
     .fallingCoin = name::ImR1,
     .fallingCoinGone = 390,
     .tasks = {.upper = {.E = draw(0, 9), .D = fixed(1), .S = unused},
               .lower = {.E = draw(1, 8), .D = unused, .S = unused},
               .upperCells = {.E = digit, .D = digit, .S = hidden, .T = hidden},
               .lowerCells = {.E = digit, .D = empty, .S = hidden, .T = hidden}}},
    {.level = 2,
     .button = name::bB99,
     .levelCoin = name::Im2Rub,
     .fallingCoin = name::ImR2,
     .fallingCoinGone = 390,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(4, 5), .S = unused},
               .lower = {.E = draw(0, 9), .D = draw(1, 3), .S = unused},
               .upperCells = {.E = digit, .D = digit, .S = empty, .T = hidden},
               .lowerCells = {.E = digit, .D = digit, .S = empty, .T = hidden}}},
    {.level = 3,
     .button = name::bB993,
     .levelCoin = name::Im3Rub,
     .fallingCoin = name::ImR3,
     .fallingCoinGone = 360,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(4, 5)},
               .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = fixed(1)},
               .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
               .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}}},
    {.level = 4,
     .button = name::bB994,
     .levelCoin = name::Im4Rub,
     .fallingCoin = name::ImR4,
     .fallingCoinGone = 360,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(5, 4)},
               .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 3)},
               .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
               .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}}},
    {.level = 5,
     .button = name::bB999,
     .levelCoin = name::Im5Rub,
     .fallingCoin = name::ImR5,
     .fallingCoinGone = 390,
     .tasks = {.upper = {.E = draw(0, 9), .D = draw(0, 9), .S = draw(1, 8)},
               .lower = {.E = draw(0, 9), .D = draw(0, 9), .S = upperHundredsLess},
               .upperCells = {.E = digit, .D = digit, .S = digit, .T = empty},
               .lowerCells = {.E = digit, .D = digit, .S = digit, .T = empty}}},
}};

// Division: five levels. Their buttons and coins only; the ranges of the tasks are exercise/Division.cpp's
// (drawDivision), as a division task has a divisor, a quotient and a remainder rather than two numbers
// written in columns. The two-coin pictures of Levels 3 and 4 are taller, so they are gone higher.
constexpr std::array<ColumnLevel, 5> divisionLevels{{
    {.level = 1,
     .button = name::bB9,
     .levelCoin = name::Im1Rub,
     .fallingCoin = name::ImR1,
     .fallingCoinGone = 420,
     .tasks = {}},
    {.level = 2,
     .button = name::bB99,
     .levelCoin = name::Im2Rub,
     .fallingCoin = name::ImR2,
     .fallingCoinGone = 420,
     .tasks = {}},
    {.level = 3,
     .button = name::bB993,
     .levelCoin = name::Im3Rub,
     .fallingCoin = name::ImR3,
     .fallingCoinGone = 390,
     .tasks = {}},
    {.level = 4,
     .button = name::bB994,
     .levelCoin = name::Im4Rub,
     .fallingCoin = name::ImR4,
     .fallingCoinGone = 390,
     .tasks = {}},
    {.level = 5,
     .button = name::bB999,
     .levelCoin = name::Im5Rub,
     .fallingCoin = name::ImR5,
     .fallingCoinGone = 420,
     .tasks = {}},
}};

// Multiplication: five levels. Its chest stands where the subtraction screen has it, so its coins are
// gone at the same heights. `tasks` stays at its default: exercise/Multiplication.cpp draws the factors.
constexpr std::array<ColumnLevel, 5> multiplicationLevels{{
    {.level = 1,
     .button = name::bB9,
     .levelCoin = name::Im1Rub,
     .fallingCoin = name::ImR1,
     .fallingCoinGone = 390,
     .tasks = {}},
    {.level = 2,
     .button = name::bB99,
     .levelCoin = name::Im2Rub,
     .fallingCoin = name::ImR2,
     .fallingCoinGone = 390,
     .tasks = {}},
    {.level = 3,
     .button = name::bB993,
     .levelCoin = name::Im3Rub,
     .fallingCoin = name::ImR3,
     .fallingCoinGone = 360,
     .tasks = {}},
    {.level = 4,
     .button = name::bB994,
     .levelCoin = name::Im4Rub,
     .fallingCoin = name::ImR4,
     .fallingCoinGone = 360,
     .tasks = {}},
    {.level = 5,
     .button = name::bB999,
     .levelCoin = name::Im5Rub,
     .fallingCoin = name::ImR5,
     .fallingCoinGone = 390,
     .tasks = {}},
}};

// Looks a level up by its number and not by its place, because the numbers in a list can have
// gaps: additionLevels holds 1, 2 and 5. There, 5 gives the third row, while in subtractionLevels
// it gives the fifth; 3 gives null in the first list and the third row in the second. The result
// points into the caller's array and copies nothing, so it is valid as long as that array lives;
// the tables above last for the whole run of the program. A caller must test for null before it
// reads a row.
const ColumnLevel* findLevel(std::span<const ColumnLevel> levels, std::uint8_t level) {
    // The loop variable has to stay a reference: the address of a by-value copy would dangle as
    // soon as the function returned. Rows are tried in list order, so if a number stood twice the
    // first row would win and the later one could not be found. The tables above hold each number
    // once.
    for (const ColumnLevel& l : levels)
        if (l.level == level) return &l;
    // Reached when no row matched, which includes an empty list and a level of 0, as no table has
    // a row for it. Returning null rather than a default row keeps an unknown number from passing
    // for a real level.
    return nullptr;
}

} // namespace stolbik
