#pragma once

#include <QByteArrayView>
#include <QImage>

namespace stolbik {

// Decodes PNG bytes with libpng into a 32-bit image with alpha (QImage::Format_ARGB32), the pixels
// Qt's own reader gives for the same file. Qt's reader is not used: its first use scans every image
// format plugin installed, which costs more than decoding the program's small icons. A damaged or
// truncated file gives a null image.
QImage decodePng(QByteArrayView bytes);

} // namespace stolbik
