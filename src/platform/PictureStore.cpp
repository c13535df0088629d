#include "platform/PictureStore.h"

#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureCache.h"

#include <QLatin1StringView>
#include <QPainter>
#include <QResource>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace stolbik {

namespace {

using Cache = std::map<std::string, QImage, std::less<>>;

// The pictures at their own size, and those made for the one other scale kept.
Cache& ownSize() {
    static Cache cache;
    return cache;
}
struct Scaled {
    Cache cache;
    double scale = 0;
};
Scaled& scaled() {
    static Scaled pictures;
    return pictures;
}

// The embedded file of the set made at `factor` times the catalogue's size.
QString filePath(std::string_view imageId, int factor) {
    const QString id = QString::fromUtf8(imageId.data(), qsizetype(imageId.size()));
    return factor == 1 ? QStringLiteral(":/pictures/%1.jpg").arg(id)
                       : QStringLiteral(":/pictures/%1@%2x.jpg").arg(id).arg(factor);
}

// Decodes one picture file of the set made at `factor` times the catalogue's size. A file of the
// wrong size is reported; at factor 1 it is drawn all the same, from a larger set it is dropped (the
// picture is then made from its own pixels).
QImage decode(std::string_view imageId, int factor) {
    pictures::registerPictures();
    const QString path = filePath(imageId, factor);
    QImage image = loadJpegPicture(path);
    // Kept in the format the window's surface has (32 bits a pixel, opaque), so a repaint copies the
    // pixels instead of converting the 24-bit JPEG output each time.
    if (!image.isNull()) image.convertTo(QImage::Format_RGB32);
    if (const auto* row = pictures::find(imageId);
        !image.isNull() && row &&
        (image.width() != row->width * factor || image.height() != row->height * factor)) {
        std::fprintf(stderr, "picture %s: %d x %d, expected %d x %d\n", qPrintable(path), image.width(),
                     image.height(), row->width * factor, row->height * factor);
        if (factor != 1) image = QImage();
    }
    return image;
}

// The source resampled to a larger size. Both QImage::scaled's smooth path and QPainter's filter
// interpolate bilinearly between the four nearest source pixels (their results differ by at most 1
// in a channel), but the first has no vector code for enlarging: at 3840 x 2160 it took 16.5 M
// instructions for the four menu pictures, the painter 4.5 M. Reductions keep QImage::scaled, which
// averages every source pixel a destination pixel covers.
QImage enlarged(const QImage& source, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull()) return {};
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return out;
}

// Raise when the way a picture is made from its file changes: the pictures kept on disk by an
// older program are then made anew.
constexpr int MakingVersion = 1;

// What a picture of that size is made from, as one number: the bytes of the file it is made from,
// the size, the way of making and the version of Qt, whose filters resample it. 0 if there is no
// such file.
quint64 making(std::string_view imageId, int factor, QSize size) {
    pictures::registerPictures();
    const QResource file(filePath(imageId, factor));
    if (!file.isValid()) return 0;
    const QByteArray bytes = file.uncompressedData();
    if (bytes.isEmpty()) return 0;
    const QByteArray making = QStringLiteral("%1 %2x%3 %4 %5")
                                  .arg(factor)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(MakingVersion)
                                  .arg(QLatin1StringView(qVersion()))
                                  .toLatin1();
    const quint64 key = pictureChecksum(making.constData(), size_t(making.size()),
                                        pictureChecksum(bytes.constData(), size_t(bytes.size())));
    return key == 0 ? 1 : key;
}

// The picture made for a scale other than 1: at 2 the twice-size picture as it is; otherwise its
// source (the twice-size set from 1.5 on, else the picture itself) smoothly resampled to the
// catalogue's size times the scale. Only the result is kept: the source is dropped once it is made.
// A picture made from the file it is meant to be made from is kept on disk too (PictureCache.h) and
// read from there at the next run instead of being made again.
QImage made(std::string_view imageId, double deviceScale) {
    const auto* row = pictures::find(imageId);
    const int meant = deviceScale >= TwiceSizeFrom ? 2 : 1;
    QString folder;
    quint64 key = 0;
    if (row) {
        const QSize size(int(std::lround(row->width * deviceScale)), int(std::lround(row->height * deviceScale)));
        key = making(imageId, meant, size);
        if (key != 0) folder = pictureCacheFolder();
        if (QImage kept = readCachedPicture(folder, imageId, size, key); !kept.isNull()) return kept;
    }
    int factor = 2;
    QImage source;
    if (meant == 2) source = decode(imageId, factor);
    QImage result;
    if (deviceScale == 2 && !source.isNull()) {
        result = std::move(source);
    } else {
        if (source.isNull()) source = decode(imageId, factor = 1);
        if (source.isNull()) return {};
        const QSize own = row ? QSize(row->width, row->height) : source.size() / factor;
        const QSize size(int(std::lround(own.width() * deviceScale)),
                         int(std::lround(own.height() * deviceScale)));
        if (size.width() > source.width() && size.height() > source.height())
            result = enlarged(source, size);
        else
            result = source.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    }
    if (key != 0 && factor == meant && !result.isNull()) writeCachedPicture(folder, imageId, key, result);
    return result;
}

} // namespace

// Decoded once, kept for the whole run; a failed picture is remembered as null so that its error is
// reported once, not at every repaint.
const QImage& picture(std::string_view imageId) {
    Cache& cache = ownSize();
    if (const auto it = cache.find(imageId); it != cache.end()) return it->second;
    return cache.emplace(std::string(imageId), decode(imageId, 1)).first->second;
}

const QImage& picture(std::string_view imageId, double deviceScale) {
    if (deviceScale == 1) return picture(imageId);
    Scaled& kept = scaled();
    if (deviceScale != kept.scale) {
        kept.cache.clear();
        kept.scale = deviceScale;
    }
    if (const auto it = kept.cache.find(imageId); it != kept.cache.end()) return it->second;
    return kept.cache.emplace(std::string(imageId), made(imageId, deviceScale)).first->second;
}

bool pictureKept(std::string_view imageId, double deviceScale) {
    if (deviceScale == 1) return ownSize().contains(imageId);
    return scaled().scale == deviceScale && scaled().cache.contains(imageId);
}

} // namespace stolbik
