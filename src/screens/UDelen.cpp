/*
 * Builds the controls of the division screen and the names by which its cells are found. The
 * board's places come from a few constants: the dividend and the working lines share the columns
 * on the left, while the divisor, quotient and remainder stand right of the yellow corner. The
 * cells take their names from the small functions here, which other code can call too, so a
 * changed prefix stays in step.
 */
#include "screens/DelenLayout.h"

namespace stolbik::layout {

namespace {

constexpr int columnLeft0 = 384; // the board's first column; a column is 48 pixels, a cell 41
constexpr int taskTop = 16;      // the dividend and the divisor
constexpr int cornerLeft = columnLeft0 + 48 * delenColumns;
constexpr int rightLeft = cornerLeft + 16; // the divisor and the quotient, right of the corner
constexpr int quotientTop = 110;
constexpr int remainderTop = 204;
constexpr int workingTop = 104; // the first working line; a line is 62 pixels, a cell 56
constexpr int lineStep = 62, lineHeight = 56;

// Columns count from 1: column 1 starts at 384, column 2 at 432, column 3 at 480. The step leaves
// 7 pixels free between neighbouring cells.
int columnLeft(int column) {
    return columnLeft0 + 48 * (column - 1);
}

} // namespace

// The two score places lie left of LBall's own 1163, since a longer number needs more room to the
// left to stay over the chest. markerLeft keeps its defaults, as delen() places no ImT.
const ColumnPlaces delenPlaces{
    .markerLeft = {},
    .scoreLeftTwoDigits = 1149,
    .scoreLeftThreeDigits = 1110,
    .coinFall = {.left = 1130, .lastMovingTop = 450, .helpVanishTop = 50},
    .levels = divisionLevels,
};

std::string dividendCell(int column) {
    return "LDd" + std::to_string(column);
}
std::string divisorCell(int cell) {
    return "LDs" + std::to_string(cell);
}
std::string quotientCell(int cell) {
    return "LCh" + std::to_string(cell);
}
std::string remainderCell(int cell) {
    return "LOst" + std::to_string(cell);
}
std::string workingCell(int line, int column) {
    return "LW" + std::to_string(line) + std::to_string(column);
}
std::string minusSign(int line) {
    return "LMin" + std::to_string(line);
}
std::string underline(int line, int column) {
    return "LPod" + std::to_string(line) + std::to_string(column);
}

ControlSet delen() {
    ControlSet s;
    s.add(picture(name::ImDelen, {16, 280, 273, 57}, "ImDelen", true, false)); // the heading, no action

    s.add(pressable(name::ImA, {16, 56, 65, 65}, "ImA", "ImDA", true));
    s.add(picture("ImDA", {16, 58, 65, 65}, "ImDA", false));
    s.add(pressable(name::ImE, {16, 128, 65, 65}, "ImE", "ImDE", true));
    s.add(picture("ImDE", {16, 130, 65, 65}, "ImDE", false));

    // ImZd, its pressed picture and ImContin fill the same rectangle, so showing one calls for
    // hiding the others.
    s.add(pressable(name::ImZd, {16, 208, 265, 57}, "ImZd", "ImDZd", false));
    s.add(picture("ImDZd", {16, 208, 265, 57}, "ImDZd", false));
    s.add(picture(name::ImContin, {16, 208, 265, 57}, "ImContin", false));
    s.add(picture(name::ImDwn, {112, 144, 57, 57}, "ImDwn", false));
    s.add(pressable(name::ImHalp, {840, 544, 177, 57}, "ImHalp", "ImDHelp", false, false));
    s.add(picture("ImDHelp", {840, 544, 177, 57}, "ImDHelp", false));
    s.add(label(name::LbHelp, {300, 680, 720, 57}, " A : B = C", Font{48, true}, Colour::Red, Colour::Window,
                false));

    s.add(levelButton(name::bB9, {840, 0, 49, 33}, "1", 27, 3));
    s.add(levelButton(name::bB99, {928, 0, 57, 33}, "2", 27, 2));
    s.add(levelButton(name::bB993, {1024, 0, 57, 33}, "3", 24, 4));
    s.add(levelButton(name::bB994, {1128, 0, 57, 33}, "4", 24, 5));
    s.add(levelButton(name::bB999, {1232, 0, 57, 33}, "5", 27, 1));
    s.add(transparent(name::Im1Rub, {816, 40, 105, 105}, "Rub1", false));
    s.add(transparent(name::Im2Rub, {896, 40, 121, 113}, "Rub2", false));
    s.add(picture(name::Im3Rub, {984, 40, 137, 169}, "Rub3", false));
    s.add(picture(name::Im4Rub, {1072, 32, 153, 169}, "Rub4", false));
    s.add(transparent(name::Im5Rub, {1200, 40, 137, 129}, "Rub5Vych", false));

    // The board. Text "" everywhere: a task writes what it shows, a cell without a digit is silver.
    // Every digit stands in the middle of its cell, so the working's smaller digits stand right under the
    // dividend's.
    const Font big{64, false}, small{48, false};
    auto cell = [](std::string_view name, Rect rect, Font font, Colour colour) {
        Control c = label(name, rect, {}, font, colour, Colour::Silver, false);
        c.centred = true;
        return c;
    };
    for (int c = 1; c <= delenColumns; ++c)
        s.add(cell(dividendCell(c), {columnLeft(c), taskTop, 41, 81}, big, Colour::Navy));
    // The upright runs from 12 to 200, ending 4 pixels above the remainder row. The crossbar, from
    // 102 to 106, fits between the divisor, which ends at 97, and the quotient, which starts at
    // 110.
    s.add(bar(name::LUgV, {cornerLeft, taskTop - 4, 4, remainderTop - taskTop}, Colour::Yellow, false));
    s.add(bar(name::LUgH, {cornerLeft, quotientTop - 8, 4 * 48 + 16, 4}, Colour::Yellow, false));
    for (int i = 1; i <= 2; ++i)
        s.add(cell(divisorCell(i), {rightLeft + 48 * (i - 1), taskTop, 41, 81}, big, Colour::Purple));
    for (int i = 1; i <= delenColumns; ++i)
        s.add(cell(quotientCell(i), {rightLeft + 48 * (i - 1), quotientTop, 41, 81}, big, Colour::Red));
    s.add(label(name::LOst, {rightLeft, remainderTop + 12, 95, 58}, "ост.", small, Colour::Yellow,
                Colour::Green, false, true));
    // The offset of 112 clears the 95-pixel label on the left with 17 pixels to spare.
    for (int i = 1; i <= 2; ++i)
        s.add(
            cell(remainderCell(i), {rightLeft + 112 + 48 * (i - 1), remainderTop, 41, 81}, big, Colour::Red));
    for (int line = 1; line <= delenWorkingLines; ++line) {
        // Tops run 104, 166, 228 and so on. A cell ends at top + 56 and the underline takes top +
        // 57 to top + 60, so it stays clear of the next line at top + 62. The minus spans 354 to
        // 376, 8 pixels before column 1.
        const int top = workingTop + lineStep * (line - 1);
        // The minus as wide and as thick as the digits' strokes, at their middle height.
        s.add(bar(minusSign(line), {columnLeft(1) - 30, top + lineHeight / 2 - 3, 22, 6}, Colour::Yellow,
                  false));
        for (int c = 1; c <= delenColumns; ++c) {
            s.add(cell(workingCell(line, c), {columnLeft(c), top, 41, lineHeight}, small, Colour::Red));
            // Each piece starts 4 pixels left of its cell and is a full column step wide, so
            // neighbours meet: 380 to 428 for column 1, 428 to 476 for column 2. A run of columns
            // can thus be underlined without gaps.
            s.add(bar(underline(line, c), {columnLeft(c) - 4, top + lineHeight + 1, 48, 3}, Colour::Yellow,
                      false));
        }
    }

    s.add(picture(name::ImSunduk, {1048, 520, 305, 249}, "ImSunduk", true));
    s.add(label(name::LBall, {1163, 632, 75, 77}, " 0 ", Font{64, false}, Colour::Red, Colour::ButtonShadow,
                false, true));
    // The five coins start in one spot, at top 0 and at the left edge that delenPlaces gives for
    // the fall, so 1130 has to change in both places together.
    s.add(transparent(name::ImR1, {1130, 0, 105, 105}, "Rub1", false));
    s.add(transparent(name::ImR2, {1130, 0, 121, 121}, "Rub2", false));
    s.add(picture(name::ImR3, {1130, 0, 137, 169}, "Rub3", false));
    s.add(picture(name::ImR4, {1130, 0, 153, 169}, "Rub4", false));
    s.add(transparent(name::ImR5, {1130, 0, 129, 129}, "Rub5Vych", false));

    addKeypad(s, 840, 248);
    s.add(exitButton({16, 16, 57, 17}));
    return s;
}

} // namespace stolbik::layout
