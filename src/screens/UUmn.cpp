/*
 * Places the pictures of the simple multiplication screen: the heading, the two players, eight
 * large pictures and the exit button. No digit cells, levels or score are laid out, and TFUmn
 * reacts only to the players and the exit.
 */
#include "screens/Layout.h"

namespace stolbik::layout {

ControlSet umn() {
    ControlSet s;
    s.add(picture(name::ImUmn, {8, 512, 273, 57}, "ImUmn", true));
    s.add(picture(name::ImDelen, {8, 568, 273, 57}, "ImDelen", false));
    s.add(picture("ImDUmn", {48, 512, 273, 57}, "ImDUmn", false));
    s.add(picture("ImDDelen", {8, 568, 273, 57}, "ImDDelen", false));
    // The player pictures here take clicks without a pressed look.
    s.add(picture(name::ImA, {16, 128, 65, 65}, "ImA", true));
    s.add(picture(name::ImE, {16, 200, 65, 65}, "ImE", true));
    // ImDA stands 6 pixels above ImA, while ImDE is 2 below ImE, so the pairs have no common
    // offset.
    s.add(picture("ImDA", {16, 122, 65, 65}, "ImDA", false));
    s.add(picture("ImDE", {16, 202, 65, 65}, "ImDE", false));
    s.add(picture("Image1", {160, 40, 185, 185}, "Image1", true));
    s.add(picture("Image2", {360, 40, 201, 201}, "Image2", true));
    s.add(picture("Image3", {560, 48, 185, 185}, "Image3", true));
    s.add(picture("Image4", {752, 64, 169, 169}, "Image4", true));
    s.add(picture("Image8", {328, 248, 137, 137}, "Image8", true));
    // The one numbered picture whose image is named differently from the control.
    s.add(picture("Image7", {520, 248, 121, 121}, "Rub10", true));
    s.add(picture("Image6", {648, 240, 121, 121}, "Image6", true));
    s.add(transparent("Image9", {792, 248, 113, 121}, "Image9", true));
    s.add(exitButton({16, 16, 57, 17}));
    return s;
}

} // namespace stolbik::layout
