#pragma once

#include <QImage>
#include <QString>

namespace picgen {

// Writes an image as a three-component JPEG with every component sampled 1x1, baseline or progressive.
// Returns an error message, empty on success.
QString writeJpeg(const QImage& image, const QString& path, bool progressive, int quality = 92);

} // namespace picgen
