/*
 * Lays out multiplication in columns: two operands, two partial rows and their sum, all on one
 * grid of five columns. The row arrays say which columns a row has, the constants give the rows'
 * tops, and umnPlaces tells where the carried digit and the marker go between them. These heights
 * fit closely, so moving one row means checking the carry, the marker and the lines beside it.
 */
#include "screens/DigitRow.h"
#include "screens/ProductLayout.h"

namespace stolbik::layout {

using namespace name;

namespace {

using C = Column;
constexpr Column multiplicandColumns[] = {C::S, C::D, C::E};
constexpr Column multiplierColumns[] = {C::S, C::D, C::E};
constexpr Column firstRowColumns[] = {C::T, C::S, C::D, C::E};
// The second row stops at D because it holds the product by the multiplier's next digit, written
// one place to the left. For 123 × 45 the first row holds 615 in S, D, E, the second 492 in T, S,
// D, and the sum is 5535 in T to E.
constexpr Column secondRowColumns[] = {C::DT, C::T, C::S, C::D};
constexpr Column sumColumns[] = {C::DT, C::T, C::S, C::D, C::E};

// Columns DT..E from 488 to 721, as on the subtraction screen. Under the multiplier's line, each row
// has a gap below it for the marker.
constexpr int leftDT = 488;
// The carries over the multiplicand and over the partial rows have a line of their own above them.
constexpr int upperTop = 44, lowerTop = 130, firstTop = 264, secondTop = 392, sumTop = 564;
// The second row ends at 473 and its marker takes 476 to 517, so the line at 520 just clears it.
constexpr int sumLineTop = 520;
constexpr Font carryFont{36, true};
// The right edge of column E: 488 + 192 + 41 = 721.
constexpr int rowRight = leftDT + 4 * 48 + 41;

const char* rowPrefix(ProductRow row) {
    switch (row) {
    case ProductRow::First:
        return "LSu1";
    case ProductRow::Second:
        return "LSu2";
    case ProductRow::Sum:
        return "LSu";
    }
    // Reached only by a value outside the three rows; without it the function would end without
    // returning a value, which is undefined behaviour.
    return "LSu";
}

} // namespace

// The carry is 40 pixels tall. At 2 it ends at 42, just above the multiplicand at 44; at 224 it
// fills the space from the bottom of the result line to the first row at 264. A marker 3 pixels
// under a row and 41 tall ends 3 pixels before the second row: 264 + 81 + 3 + 41 = 389 against
// 392.
const ProductPlaces umnPlaces{
    .column = {.markerLeft = {},
               .scoreLeftTwoDigits = 120,
               .scoreLeftThreeDigits = 91,
               .coinFall = {.left = 116, .lastMovingTop = 420, .helpVanishTop = 50},
               .levels = multiplicationLevels},
    .carryTopProduct = 2,
    .carryTopSum = 224,
    .carryInset = 0,
    .markerGap = 3,
};

// The two prefixes must match those given to addDigitRow in umnColumns, or the names returned here
// would belong to no cell.
std::string operandCell(bool multiplier, Column column) {
    return digitCell(multiplier ? "LS2" : "LS1", column);
}

std::string productCell(ProductRow row, Column column) {
    return digitCell(rowPrefix(row), column);
}

// The number is the row's enum value plus one, so reordering ProductRow would rename the marks.
std::string wrongRowMark(ProductRow row) {
    return "LOsh" + std::to_string(static_cast<int>(row) + 1);
}

ControlSet umnColumns() {
    ControlSet s;
    s.add(bar(ResultLine, {460, 216, 281, 8}, Colour::Yellow, false));
    s.add(bar(SumLine, {460, sumLineTop, 281, 8}, Colour::Yellow, false));

    // The menu entry stands as the screen's heading; it has no action here.
    s.add(picture(ImUmn, {16, 320, 273, 57}, "ImUmn", true, false));

    s.add(pressable(ImA, {16, 56, 65, 65}, "ImA", "ImDA", true));
    s.add(picture("ImDA", {16, 58, 65, 65}, "ImDA", false));
    s.add(pressable(ImE, {16, 128, 65, 65}, "ImE", "ImDE", true));
    s.add(picture("ImDE", {16, 130, 65, 65}, "ImDE", false));

    s.add(pressable(ImZd, {16, 208, 265, 57}, "ImZd", "ImDZd", false));
    s.add(picture("ImDZd", {16, 208, 265, 57}, "ImDZd", false));
    s.add(picture(ImContin, {16, 208, 265, 57}, "ImContin", false));
    s.add(pressable(ImHalp, {792, 528, 177, 57}, "ImHalp", "ImDHelp", false, false));
    s.add(picture("ImDHelp", {792, 528, 177, 57}, "ImDHelp", false));
    // The two help lines start without text and join exactly: the first ends at 600 + 57 = 657,
    // where the second begins.
    s.add(label(LbHelp, {792, 600, 560, 57}, {}, Font{48, true}, Colour::Red, Colour::Window, false));
    s.add(label(LbHelp2, {792, 657, 560, 41}, {}, Font{27, true}, Colour::Red, Colour::Window, false));
    s.add(picture(ImDwn, {112, 144, 57, 57}, "ImDwn", false));

    s.add(levelButton(bB9, {816, 0, 49, 33}, "1", 27, 1));
    s.add(levelButton(bB99, {904, 0, 57, 33}, "2", 27, 2));
    s.add(levelButton(bB993, {1000, 0, 57, 33}, "3", 27, 3));
    s.add(levelButton(bB994, {1104, 0, 57, 33}, "4", 27, 4));
    s.add(levelButton(bB999, {1208, 0, 57, 33}, "5", 27, 5));
    s.add(transparent(Im1Rub, {792, 40, 105, 105}, "Rub1", false));
    s.add(transparent(Im2Rub, {872, 40, 121, 113}, "Rub2", false));
    s.add(picture(Im3Rub, {960, 40, 137, 169}, "Rub3", false));
    s.add(picture(Im4Rub, {1048, 32, 153, 169}, "Rub4", false));
    s.add(transparent(Im5Rub, {1176, 40, 137, 129}, "Rub5Vych", false));

    s.add(picture(ImSunduk, {24, 504, 305, 233}, "ImSunduk", true));
    s.add(label(LBall, {144, 614, 75, 77}, " 0 ", Font{64, false}, Colour::Red, Colour::ButtonShadow, false,
                true));
    // The falling coins lie on top of each other at the left edge 116, the same as coinFall.left
    // in umnPlaces; keep the two equal.
    s.add(transparent(ImR1, {116, 0, 105, 105}, "Rub1", false));
    s.add(transparent(ImR2, {116, 0, 121, 121}, "Rub2", false));
    s.add(picture(ImR3, {116, 0, 137, 169}, "Rub3", false));
    s.add(picture(ImR4, {116, 0, 153, 169}, "Rub4", false));
    s.add(transparent(ImR5, {116, 0, 129, 129}, "Rub5Vych", false));

    addDigitRow(s, "LS1", multiplicandColumns, leftDT, upperTop, Colour::Navy, true);
    addDigitRow(s, "LS2", multiplierColumns, leftDT, lowerTop, Colour::Purple, true);
    addDigitRow(s, rowPrefix(ProductRow::First), firstRowColumns, leftDT, firstTop, Colour::Red, true);
    addDigitRow(s, rowPrefix(ProductRow::Second), secondRowColumns, leftDT, secondTop, Colour::Red, false);
    addDigitRow(s, rowPrefix(ProductRow::Sum), sumColumns, leftDT, sumTop, Colour::Red, false);
    // The sign ends at 552, left of column S at 584 where the operands begin. It overlaps column
    // T, which is free because neither operand has a cell there.
    s.add(label(LPlus, {512, 84, 40, 77}, "×", Font{64, true}, Colour::Yellow, Colour::Green, false, true));
    // This sign ends at 436 + 52 = 488, exactly where column DT begins, because the second row
    // uses that column.
    s.add(label(LPlus2, {436, 332, 52, 77}, "+", Font{64, true}, Colour::Yellow, Colour::Green, false, true));
    // The carried digit, centred over its column, between the line above and the row below it.
    Control carry = label(LUm, {leftDT, umnPlaces.carryTopProduct, 41, 40}, {}, carryFont, Colour::Red,
                          Colour::Green, false);
    carry.centred = true;
    s.add(carry);
    // The marks stand 8 pixels right of column E, from 729 to 741, and so end level with the two
    // yellow lines, 460 + 281 = 741.
    for (ProductRow row : allProductRows) {
        const int top = row == ProductRow::First ? firstTop : row == ProductRow::Second ? secondTop : sumTop;
        s.add(bar(wrongRowMark(row), {rowRight + 8, top, 12, 81}, Colour::Red, false));
    }
    // The marker starts under column E of the first row, at 680 and 348, the same 3-pixel gap that
    // umnPlaces.markerGap holds.
    s.add(picture(ImT, {leftDT + 4 * 48, firstTop + 84, 41, 41}, "ImT", false));

    addKeypad(s, 792, 232);
    s.add(exitButton({16, 16, 57, 17}));
    return s;
}

} // namespace stolbik::layout
