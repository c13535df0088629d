#include "platform/PictureStore.h"

#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace stolbik {

namespace {

using Cache = std::map<std::string, QImage, std::less<>>;

// Decoded once, kept for the whole run; a failed picture is remembered as null so that its error is
// reported once, not at every repaint.
const QImage& decoded(Cache& cache, std::string_view imageId, int factor) {
    if (const auto it = cache.find(imageId); it != cache.end()) return it->second;
    pictures::registerPictures();
    const QString id = QString::fromUtf8(imageId.data(), imageId.size());
    const QString path = factor == 1 ? QStringLiteral(":/pictures/%1.jpg").arg(id)
                                     : QStringLiteral(":/pictures/%1@%2x.jpg").arg(id).arg(factor);
    QImage image = loadJpegPicture(path);
    if (const auto* row = pictures::find(imageId);
        !image.isNull() && row &&
        (image.width() != row->width * factor || image.height() != row->height * factor)) {
        std::fprintf(stderr, "picture %s: %d x %d, expected %d x %d\n", qPrintable(path), image.width(),
                     image.height(), row->width * factor, row->height * factor);
        if (factor != 1) image = QImage(); // drawn from the picture itself instead
    }
    return cache.emplace(std::string(imageId), std::move(image)).first->second;
}

} // namespace

const QImage& picture(std::string_view imageId) {
    static Cache cache;
    return decoded(cache, imageId, 1);
}

const QImage& picture(std::string_view imageId, double deviceScale) {
    static Cache twice;
    static Cache scaled;
    static double scaledFor = 0;
    if (deviceScale == 1) return picture(imageId);
    if (deviceScale >= TwiceSizeFrom && deviceScale == 2) {
        if (const QImage& big = decoded(twice, imageId, 2); !big.isNull()) return big;
    }
    if (deviceScale != scaledFor) {
        scaled.clear();
        scaledFor = deviceScale;
    }
    if (const auto it = scaled.find(imageId); it != scaled.end()) return it->second;

    const QImage& own = picture(imageId);
    const QImage* source = &own;
    if (deviceScale >= TwiceSizeFrom)
        if (const QImage& big = decoded(twice, imageId, 2); !big.isNull()) source = &big;
    QImage image;
    if (!own.isNull()) {
        const QSize size(int(std::lround(own.width() * deviceScale)),
                         int(std::lround(own.height() * deviceScale)));
        image = source->scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return scaled.emplace(std::string(imageId), std::move(image)).first->second;
}

} // namespace stolbik
