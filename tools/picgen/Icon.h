#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The program's icon: a column sum on a green board, in the colours of the screens.
namespace picgen {

// The sizes written as PNG for the icon theme, in pixels.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Paints the icon into a size x size square; below 48 pixels it shows one column only.
void paintIcon(QPainter& p, int size);
QImage drawIcon(int size);
// Writes the 256-unit drawing as SVG (paths only, no fonts needed to show it). Returns an error
// message, empty on success.
QString writeSvgIcon(const QString& path);

} // namespace picgen
