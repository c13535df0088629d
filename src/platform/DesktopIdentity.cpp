#include "platform/DesktopIdentity.h"

#include "assets/PictureResources.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace stolbik {

namespace {

QIcon programIcon() {
    pictures::registerPictures();
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")}))
        icon.addFile(QStringLiteral(":/icons/") + file);
    return icon;
}

} // namespace

void applyDesktopIdentity() {
    QGuiApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appId.data(), qsizetype(appId.size())));
}

} // namespace stolbik
