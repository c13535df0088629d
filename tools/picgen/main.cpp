// Draws the program's pictures, at their own size and at twice it (<id>@2x.jpg), and writes them as
// JPEG files, plus a contact sheet of both sets; or draws the program's icon at every size of the
// icon theme.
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

// One section of the contact sheet: every picture of one set with its id under it.
QImage section(const QString& folder, const QString& suffix, int factor, const QString& heading) {
    const int Gap = 14 * factor;
    const int Caption = 18 * factor;
    const int Heading = 30 * factor;
    const int MaxWidth = 1380 * factor;
    struct Cell {
        QImage image;
        QString id;
        QPoint at;
    };
    std::vector<Cell> cells;
    int x = Gap, y = Gap + Heading, rowHeight = 0, width = 0;
    for (const auto& row : stolbik::pictures::catalogue()) {
        const QString id = QString::fromUtf8(row.id.data(), row.id.size());
        QFile f(folder + "/" + id + suffix + ".jpg");
        QImage image;
        if (f.open(QIODevice::ReadOnly)) image = stolbik::decodeJpeg(f.readAll()).image;
        const int w = qMax(row.width, 64) * factor;
        if (x + w + Gap > MaxWidth) {
            x = Gap;
            y += rowHeight + Caption + Gap;
            rowHeight = 0;
        }
        cells.push_back({image, id, QPoint(x, y)});
        x += w + Gap;
        width = qMax(width, x);
        rowHeight = qMax(rowHeight, row.height * factor);
    }
    QImage sheet(width, y + rowHeight + Caption + Gap, QImage::Format_RGB32);
    sheet.fill(picgen::ScreenGreen);
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(picgen::tahoma(20 * factor, true));
    p.drawText(QRect(Gap, Gap, width - 2 * Gap, Heading), Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.setFont(picgen::tahoma(12 * factor, false));
    for (const Cell& c : cells) {
        if (!c.image.isNull()) p.drawImage(c.at, c.image);
        const int w = qMax(c.image.width(), 64 * factor);
        p.drawText(
            QRect(c.at.x() - 6 * factor, c.at.y() + c.image.height() + 2 * factor, w + 12 * factor, Caption),
            Qt::AlignHCenter | Qt::AlignTop, c.id);
    }
    return sheet;
}

// The pictures as the program draws them at its own size, and below them the twice-size set.
QImage contactSheet(const QString& folder) {
    const QImage own = section(folder, {}, 1, QStringLiteral("1x"));
    const QImage twice = section(folder, QStringLiteral("@2x"), 2, QStringLiteral("@2x"));
    QImage sheet(qMax(own.width(), twice.width()), own.height() + twice.height(), QImage::Format_RGB32);
    sheet.fill(picgen::ScreenGreen);
    QPainter p(&sheet);
    p.drawImage(0, 0, own);
    p.drawImage(0, own.height(), twice);
    return sheet;
}

// Draws one set: the picture of every catalogue row, `factor` times its size in each direction.
int drawSet(const QString& folder, int factor) {
    picgen::setDrawingScale(factor);
    const QString suffix = factor == 1 ? QString() : QStringLiteral("@%1x").arg(factor);
    int failures = 0;
    for (const auto& row : stolbik::pictures::catalogue()) {
        const QString id = QString::fromUtf8(row.id.data(), row.id.size());
        const QImage image = picgen::drawPicture(id, row.width, row.height);
        if (image.isNull() || image.width() != row.width * factor || image.height() != row.height * factor) {
            std::fprintf(stderr, "picgen: no drawing of the right size for %s%s\n", qPrintable(id),
                         qPrintable(suffix));
            ++failures;
            continue;
        }
        const QString error = picgen::writeJpeg(image, folder + "/" + id + suffix + ".jpg", row.progressive);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "picgen: %s%s: %s\n", qPrintable(id), qPrintable(suffix), qPrintable(error));
            ++failures;
        }
    }
    picgen::setDrawingScale(1);
    return failures;
}

// stolbik-<size>.png for each size of the icon theme, and stolbik.svg; the same with the parents'
// window's mark as stolbik-progress-<size>.png and stolbik-progress.svg.
int writeIcons(const QString& folder) {
    QDir().mkpath(folder);
    int failures = 0;
    const struct {
        const char* name;
        picgen::IconMark mark;
    } icons[] = {{"stolbik", picgen::IconMark::None}, {"stolbik-progress", picgen::IconMark::Progress}};
    for (const auto& icon : icons) {
        for (const int size : picgen::IconSizes) {
            const QString path =
                QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(icon.name)).arg(size);
            if (!picgen::drawIcon(size, icon.mark).save(path)) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
        const QString svg = QStringLiteral("%1/%2.svg").arg(folder, QLatin1String(icon.name));
        const QString error = picgen::writeSvgIcon(svg, icon.mark);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "picgen: %s: %s\n", qPrintable(svg), qPrintable(error));
            ++failures;
        }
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
    // The program's own set, and the set it draws from at 1.5 window pixels per layout pixel and more.
    int failures = drawSet(folder, 1) + drawSet(folder, 2);
    if (argc > 2 && !contactSheet(folder).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "picgen: cannot write %s\n", argv[2]);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
