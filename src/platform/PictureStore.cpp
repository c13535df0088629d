#include "platform/PictureStore.h"

#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <cstdio>
#include <map>
#include <string>

namespace stolbik {

const QImage& picture(std::string_view imageId) {
    // Decoded once, kept for the whole run; a failed picture is remembered as null so that its error
    // is reported once, not at every repaint.
    static std::map<std::string, QImage, std::less<>> cache;
    if (const auto it = cache.find(imageId); it != cache.end()) return it->second;

    pictures::registerPictures();
    const QString path =
        QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(imageId.data(), imageId.size()));
    QImage image = loadJpegPicture(path);
    if (const auto* row = pictures::find(imageId);
        !image.isNull() && row && (image.width() != row->width || image.height() != row->height))
        std::fprintf(stderr, "picture %s: %d x %d, expected %d x %d\n", qPrintable(path), image.width(),
                     image.height(), row->width, row->height);
    return cache.emplace(std::string(imageId), std::move(image)).first->second;
}

} // namespace stolbik
