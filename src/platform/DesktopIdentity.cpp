#include "platform/DesktopIdentity.h"

#include "assets/PictureResources.h"
#include "platform/PngDecoder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QString>

namespace stolbik {

namespace {

// The largest icon a window is drawn with, in logical pixels: a title bar, a task bar or a window
// switcher. The menu and larger views take the icon theme's drawings through the desktop entry.
constexpr int largestWindowIcon = 64;

// The built-in drawings up to the largest a window needs on this display. The window system is sent
// every one, so the larger drawings would only cost start-up. They are decoded here with libpng, not
// through Qt's image reader, whose first use scans all of Qt's image format plugins: the game itself
// reads no other PNG.
QIcon programIcon() {
    pictures::registerPictures();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const QString& file :
         QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("stolbik-[0-9]*.png")})) {
        const int side = QStringView(file).sliced(8).chopped(4).toInt(); // stolbik-<side>.png
        if (side <= 0 || side > largestWindowIcon * ratio) continue;
        QFile png(QStringLiteral(":/icons/") + file);
        const QImage image = png.open(QIODevice::ReadOnly) ? decodePng(png.readAll()) : QImage();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void applyDesktopIdentity() {
    QGuiApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appId.data(), qsizetype(appId.size())));
}

} // namespace stolbik
