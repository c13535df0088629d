#include "Icon.h"

#include "Style.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgGenerator>

namespace picgen {

namespace {

// The screen's own colours: grey cells, dark blue upper number, purple lower number, red result.
const QColor CellGrey{192, 192, 192};
const QColor UpperBlue{0, 0, 128};
const QColor LowerPurple{128, 0, 128};
const QColor ResultRed{255, 0, 0};
const QColor BarYellow{255, 255, 0};

void tile(QPainter& p, qreal s) {
    const QRectF r(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    const qreal radius = s * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 0));
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(40, 168, 40));
    g.setColorAt(1, QColor(0, 112, 0));
    p.setBrush(g);
    const qreal edge = qMax<qreal>(1, s * 0.025);
    p.drawRoundedRect(r.adjusted(edge, edge, -edge, -edge), radius - edge, radius - edge);
}

void cell(QPainter& p, const QRectF& box, const QString& digit, const QColor& ink, qreal fontSize) {
    p.setPen(Qt::NoPen);
    p.setBrush(CellGrey);
    p.drawRect(box);
    p.setBrush(ink);
    p.drawPath(centredText(digit, tahoma(fontSize, true), box));
}

// A column sum as the screen shows it: 27 + 15 over the yellow bar, the carry mark over the tens and
// the result 42. Below 48 pixels only one column of it, big enough to read.
void columnSum(QPainter& p, qreal s) {
    const bool small = s < 48;
    const int columns = small ? 1 : 2;
    const qreal cellW = small ? s * 0.34 : s * 0.25;
    const qreal cellH = small ? s * 0.22 : s * 0.2;
    const qreal gap = s * 0.03;
    const qreal right = small ? s * 0.82 : s * 0.86;
    const qreal top = small ? s * 0.13 : s * 0.14;
    const qreal fontSize = cellH * (small ? 1.15 : 1.05);
    const QString upper = small ? QStringLiteral("7") : QStringLiteral("27");
    const QString lower = small ? QStringLiteral("5") : QStringLiteral("15");
    const QString result = small ? QStringLiteral("2") : QStringLiteral("42");

    auto cellAt = [&](int row, int column) {
        const qreal x = right - (columns - column) * (cellW + gap) + gap;
        const qreal extra = row == 2 ? s * 0.06 : 0; // the bar sits between the second row and the result
        return QRectF(x, top + row * (cellH + gap) + extra, cellW, cellH);
    };
    for (int c = 0; c < columns; ++c) {
        cell(p, cellAt(0, c), upper.mid(c, 1), UpperBlue, fontSize);
        cell(p, cellAt(1, c), lower.mid(c, 1), LowerPurple, fontSize);
        cell(p, cellAt(2, c), result.mid(c, 1), ResultRed, fontSize);
    }
    // The carry mark over the tens, or over the single column where it stands for the one carried.
    const QRectF first = cellAt(0, 0);
    p.setBrush(ResultRed);
    p.drawRect(QRectF(first.left() + cellW * 0.15, first.top() - s * 0.055, cellW * 0.7, s * 0.04));

    const QRectF second = cellAt(1, 0);
    const qreal barTop = second.bottom() + gap + s * 0.005;
    p.setBrush(BarYellow);
    p.drawRect(QRectF(s * 0.1, barTop, right - s * 0.1, s * 0.045));
    // The sign to the left of the second number, yellow like the bar.
    const qreal signSize = small ? s * 0.34 : s * 0.24;
    const QRectF signBox(s * 0.08, second.top(), second.left() - s * 0.1, second.height());
    p.drawPath(centredText(QStringLiteral("+"), tahoma(signSize, true), signBox));
}

// The parents' window's mark: a white badge with a dark edge in the lower left corner, over the
// sign, holding three bars that rise left to right. Big enough to tell apart at 16 pixels.
void progressMark(QPainter& p, qreal s) {
    const qreal side = s < 48 ? s * 0.56 : s * 0.46;
    const QRectF badge(s * 0.02, s - side - s * 0.02, side, side);
    const qreal edge = qMax<qreal>(1, s * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 0));
    p.drawRoundedRect(badge, side * 0.2, side * 0.2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(badge.adjusted(edge, edge, -edge, -edge), side * 0.16, side * 0.16);
    const QRectF inner = badge.adjusted(side * 0.18, side * 0.18, -side * 0.18, -side * 0.18);
    const qreal barW = inner.width() / 4;
    const QColor colours[] = {UpperBlue, LowerPurple, ResultRed};
    for (int i = 0; i < 3; ++i) {
        const qreal h = inner.height() * (0.4 + 0.3 * i);
        p.setBrush(colours[i]);
        p.drawRect(QRectF(inner.left() + i * barW * 1.5, inner.bottom() - h, barW, h));
    }
}

} // namespace

void paintIcon(QPainter& p, int size, IconMark mark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, size);
    columnSum(p, size);
    if (mark == IconMark::Progress) progressMark(p, size);
    p.restore();
}

QImage drawIcon(int size, IconMark mark) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, size, mark);
    return image;
}

QString writeSvgIcon(const QString& path, IconMark mark) {
    constexpr int Size = 256;
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(Size, Size));
    generator.setViewBox(QRect(0, 0, Size, Size));
    generator.setTitle(QStringLiteral("Stolbik"));
    generator.setDescription(
        mark == IconMark::Progress
            ? QStringLiteral("A column sum on a green board, with a badge of rising bars")
            : QStringLiteral("A column sum on a green board"));
    QPainter p(&generator);
    paintIcon(p, Size, mark);
    p.end();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg.data()) != svg.size())
        return file.errorString();
    return {};
}

} // namespace picgen
