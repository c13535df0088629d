/*
 * Stores finished pictures on disk as a 40-byte header followed by raw RGB32 pixels, and reads
 * them back. The writer fills the header from the converted image; the reader compares each field
 * with what the caller expects and gives a null image at the first mismatch. Both build the path
 * with fileName and the checksum with pixelsSum, so a change to either applies to both sides.
 */
#include "platform/PictureCache.h"

#include "base/Checksum.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace stolbik {

namespace {

constexpr char Magic[8] = {'S', 'T', 'L', 'B', 'P', 'I', 'X', '1'};
// Much larger than any picture at any display's scale; keeps a damaged header from asking for more.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
constexpr quint64 PixelsSeed = 0x5354'4c42'5049'5831ULL;

// Written to disk byte for byte, so the order and the types of the fields are the file format.
struct Header {
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
    quint64 made;
    quint64 pixels; // checksum of the pixel rows
};
// 8 + 4 x 4 + 2 x 8 = 40: no padding, so no undefined bytes reach the file.
static_assert(sizeof(Header) == 40);

QString fileName(const QString& folder, std::string_view imageId) {
    return folder + QLatin1Char('/') + QString::fromUtf8(imageId.data(), qsizetype(imageId.size())) +
           QStringLiteral(".pixels");
}

quint64 pixelsSum(const QImage& image) {
    return pictureChecksum(image.constBits(), size_t(image.sizeInBytes()), PixelsSeed);
}

} // namespace

quint64 pictureChecksum(const void* data, size_t size, quint64 seed) {
    return checksum(data, size, seed);
}

QString pictureCacheFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/stolbik/pictures");
}

QImage readCachedPicture(const QString& folder, std::string_view imageId, QSize size, quint64 made) {
    // An empty folder means there is no cache. The product is taken in 64 bits so that large sides
    // cannot overflow it.
    if (folder.isEmpty() || size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels) return {};
    QFile file(fileName(folder, imageId));
    if (!file.open(QIODevice::ReadOnly)) return {};
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)) return {};
    // The header is checked before the image is allocated, so a stale file costs only a 40-byte
    // read.
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.made != made ||
        header.width != quint32(size.width()) || header.height != quint32(size.height()) ||
        header.format != quint32(QImage::Format_RGB32))
        return {};
    QImage image(size, QImage::Format_RGB32);
    // The size must match exactly: a 100 x 50 picture has rows of 400 bytes and a file of 40 +
    // 20000 = 20040. A longer file is refused as well as a shorter one.
    if (image.isNull() || header.bytesPerLine != quint32(image.bytesPerLine()) ||
        file.size() != qint64(sizeof header) + image.sizeInBytes())
        return {};
    if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()) return {};
    // Finds damage that leaves the size unchanged; it comes last because it needs all the pixels.
    if (pixelsSum(image) != header.pixels) return {};
    return image;
}

bool writeCachedPicture(const QString& folder, std::string_view imageId, quint64 made, const QImage& picture) {
    if (folder.isEmpty() || picture.isNull()) return false;
    // The reader accepts no other format, and the checksum must cover the very bytes that are
    // written.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (!QDir().mkpath(folder)) return false;
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.bytesPerLine = quint32(image.bytesPerLine());
    header.format = quint32(QImage::Format_RGB32);
    header.made = made;
    header.pixels = pixelsSum(image);
    QSaveFile file(fileName(folder, imageId));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    // QSaveFile remembers a failed write, so commit() covers both writes above: it then returns
    // false and leaves an existing file as it was.
    return file.commit();
}

} // namespace stolbik
