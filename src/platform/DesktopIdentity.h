#pragma once

#include <string_view>

// How the desktop knows the program: the names and the icon its menu entry, its windows and its
// sound stream carry, so that a parent finds the same "Столбик" in the menu, the task bar and the
// sound mixer.
namespace stolbik {

// The name of the desktop entry, the icon and the software-centre listing (set by the build).
inline constexpr std::string_view appId = STOLBIK_APP_ID;
inline constexpr std::string_view appName = "Столбик";
// What the mixer shows for the one sound stream the program plays.
inline constexpr std::string_view soundStreamName = "Звуки";

// Gives the running application its window icon (the drawings the icon theme gets, built in) and
// the name of its desktop entry.
void applyDesktopIdentity();

} // namespace stolbik
