#include "platform/PictureStore.h"

#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <QPainter>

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

// Decodes one picture file of the set made at `factor` times the catalogue's size. A file of the
// wrong size is reported; at factor 1 it is drawn all the same, from a larger set it is dropped (the
// picture is then made from its own pixels).
QImage decode(std::string_view imageId, int factor) {
    pictures::registerPictures();
    const QString id = QString::fromUtf8(imageId.data(), imageId.size());
    const QString path = factor == 1 ? QStringLiteral(":/pictures/%1.jpg").arg(id)
                                     : QStringLiteral(":/pictures/%1@%2x.jpg").arg(id).arg(factor);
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

// The picture made for a scale other than 1: at 2 the twice-size picture as it is; otherwise its
// source (the twice-size set from 1.5 on, else the picture itself) smoothly resampled to the
// catalogue's size times the scale. Only the result is kept: the source is dropped once it is made.
QImage made(std::string_view imageId, double deviceScale) {
    int factor = 2;
    QImage source;
    if (deviceScale >= TwiceSizeFrom) source = decode(imageId, factor);
    if (deviceScale == 2 && !source.isNull()) return source;
    if (source.isNull()) source = decode(imageId, factor = 1);
    if (source.isNull()) return {};
    const auto* row = pictures::find(imageId);
    const QSize own = row ? QSize(row->width, row->height) : source.size() / factor;
    const QSize size(int(std::lround(own.width() * deviceScale)),
                     int(std::lround(own.height() * deviceScale)));
    if (size.width() > source.width() && size.height() > source.height()) return enlarged(source, size);
    return source.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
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
