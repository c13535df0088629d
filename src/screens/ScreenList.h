#pragma once

#include "screens/Screen.h"

#include <span>

namespace stolbik {

using MakeScreen = std::unique_ptr<Screen> (*)(const Services&, Timer&);

struct ScreenEntry {
    ScreenId id;
    const char* menuPicture; // the operation menu's picture that opens the screen
    MakeScreen make;
};

// Every screen of the program, in the order the program creates them; the first is the main window.
std::span<const ScreenEntry> screenList();

} // namespace stolbik
