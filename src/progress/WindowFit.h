#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace stolbik {

// Room left around a window for the window manager's frame and title bar, in logical pixels.
inline constexpr int frameAllowanceWidth = 40;
inline constexpr int frameAllowanceHeight = 80;

// Shows a top-level window on a screen so that the whole of it is seen: at its preferred size,
// centred in the screen's available area (without panels and docks), when that leaves room for the
// frame; otherwise maximised, with a normal size that fits too. Never larger than the area.
void showFitted(QWidget& window, QSize preferred, QScreen* screen = nullptr);

} // namespace stolbik
