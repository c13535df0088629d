#pragma once

#include "controls/Control.h"

#include <QColor>
#include <QPalette>

namespace stolbik {

inline constexpr QColor ScreenGreen{0, 128, 0};

// The named colours of the screens; the three system colours come from the palette given.
QColor qtColour(Colour colour, const QPalette& palette);

} // namespace stolbik
