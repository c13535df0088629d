// Draws the program's pictures and writes them as JPEG files, plus a contact sheet of all of them;
// or draws the program's icon at every size of the icon theme.
//   picgen <pictures folder> [contact sheet .png]
//   picgen --icons <icons folder>
#include "Drawings.h"
#include "Icon.h"
#include "JpegWriter.h"
#include "Style.h"
#include "assets/Catalogue.h"
#include "platform/JpegDecoder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

QImage contactSheet(const QString& folder) {
    constexpr int Gap = 14;
    constexpr int Caption = 18;
    constexpr int MaxWidth = 1380;
    struct Cell {
        QImage image;
        QString id;
        QPoint at;
    };
    std::vector<Cell> cells;
    int x = Gap, y = Gap, rowHeight = 0, width = 0;
    for (const auto& row : stolbik::pictures::catalogue()) {
        const QString id = QString::fromUtf8(row.id.data(), row.id.size());
        QFile f(folder + "/" + id + ".jpg");
        QImage image;
        if (f.open(QIODevice::ReadOnly)) image = stolbik::decodeJpeg(f.readAll()).image;
        const int w = qMax(row.width, 64);
        if (x + w + Gap > MaxWidth) {
            x = Gap;
            y += rowHeight + Caption + Gap;
            rowHeight = 0;
        }
        cells.push_back({image, id, QPoint(x, y)});
        x += w + Gap;
        width = qMax(width, x);
        rowHeight = qMax(rowHeight, row.height);
    }
    QImage sheet(width, y + rowHeight + Caption + Gap, QImage::Format_RGB32);
    sheet.fill(picgen::ScreenGreen);
    QPainter p(&sheet);
    p.setFont(picgen::tahoma(12, false));
    p.setPen(Qt::white);
    for (const Cell& c : cells) {
        if (!c.image.isNull()) p.drawImage(c.at, c.image);
        p.drawText(
            QRect(c.at.x() - 6, c.at.y() + c.image.height() + 2, qMax(c.image.width(), 64) + 12, Caption),
            Qt::AlignHCenter | Qt::AlignTop, c.id);
    }
    return sheet;
}

// stolbik-<size>.png for each size of the icon theme, and stolbik.svg.
int writeIcons(const QString& folder) {
    QDir().mkpath(folder);
    int failures = 0;
    for (const int size : picgen::IconSizes) {
        const QString path = QStringLiteral("%1/stolbik-%2.png").arg(folder).arg(size);
        if (!picgen::drawIcon(size).save(path)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    const QString error = picgen::writeSvgIcon(folder + "/stolbik.svg");
    if (!error.isEmpty()) {
        std::fprintf(stderr, "picgen: stolbik.svg: %s\n", qPrintable(error));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: picgen <pictures folder> [contact sheet .png]\n"
                             "       picgen --icons <icons folder>\n");
        return 2;
    }
    if (!picgen::loadFonts()) {
        std::fprintf(stderr, "picgen: Tahoma not found in /usr/share/wine/fonts (package fonts-wine)\n");
        return 1;
    }
    if (std::string_view(argv[1]) == "--icons") {
        if (argc != 3) return 2;
        return writeIcons(QString::fromLocal8Bit(argv[2]));
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int failures = 0;
    for (const auto& row : stolbik::pictures::catalogue()) {
        const QString id = QString::fromUtf8(row.id.data(), row.id.size());
        const QImage image = picgen::drawPicture(id, row.width, row.height);
        if (image.isNull() || image.width() != row.width || image.height() != row.height) {
            std::fprintf(stderr, "picgen: no drawing of the right size for %s\n", qPrintable(id));
            ++failures;
            continue;
        }
        const QString error = picgen::writeJpeg(image, folder + "/" + id + ".jpg", row.progressive);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "picgen: %s: %s\n", qPrintable(id), qPrintable(error));
            ++failures;
        }
    }
    if (argc > 2 && !contactSheet(folder).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "picgen: cannot write %s\n", argv[2]);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
