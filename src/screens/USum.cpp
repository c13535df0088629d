/*
 * Gives the addition screen its controls and the places its moving parts use. sum() puts together
 * the menu of operations, the players, the levels with their coins, the chest with the score, the
 * digit cells and the keypad. sumPlaces holds the positions for the marker, the score and the
 * falling coin apart from the controls, so moving the cells or the chest means changing both.
 */
#include "screens/Layout.h"

namespace stolbik::layout {

// The marker's steps from column to column are 38, 58, 48 and 48 pixels, so one place cannot be
// worked out from another by a fixed step.
const ColumnPlaces sumPlaces{
    // Not quite the cells' left edges: the marker was placed by eye.
    .markerLeft = {.E = 989, .D = 951, .S = 893, .T = 845, .DT = 797},
    .scoreLeftTwoDigits = 1149,
    .scoreLeftThreeDigits = 1110,
    .coinFall = {.left = 1130, .lastMovingTop = 450, .helpVanishTop = 50},
    .levels = additionLevels,
};

ControlSet sum() {
    ControlSet s;
    s.add(bar(name::ResultLine, {780, 192, 271, 8}, Colour::Yellow, false));

    s.add(pressable(name::ImSum, {8, 256, 265, 57}, "ImSum", "ImDSum", true, false));
    s.add(picture(name::ImMin, {8, 312, 273, 57}, "ImMin", false));
    s.add(picture(name::ImUmn, {8, 376, 273, 57}, "ImUmn", false));
    s.add(picture(name::ImDelen, {8, 424, 273, 57}, "ImDelen", false));
    // These pictures do not share one offset from their partners: ImDSum and ImDUmn have the same
    // top, ImDMin and ImDDelen lie 8 pixels lower.
    s.add(picture("ImDSum", {8, 256, 273, 57}, "ImDSum", false));
    s.add(picture("ImDMin", {8, 320, 273, 57}, "ImDMin", false));
    s.add(picture("ImDUmn", {8, 376, 273, 57}, "ImDUmn", false));
    s.add(picture("ImDDelen", {8, 432, 273, 57}, "ImDDelen", false));

    s.add(pressable(name::ImA, {8, 104, 65, 65}, "ImA", "ImDA", true));
    s.add(picture("ImDA", {8, 106, 65, 65}, "ImDA", false));
    s.add(pressable(name::ImE, {8, 176, 65, 65}, "ImE", "ImDE", true));
    s.add(picture("ImDE", {8, 178, 65, 65}, "ImDE", false));

    s.add(pressable(name::ImZd, {280, 256, 265, 57}, "ImZd", "ImDZd", false));
    s.add(picture("ImDZd", {280, 256, 265, 57}, "ImDZd", false));
    s.add(picture(name::ImContin, {280, 256, 265, 57}, "ImContin", false));
    s.add(pressable(name::ImHalp, {584, 256, 177, 57}, "ImHalp", "ImDHelp", false, false));
    s.add(picture("ImDHelp", {584, 256, 177, 57}, "ImDHelp", false));
    s.add(label(name::LbHelp, {280, 328, 513, 57}, " S1 + S2 = SUMMA", Font{48, true}, Colour::Red,
                Colour::Window, false));
    s.add(picture(name::ImDwn, {376, 192, 57, 57}, "ImDwn", false));

    s.add(levelButton(name::bB9, {176, 0, 49, 33}, "9", 27, 3));
    s.add(levelButton(name::bB99, {240, 0, 57, 33}, "99", 27, 2));
    s.add(levelButton(name::bB999, {320, 0, 57, 33}, "999", 27, 1));
    // Each coin hangs under its level's button; the second and third are centred on theirs, at
    // 268.5 and 348.5, so a button and its coin should move together.
    s.add(transparent(name::Im1Rub, {144, 32, 121, 121}, "Rub1", false));
    s.add(transparent(name::Im2Rub, {208, 40, 121, 121}, "Rub2", false));
    s.add(transparent(name::Im5Rub, {280, 40, 137, 129}, "Rub5Sum", false));

    s.add(picture(name::ImSunduk, {1048, 520, 305, 249}, "ImSunduk", true));
    s.add(label(name::LBall, {1163, 632, 75, 77}, " 0 ", Font{64, false}, Colour::Red, Colour::ButtonShadow,
                false, true));
    // The coins stand apart in two columns here, and none has the left edge 1130 that sumPlaces
    // gives for the fall.
    s.add(transparent(name::ImR1, {1088, 144, 121, 121}, "Rub1", false));
    s.add(transparent(name::ImR2, {1088, 264, 121, 121}, "Rub2", false));
    s.add(transparent(name::ImR5, {1208, 264, 137, 129}, "Rub5Sum", false));
    s.add(transparent("ImR10", {1216, 136, 121, 121}, "Rub10", false));

    addDigitCells(s, 800, 8, 104, 208);
    s.add(label(name::LPlus, {792, 56, 52, 77}, "+", Font{64, true}, Colour::Yellow, Colour::Green, false,
                true));
    s.add(bar(name::LUm, {800, 288, 41, 9}, Colour::Red, false));
    s.add(picture(name::ImT, {1008, 304, 41, 41}, "ImT", false));

    addKeypad(s, 856, 352);
    s.add(exitButton({8, 16, 57, 17}));
    return s;
}

} // namespace stolbik::layout
