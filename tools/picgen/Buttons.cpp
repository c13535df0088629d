/*
 * Paints the button pictures, each into a new image of the requested size. Word, digit, erase and
 * player buttons share one path: a canvas, a plate, a figure built as a QPainterPath, then
 * drawLetters to render it. The pressed flag goes to both the plate and the figure, so the two
 * looks of a button must be drawn with the same size and content to match. The triangle has no
 * plate and no pressed look, and does its own shading.
 */
#include "Drawings.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace picgen {

QImage drawButton(int width, int height, const QString& word, bool pressed) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawPlate(p, QRectF(0, 0, width, height), PlateBlue, pressed, 9, 4);
    const QRectF box(10, 8, width - 20, height - 16);
    // The word may take the box's width but only 0.62 of its height: a button 57 high has a box of
    // 41 and a limit of 25.42. The cap of 30 keeps short words from growing with large buttons.
    const qreal size = qMin<qreal>(fitText(word, true, box.width(), box.height() * 0.62), 30);
    drawLetters(p, centredText(word, tahoma(size), box), pressed, 0.6);
    return image;
}

QImage drawKey(int width, int height, int digit, bool pressed) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawPlate(p, QRectF(0, 0, width, height), KeyBlue, pressed, 7, 4);
    const QRectF box(0, 0, width, height);
    // The digit size is fixed, so a key of another size keeps its digit centred but does not scale
    // it.
    drawLetters(p, centredText(QString::number(digit), tahoma(38), box), pressed, 1.6);
    return image;
}

QImage drawErase(int width, int height, bool pressed) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawPlate(p, QRectF(0, 0, width, height), PlateBlue, pressed, 9, 4);
    const QRectF box(0, 0, width, height);
    QPainterPath zero = centredText(QStringLiteral("0"), tahoma(44), box);
    // The slanted stroke is part of the same glyph run, so it gets the same edge and shadow.
    const QRectF ink = zero.boundingRect();
    // The stroke is measured from the zero's ink, 7 past each side and 3 past top and bottom, so
    // it follows the glyph if the font changes. A bare line has no area; the stroker turns it into
    // an outline that can be united with the zero.
    QPainterPath stroke;
    stroke.moveTo(ink.left() - 7, ink.bottom() + 3);
    stroke.lineTo(ink.right() + 7, ink.top() - 3);
    QPainterPathStroker stroker;
    stroker.setWidth(6.5);
    stroker.setCapStyle(Qt::RoundCap);
    drawLetters(p, zero.united(stroker.createStroke(stroke)).simplified(), pressed, 1.4);
    return image;
}

namespace {

// A child's head in profile, facing left, in a 100 x 100 box.
QPainterPath head(bool ponytail) {
    // The outline runs from the hairline over the crown, down the back, across the neck and up the
    // face. Both hair styles end at the back of the head, where the shared curves take over.
    QPainterPath h;
    if (ponytail) {
        h.moveTo(34, 22);
        h.cubicTo(46, 10, 70, 10, 79, 27); // smooth hair drawn back to the tie
    } else {
        // Short hair: tufts over the crown and a fringe standing out over the forehead.
        h.moveTo(28, 27);
        h.quadTo(31, 18, 38, 18);
        h.quadTo(39, 11, 46, 12);
        h.quadTo(50, 6, 57, 10);
        h.quadTo(63, 5, 69, 11);
        h.quadTo(77, 9, 78, 17);
        h.quadTo(86, 20, 83, 28);
        h.quadTo(89, 33, 84, 38);
    }
    h.cubicTo(86, 48, 80, 62, 70, 68); // back of the head to the nape
    h.lineTo(69, 96);
    h.lineTo(43, 96);
    h.lineTo(44, 79);
    h.cubicTo(38, 80, 32, 78, 30, 74); // jaw to chin
    h.cubicTo(28, 72, 28, 69, 30, 67);
    h.cubicTo(27, 66, 27, 63, 29, 62); // lips
    h.cubicTo(27, 61, 26, 59, 28, 57);
    h.cubicTo(24, 56, 21, 55, 21, 52); // small nose
    h.cubicTo(23, 49, 26, 46, 28, 42);
    // The forehead must end exactly where its hair style began, (34, 22) or (28, 27); otherwise
    // closeSubpath adds a straight edge there.
    if (ponytail)
        h.cubicTo(27, 36, 29, 28, 34, 22); // forehead
    else
        h.cubicTo(26, 37, 25, 31, 28, 27);
    h.closeSubpath();
    // The tail's end at (79, 36) lies just inside the back of the head, so the shapes overlap and
    // the union leaves a single outline.
    if (ponytail) {
        QPainterPath tail;
        tail.moveTo(76, 24);
        tail.cubicTo(90, 18, 99, 30, 96, 46);
        tail.cubicTo(94, 58, 97, 66, 93, 76);
        tail.cubicTo(88, 66, 86, 56, 86, 46);
        tail.cubicTo(85, 40, 83, 36, 79, 36);
        tail.closeSubpath();
        h = h.united(tail);
    }
    return h.simplified();
}

} // namespace

