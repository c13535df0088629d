#include "platform/DesktopIdentity.h"

#include "assets/PictureResources.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSize>
#include <QString>

namespace stolbik {

namespace {

// The largest icon a window is drawn with, in logical pixels: a title bar, a task bar or a window
// switcher. The menu and larger views take the icon theme's drawings through the desktop entry.
constexpr int largestWindowIcon = 64;

// The built-in drawings up to the largest a window needs on this display. Each is decoded as it is
// added, and the window system is sent every one, so the larger drawings would only cost start-up.
QIcon programIcon() {
    pictures::registerPictures();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const QString& file :
         QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("stolbik-[0-9]*.png")})) {
        const int side = QStringView(file).sliced(8).chopped(4).toInt(); // stolbik-<side>.png
        if (side > 0 && side <= largestWindowIcon * ratio)
            icon.addFile(QStringLiteral(":/icons/") + file, QSize(side, side));
    }
    return icon;
}

} // namespace

void applyDesktopIdentity() {
    QGuiApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appId.data(), qsizetype(appId.size())));
}

} // namespace stolbik
