#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace stolbik {

// What the JPEG headers say about a picture.
struct JpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
    bool fullChroma = false; // every component sampled 1x1: no chroma subsampling
};

struct DecodedJpeg {
    QImage image; // RGB888; null when decoding failed
    JpegInfo info;
    QString error; // empty when decoding succeeded
    bool ok() const { return error.isEmpty(); }
};

// Decodes JPEG bytes with libjpeg. A damaged or truncated file gives an error message and a null image;
// libjpeg's warnings about corrupt data count as errors, as a half-grey picture is no picture.
DecodedJpeg decodeJpeg(QByteArrayView bytes);

// Reads and decodes one picture file (a resource path such as ":/pictures/ImT.jpg" or a plain path).
// A missing or damaged file is reported on stderr with its name and gives a null image.
QImage loadJpegPicture(const QString& path);

} // namespace stolbik
