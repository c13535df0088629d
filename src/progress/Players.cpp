#include "progress/Players.h"

#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <QCoreApplication>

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

QString isolatedName(const QString& name) {
    QString shown;
    shown.reserve(name.size() + 2);
    shown += QChar(0x2068); // first strong isolate
    for (QChar c : name.simplified()) {
        const char16_t u = c.unicode();
        // The name's own embeddings, overrides and isolates could close this isolate or reach past it;
        // they are invisible, so leaving them out changes nothing that is seen.
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) continue;
        shown += c;
    }
    shown += QChar(0x2069); // pop directional isolate
    return shown.size() > 2 ? shown : QString();
}

QString playerTitle(char player, const QString& name) {
    const QString isolated = isolatedName(name);
    if (!isolated.isEmpty()) return isolated;
    return player == 'A' ? QCoreApplication::translate("Players", "Игрок А")
                         : QCoreApplication::translate("Players", "Игрок Е");
}

} // namespace stolbik

namespace stolbik {

QString playerLetterOrName(char player, const QString& name) {
    const QString isolated = isolatedName(name);
    if (!isolated.isEmpty()) return isolated;
    return player == 'A' ? QCoreApplication::translate("Players", "А", "the player's letter")
                         : QCoreApplication::translate("Players", "Е", "the player's letter");
}

} // namespace stolbik
