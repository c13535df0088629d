#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace stolbik {

// A message box's icon painted at the size it is shown: a style's own icons come as bitmaps of at
// most 32 (or 128) pixels, which blur when scaled up beside large text on a big display. The side is
// in logical pixels; the picture has that many device pixels times the ratio, and that ratio set.
QPixmap boxIcon(QMessageBox::Icon icon, int side, double devicePixelRatio);

} // namespace stolbik
