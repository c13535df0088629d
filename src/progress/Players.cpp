#include "progress/Players.h"

#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <cmath>

namespace stolbik {

QPixmap playerPicture(char player, int height, double devicePixelRatio) {
    pictures::registerPictures();
    const QString id = player == 'A' ? "ImA" : "ImE";
    // The drawing at twice the size serves every density up to 200 % without blur.
    QImage image = loadJpegPicture(":/pictures/" + id + "@2x.jpg");
    if (image.isNull()) image = loadJpegPicture(":/pictures/" + id + ".jpg");
    if (image.isNull()) return {};
    const int pixels = int(std::lround(height * devicePixelRatio));
    QPixmap picture = QPixmap::fromImage(image.scaledToHeight(pixels, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QString playerTitle(char player, const QString& name) {
    const QString trimmed = name.simplified();
    if (!trimmed.isEmpty()) return trimmed;
    return player == 'A' ? QString("Игрок А") : QString("Игрок Е");
}

} // namespace stolbik

namespace stolbik {

QString playerLetterOrName(char player, const QString& name) {
    const QString trimmed = name.simplified();
    if (!trimmed.isEmpty()) return trimmed;
    return player == 'A' ? QString("А") : QString("Е");
}

} // namespace stolbik
