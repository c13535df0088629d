/*
 * Lays out the screen for column subtraction: a table of places, and vych(), which fills an empty
 * ControlSet and returns it. Every call starts a new set, so nothing is shared between calls.
 * Controls go in one after another, and the order counts where they overlap: the picture goes in
 * before the squares that cover it. The menu, digit cells, keypad and exit button come from
 * helpers that are handed this screen's own coordinates.
 */
#include "screens/Layout.h"

namespace stolbik::layout {

// The marker places step left by 48 pixels, from 680 down to 488, and the last equals the first
// number vych() gives addDigitCells().
const ColumnPlaces vychPlaces{
    .markerLeft = {.E = 680, .D = 632, .S = 584, .T = 536, .DT = 488},
    .scoreLeftTwoDigits = 340,
    .scoreLeftThreeDigits = 311,
    .coinFall = {.left = 324, .lastMovingTop = 420, .helpVanishTop = 50},
    .levels = subtractionLevels,
};

ControlSet vych() {
    ControlSet s;
    s.add(bar(name::ResultLine, {460, 200, 281, 8}, Colour::Yellow, false));

    // The reveal picture under 18 cover squares, numbered down each column; later squares lie on top.
    s.add(picture(name::ImKart, {728, 216, 628, 316}, "ImKart", true));
    for (int n = 1; n <= 18; ++n) {
        // Division gives the column and the remainder the row: n = 5 gives c = 1, r = 1 and the
        // place 832, 320. Squares of 108 on a step of 104 overlap by 4 pixels, and six columns by
        // three rows span exactly 628 by 316, the picture's size.
        const int c = (n - 1) / 3, r = (n - 1) % 3;
        s.add(label(coverSquare(n), {728 + 104 * c, 216 + 104 * r, 108, 108}, {}, Font{}, Colour::WindowText,
                    Colour::Green, true));
    }

    addMenu(s, 16, 264);

    // ImDA is named here and again by the picture added next, which sits 2 pixels lower.
    s.add(pressable(name::ImA, {16, 56, 65, 65}, "ImA", "ImDA", false));
    s.add(picture("ImDA", {16, 58, 65, 65}, "ImDA", false));
    s.add(pressable(name::ImE, {16, 128, 65, 65}, "ImE", "ImDE", false));
    s.add(picture("ImDE", {16, 130, 65, 65}, "ImDE", false));

    s.add(pressable(name::ImZd, {16, 208, 265, 57}, "ImZd", "ImDZd", false));
    s.add(picture("ImDZd", {16, 208, 265, 57}, "ImDZd", false));
    s.add(picture(name::ImContin, {16, 208, 265, 57}, "ImContin", false));
    s.add(pressable(name::ImHalp, {552, 640, 177, 57}, "ImHalp", "ImDHelp", false, false));
    s.add(picture("ImDHelp", {552, 640, 177, 57}, "ImDHelp", false));
    s.add(label(name::LbHelp, {736, 640, 537, 57}, " U - V = OSTATOK", Font{48, true}, Colour::Red,
                Colour::Window, false));
    s.add(picture(name::ImDwn, {112, 144, 57, 57}, "ImDwn", false));

    // The last number does not follow the caption: captions 1 to 5 carry 3, 2, 4, 5, 1.
    s.add(levelButton(name::bB9, {816, 0, 49, 33}, "1", 27, 3));
    s.add(levelButton(name::bB99, {904, 0, 57, 33}, "2", 27, 2));
    s.add(levelButton(name::bB993, {1000, 0, 57, 33}, "3", 24, 4));
    s.add(levelButton(name::bB994, {1104, 0, 57, 33}, "4", 24, 5));
    s.add(levelButton(name::bB999, {1208, 0, 57, 33}, "5", 27, 1));
    s.add(transparent(name::Im1Rub, {792, 40, 105, 105}, "Rub1", false));
    s.add(transparent(name::Im2Rub, {872, 40, 121, 113}, "Rub2", false));
    s.add(picture(name::Im3Rub, {960, 40, 137, 169}, "Rub3", false));
    s.add(picture(name::Im4Rub, {1048, 32, 153, 169}, "Rub4", false));
    s.add(transparent(name::Im5Rub, {1176, 40, 137, 129}, "Rub5Vych", false));

    s.add(picture(name::ImSunduk, {240, 504, 305, 233}, "ImSunduk", false));
    s.add(label(name::LBall, {360, 614, 75, 77}, " 0 ", Font{64, false}, Colour::Red, Colour::ButtonShadow,
                false, true));
    s.add(transparent(name::ImR1, {72, 504, 105, 105}, "Rub1", false));
    s.add(transparent(name::ImR2, {1248, 584, 121, 121}, "Rub2", false));
    s.add(picture(name::ImR3, {208, 0, 137, 169}, "Rub3", false));
    s.add(picture(name::ImR4, {1200, 536, 153, 169}, "Rub4", false));
    s.add(transparent(name::ImR5, {8, 560, 129, 129}, "Rub5Vych", false));
    s.add(transparent("ImR10", {128, 8, 121, 121}, "Rub10", false));

    addDigitCells(s, 488, 16, 112, 216);
    s.add(label(name::LPlus, {504, 64, 28, 77}, "-", Font{64, true}, Colour::Yellow, Colour::Green, false,
                true));
    s.add(bar(name::LUm, {536, 8, 41, 9}, Colour::Red, false));
    s.add(picture(name::ImT, {632, 304, 41, 41}, "ImT", false));

    addKeypad(s, 552, 352);
    s.add(exitButton({16, 16, 57, 17}));
    return s;
}

} // namespace stolbik::layout
