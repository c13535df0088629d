/*
 * Paints a message box sign into a fresh pixmap with vector shapes, so it is sharp at whatever
 * size is asked. The entry function scales the painter so that the unit square fills the pixmap,
 * then hands it to one paint function per sign. Those build the sign from back to front, the
 * filled shape first and the mark over it, and each sets its own pen and brush.
 */
#include "platform/BoxIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace stolbik {

namespace {

// The familiar signs, drawn in a square of side 1: an amber triangle with "!" for a warning, a red
// disc with a cross for an error, a blue disc with "i" or "?" for a note or a question.
constexpr QColor Amber{255, 193, 7};
constexpr QColor AmberEdge{158, 110, 0};
constexpr QColor Red{211, 47, 47};
constexpr QColor RedEdge{142, 20, 20};
constexpr QColor Blue{25, 118, 210};
constexpr QColor BlueEdge{13, 71, 161};
constexpr QColor Ink{33, 33, 33};
constexpr double Edge = 0.035; // the outline's width

void bar(QPainter& p, QPointF from, QPointF to, double width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void dot(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void disc(QPainter& p, const QColor& fill, const QColor& edge) {
    p.setPen(QPen(edge, Edge));
    p.setBrush(fill);
    // The radius is 0.465 and half the outline adds 0.0175, so the disc reaches 0.4825 from the
    // centre and its edge is not cut off.
    p.drawEllipse(QPointF(0.5, 0.5), 0.5 - Edge, 0.5 - Edge);
}

void paintWarning(QPainter& p) {
    const QPointF corners[] = {{0.5, 0.07}, {0.96, 0.9}, {0.04, 0.9}};
    p.setPen(QPen(AmberEdge, Edge * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Amber);
    p.drawPolygon(corners, 3);
    bar(p, {0.5, 0.36}, {0.5, 0.6}, 0.1, Ink);
    dot(p, {0.5, 0.76}, 0.06, Ink);
}

void paintCritical(QPainter& p) {
    disc(p, Red, RedEdge);
    bar(p, {0.33, 0.33}, {0.67, 0.67}, 0.11, Qt::white);
    bar(p, {0.67, 0.33}, {0.33, 0.67}, 0.11, Qt::white);
}

void paintInformation(QPainter& p) {
    disc(p, Blue, BlueEdge);
    dot(p, {0.5, 0.28}, 0.065, Qt::white);
    bar(p, {0.5, 0.45}, {0.5, 0.74}, 0.11, Qt::white);
}

void paintQuestion(QPainter& p) {
    disc(p, Blue, BlueEdge);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100); // a path, scaled to the square below
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    // Makes the mark half the square tall: a box 80 high gives k = 0.00625.
    const double k = 0.5 / box.height();
    // Moves first, then scales, so the box's centre c lands at 0.5 - c * k + c * k = 0.5.
    p.translate(0.5 - box.center().x() * k, 0.5 - box.center().y() * k);
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
}

} // namespace

QPixmap boxIcon(QMessageBox::Icon icon, int side, double devicePixelRatio) {
    // A side of 32 at ratio 1.5 gives 48 pixels; at least 1, since a painter cannot open an empty
    // pixmap.
    const int pixels = std::max(1, int(std::lround(side * devicePixelRatio)));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixels, pixels);
        switch (icon) {
        case QMessageBox::Critical:
            paintCritical(p);
            break;
        case QMessageBox::Information:
            paintInformation(p);
            break;
        case QMessageBox::Question:
            paintQuestion(p);
            break;
        default:
            paintWarning(p);
            break;
        }
    }
    // Set only after painting: a painter opened with the ratio already set would apply it on top
    // of the scale above.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace stolbik
