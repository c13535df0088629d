#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The program's icon: a column sum on a green board, in the colours of the screens.
namespace picgen {

// The sizes written as PNG for the icon theme, in pixels.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, or the icon of the parents' window: the same board with a small mark in its
// lower left corner, a white badge with three rising bars (the progress charts).
enum class IconMark { None, Progress };

// Paints the icon into a size x size square; below 48 pixels it shows one column only.
void paintIcon(QPainter& p, int size, IconMark mark = IconMark::None);
QImage drawIcon(int size, IconMark mark = IconMark::None);
// Writes the 256-unit drawing as SVG (paths only, no fonts needed to show it). Returns an error
// message, empty on success.
QString writeSvgIcon(const QString& path, IconMark mark = IconMark::None);

} // namespace picgen
