#pragma once

#include "controls/ControlSet.h"
#include "screens/Services.h"

#include <string_view>

namespace stolbik {

// FormCreate of the screen that offers the operation menu: each picture of the menu takes clicks as
// its entry in the screen list says; a picture with no screen behind it never does.
void enableMenu(ControlSet& controls, const Settings* settings);

// A click on a picture of the operation menu of screen `self`. The picture of another screen moves
// there; the screen's own picture keeps it and offers the players in place of the menu.
// Returns false when the name is no menu picture with a screen behind it.
bool menuClick(std::string_view picture, ScreenId self, ControlSet& controls, ScreenHost& host);

} // namespace stolbik
