#include "platform/PngDecoder.h"

#include <png.h>

#include <QtEndian>

namespace stolbik {

namespace {

// Larger than any icon by far; keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 MaxSide = 4096;

} // namespace

QImage decodePng(QByteArrayView bytes) {
    if (bytes.isEmpty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), size_t(bytes.size()))) return {};
    if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide) {
        png_image_free(&png);
        return {};
    }
    // Format_ARGB32 holds each pixel as one native 32-bit word 0xAARRGGBB.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    // Damaged data ends the read with an error (libpng then frees what it holds).
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr))
        return {};
    return image;
}

} // namespace stolbik
