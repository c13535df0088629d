/*
 * Holds the fixed table of the program's pictures and answers two kinds of request from it: the
 * whole table in order, or one row by its id. The table is built at compile time and never
 * changes, so both functions hand out views into the same storage without copying, and they can be
 * called at any time and in any order. The decode benchmark walks the whole table and builds each
 * resource path from a row's id.
 */
#include "Catalogue.h"

#include <algorithm>
#include <array>

namespace stolbik::pictures {

namespace {

// Fields are filled by position: id, width, height, progressive, description. Swapping width and
// height still compiles, so take care with pictures that are not square, such as Rub3 at 135 by
// 170. The array size must follow the number of rows: an extra row fails to compile, but a missing
// one leaves a last row with an empty id and zero size. Ids are irregular (ImHalp pairs with
// ImDHelp), so a pressed picture's id can't be derived by inserting a D.
constexpr std::array<PictureInfo, 59> rows{{
    {"Ik0", 55, 54, false, "key 0"},
    {"Ik1", 55, 54, false, "key 1"},
    {"Ik2", 55, 54, false, "key 2"},
    {"Ik3", 55, 54, false, "key 3"},
    {"Ik4", 55, 54, false, "key 4"},
    {"Ik5", 55, 54, false, "key 5"},
    {"Ik6", 55, 54, false, "key 6"},
    {"Ik7", 55, 54, false, "key 7"},
    {"Ik8", 55, 54, false, "key 8"},
    {"Ik9", 55, 54, false, "key 9"},
    {"IkD0", 55, 54, false, "key 0, pressed"},
    {"IkD1", 55, 54, false, "key 1, pressed"},
    {"IkD2", 55, 54, false, "key 2, pressed"},
    {"IkD3", 55, 54, false, "key 3, pressed"},
    {"IkD4", 55, 54, false, "key 4, pressed"},
    {"IkD5", 55, 54, false, "key 5, pressed"},
    {"IkD6", 55, 54, false, "key 6, pressed"},
    {"IkD7", 55, 54, false, "key 7, pressed"},
    {"IkD8", 55, 54, false, "key 8, pressed"},
    {"IkD9", 55, 54, false, "key 9, pressed"},
    {"ImVv", 172, 57, false, "confirm button \"ВВОД\""},
    {"ImDVv", 172, 57, false, "confirm button, pressed"},
    {"ImSnd", 114, 57, false, "erase button: struck-through zero"},
    {"ImDSnd", 114, 57, false, "erase button, pressed"},
    {"ImHalp", 171, 57, false, "help button \"ПОМОЩЬ\""},
    {"ImDHelp", 171, 57, false, "help button, pressed"},
    {"ImZd", 269, 57, false, "New task button \"ЗАДАНИЕ\""},
    {"ImDZd", 269, 57, false, "New task button, pressed"},
    {"ImContin", 269, 57, false, "Continue button \"ДАЛЬШЕ\""},
    {"ImSum", 269, 57, false, "menu entry \"СЛОЖЕНИЕ\""},
    {"ImDSum", 269, 57, false, "menu entry addition, pressed"},
    {"ImMin", 269, 57, false, "menu entry \"ВЫЧИТАНИЕ\""},
    {"ImDMin", 269, 57, false, "menu entry subtraction, pressed"},
    {"ImUmn", 269, 57, false, "menu entry \"УМНОЖЕНИЕ\""},
    {"ImDUmn", 269, 57, false, "menu entry multiplication, pressed"},
    {"ImDelen", 269, 57, false, "menu entry \"ДЕЛЕНИЕ\""},
    {"ImDDelen", 269, 57, false, "menu entry division, pressed"},
    {"ImA", 66, 65, false, "player A: child with a ponytail"},
    {"ImDA", 66, 65, false, "player A, pressed"},
    {"ImE", 66, 65, false, "player E: short-haired child"},
    {"ImDE", 66, 65, false, "player E, pressed"},
    {"ImT", 41, 41, true, "column marker: triangle pointing up"},
    {"ImDwn", 57, 57, true, "triangle pointing down at Continue"},
    {"ImSunduk", 300, 240, false, "brass chest with a slot in its lid"},
    {"Rub1", 102, 102, false, "1-ruble coin (Im1Rub, ImR1)"},
    {"Rub2", 118, 118, false, "2-ruble coin (Im2Rub, ImR2)"},
    {"Rub5Sum", 124, 124, true, "5-ruble coin of the addition screen (Im5Rub, ImR5)"},
    {"Rub5Vych", 124, 124, false, "5-ruble coin of the subtraction screen (Im5Rub, ImR5)"},
    {"Rub3", 135, 170, false, "1-ruble coin before a 2-ruble coin (Im3Rub, ImR3)"},
    {"Rub4", 153, 169, false, "two 2-ruble coins (Im4Rub, ImR4)"},
    {"Rub10", 118, 118, false, "golden 10-ruble coin (ImR10, Image7)"},
    {"Image1", 178, 178, false, "10-ruble coin, large"},
    {"Image2", 198, 198, false, "5-ruble coin, large"},
    {"Image3", 184, 187, false, "2-ruble coin, large"},
    {"Image4", 168, 172, false, "1-ruble coin, large"},
    {"Image6", 118, 120, false, "2-ruble coin"},
    {"Image8", 130, 130, false, "5-ruble coin"},
    {"Image9", 110, 113, false, "1-ruble coin"},
    {"ImKart", 633, 317, false, "reveal poster: portrait and quotation"},
}};

} // namespace

std::span<const PictureInfo> catalogue() {
    // The span stays valid for the whole run, because the array has static storage.
    return rows;
}

const PictureInfo* find(std::string_view id) {
    // A linear search comparing the id field exactly, case included; with duplicate ids the first
    // row would win. Names given only in a description don't match: "Rub5Sum" finds its 124 by 124
    // row, while "Im5Rub" finds nothing.
    const auto it = std::ranges::find(rows, id, &PictureInfo::id);
    // The pointer refers to the table's own row, so the caller must not free it.
    return it == rows.end() ? nullptr : &*it;
}

} // namespace stolbik::pictures