QImage drawPlayer(int width, int height, bool ponytail, bool pressed) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPlate(p, QRectF(0, 0, width, height), PlateBlue, pressed, 8, 4);
    const qreal scale = (height - 12) / 100.0;
    // Points are scaled first and then moved, which puts x = 58 of the head's box on the plate's
    // centre line. At 80 x 62 the scale is 0.5 and the shift 40 - 29 = 11, so 58 lands on 29 + 11
    // = 40.
    QTransform t;
    t.translate(width / 2.0 - 58 * scale, 5);
    t.scale(scale, scale);
    p.save();
    p.setClipRect(QRectF(4, 4, width - 8, height - 8)); // the neck stops at the plate's face
    drawLetters(p, t.map(head(ponytail)), pressed);
    // Ear, and for the ponytail its hair tie, in the plate's colour so the silhouette stays one shape.
    const qreal dx = pressed ? 1 : 0;
    p.setPen(QPen(PlateBlue.darker(pressed ? 170 : 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath ear;
    ear.moveTo(57, 44);
    ear.cubicTo(64, 40, 68, 50, 61, 57);
    // The path is mapped instead of the painter, so the pen width and the one-pixel pressed shift
    // stay in image pixels at any button size.
    p.drawPath(t.map(ear).translated(dx, dx));
    if (ponytail) {
        p.setPen(QPen(QColor(230, 40, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath tie;
        tie.moveTo(80, 23);
        tie.lineTo(82, 37);
        p.drawPath(t.map(tie).translated(dx, dx));
    }
    p.restore();
    return image;
}

QImage drawTriangle(int width, int height, bool up) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin follows the width alone: 50 wide gives 5, so an upward triangle has its tip at y
    // = 5 and its base 7 above the bottom edge.
    const qreal m = width * 0.1;
    QPolygonF tri;
    if (up)
        tri << QPointF(width / 2.0, m) << QPointF(width - m, height - m * 1.4)
            << QPointF(m, height - m * 1.4);
    else
        tri << QPointF(m, m * 1.2) << QPointF(width - m, m * 1.2) << QPointF(width / 2.0, height - m);
    QPainterPath path;
    path.addPolygon(tri);
    // addPolygon leaves the outline open; closing it gives the pen its third side and a round join
    // at the first corner.
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    // The translucent shadow goes down first, so the triangle covers all but its lower right rim.
    p.setBrush(QColor(0, 50, 0, 110));
    p.drawPath(path.translated(1.5, 2));
    p.setPen(QPen(QColor(120, 80, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(255, 248, 140));
    g.setColorAt(0.5, QColor(255, 224, 20));
    g.setColorAt(1, QColor(240, 170, 0));
    p.setBrush(g);
    p.drawPath(path);
    return image;
}

} // namespace picgen
