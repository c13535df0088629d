/*
 * Paints the poster back to front: a red patterned ground, a portrait in a gilded oval on the
 * left, then a parchment scroll on the right with the quotation and its attribution. drawPoster
 * creates the canvas, fixes the layout and hands one painter to the helpers, which draw in layout
 * pixels. portrait restores the painter's state when it ends, while gildedOval and parchment leave
 * their last pen and brush set, so the code after them sets its own. The textures come from
 * generators with constant seeds.
 */
#include "Drawings.h"
#include "Style.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace picgen {

namespace {

// From the speech on the use of chemistry given at the Academy of Sciences on 6 September 1751.
const QStringList Quote = {
    QStringLiteral("«Химия руками,"),    QStringLiteral("математика очами"),  QStringLiteral("физическими"),
    QStringLiteral("по справедливости"), QStringLiteral("назваться может.»"),
};
const QString Author = QStringLiteral("Михаил Васильевич Ломоносов");
const QString Years = QStringLiteral("(1711–1765)");
const QString Source = QStringLiteral("«Слово о пользе химии», 1751");

const QColor Ink(70, 36, 12);

// The main shapes are placed as fractions of rx and ry around c and so follow the size of the
// oval, but pen widths, coat buttons and brush strokes are in fixed pixels. Later layers hide
// parts of earlier ones (coat, waistcoat, neck, jabot, wig, face), so their order matters.
void portrait(QPainter& p, const QPointF& c, qreal rx, qreal ry) {
    QPainterPath oval;
    oval.addEllipse(c, rx, ry);
    p.save();
    // The clip lets shapes overshoot the oval: the coat runs out to 1.1 rx on both sides and is
    // cut off here. It stays in force until the restore() at the end of the function.
    p.setClipPath(oval);
    p.setPen(Qt::NoPen);

    // A dark, warm painted ground, lighter behind the head.
    QRadialGradient ground(c + QPointF(-rx * 0.2, -ry * 0.25), ry * 1.2);
    ground.setColorAt(0, QColor(120, 98, 62));
    ground.setColorAt(0.6, QColor(62, 48, 30));
    ground.setColorAt(1, QColor(30, 22, 14));
    p.setBrush(ground);
    p.drawEllipse(c, rx, ry);

    // Anchor and half-sizes for the whole head. With the rx 88 and ry 120 that drawPoster passes,
    // the face centre lies 24 px above c, fw is about 37 and fh is 36.
    const QPointF face = c + QPointF(-rx * 0.02, -ry * 0.2);
    const qreal fw = rx * 0.42, fh = ry * 0.3;

    // Coat: deep green broadcloth with gold braid, wide shoulders.
    QPainterPath coat;
    coat.moveTo(c.x() - rx * 1.1, c.y() + ry);
    coat.cubicTo(c.x() - rx * 1.0, c.y() + ry * 0.35, c.x() - rx * 0.55, c.y() + ry * 0.22, c.x() - rx * 0.2,
                 c.y() + ry * 0.18);
    coat.lineTo(c.x() + rx * 0.2, c.y() + ry * 0.18);
    coat.cubicTo(c.x() + rx * 0.55, c.y() + ry * 0.22, c.x() + rx * 1.0, c.y() + ry * 0.35, c.x() + rx * 1.1,
                 c.y() + ry);
    coat.closeSubpath();
    QLinearGradient cloth(c + QPointF(-rx, 0), c + QPointF(rx, ry));
    cloth.setColorAt(0, QColor(40, 86, 66));
    cloth.setColorAt(0.5, QColor(26, 64, 48));
    cloth.setColorAt(1, QColor(12, 32, 24));
    p.setBrush(cloth);
    p.drawPath(coat);
    // The lapels are open paths. With a brush set, drawPath would also fill the area between the
    // curve and the straight line joining its ends.
    p.setBrush(Qt::NoBrush);
    // side is -1, then 1, and multiplies only the x offsets, so one set of numbers gives both
    // mirrored lapels. The wide dark gold stroke goes first and the thin light one, shifted up and
    // left, lies on it as a highlight.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath lapel;
        lapel.moveTo(c.x() + side * rx * 0.22, c.y() + ry * 0.2);
        lapel.cubicTo(c.x() + side * rx * 0.3, c.y() + ry * 0.5, c.x() + side * rx * 0.2, c.y() + ry * 0.75,
                      c.x() + side * rx * 0.16, c.y() + ry);
        p.setPen(QPen(QColor(222, 180, 70), 3.2));
        p.drawPath(lapel);
        p.setPen(QPen(QColor(255, 230, 140), 1));
        p.drawPath(lapel.translated(-0.8, -0.6));
    }
    // The centres lie at 0.45, 0.61 and 0.77 of ry below c. At 0.28 rx they are clear of the
    // waistcoat, which is painted afterwards and reaches only 0.2 rx.
    for (int i = 0; i < 3; ++i) {
        QRadialGradient b(QPointF(c.x() + rx * 0.28 - 1, c.y() + ry * (0.45 + i * 0.16) - 1), 4);
        b.setColorAt(0, QColor(255, 240, 170));
        b.setColorAt(1, QColor(170, 120, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(QPointF(c.x() + rx * 0.28, c.y() + ry * (0.45 + i * 0.16)), 3.6, 3.6);
    }

    // A gold-brown brocade waistcoat between the lapels.
    QPainterPath vest;
    vest.moveTo(c.x() - rx * 0.2, c.y() + ry * 0.2);
    vest.lineTo(c.x() + rx * 0.2, c.y() + ry * 0.2);
    vest.lineTo(c.x() + rx * 0.17, c.y() + ry);
    vest.lineTo(c.x() - rx * 0.17, c.y() + ry);
    vest.closeSubpath();
    QLinearGradient brocade(vest.boundingRect().topLeft(), vest.boundingRect().topRight());
    brocade.setColorAt(0, QColor(176, 124, 48));
    brocade.setColorAt(0.4, QColor(214, 166, 80));
    brocade.setColorAt(1, QColor(120, 80, 30));
    p.setBrush(brocade);
    p.drawPath(vest);
    p.setPen(QPen(QColor(255, 226, 140, 120), 1));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half of the ellipse. With ry 120 the rows start 36 px below c and
    // repeat every 9 px, ten in all; the jabot then covers the upper ones.
    for (qreal vy = c.y() + ry * 0.3; vy < c.y() + ry; vy += 9)
        p.drawArc(QRectF(c.x() - 5, vy, 10, 6), 0, 180 * 16);
    p.setPen(Qt::NoPen);

    // Neck and the white lace jabot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 178, 146));
    p.drawRect(QRectF(face.x() - fw * 0.42, face.y() + fh * 0.7, fw * 0.84, fh * 0.8));
    // The top edge is tied to the face and the tip to the oval's centre, so the jabot bridges the
    // two. It starts at 1.25 fh, above the neck's lower edge at 1.5 fh, and so hides the square
    // end of the neck.
    QPainterPath jabot;
    jabot.moveTo(face.x() - fw * 0.55, face.y() + fh * 1.25);
    jabot.cubicTo(face.x() - fw * 0.7, c.y() + ry * 0.45, face.x() - fw * 0.2, c.y() + ry * 0.6, face.x(),
                  c.y() + ry * 0.66);
    jabot.cubicTo(face.x() + fw * 0.2, c.y() + ry * 0.6, face.x() + fw * 0.7, c.y() + ry * 0.45,
                  face.x() + fw * 0.55, face.y() + fh * 1.25);
    jabot.closeSubpath();
    QLinearGradient lace(jabot.boundingRect().topLeft(), jabot.boundingRect().bottomRight());
    lace.setColorAt(0, QColor(252, 250, 244));
    lace.setColorAt(1, QColor(200, 196, 186));
    p.setBrush(lace);
    p.drawPath(jabot);
    p.setPen(QPen(QColor(170, 165, 150), 1));
    // The folds start spread out and run together at the tip: for i = 1, 2, 3 the start offsets
    // are -0.23, -0.01 and 0.21 fw, the end offsets -0.04, 0 and 0.04 fw.
    for (int i = 1; i < 4; ++i) {
        QPainterPath fold;
        fold.moveTo(face.x() - fw * 0.45 + i * fw * 0.22, face.y() + fh * 1.3);
        fold.quadTo(face.x() - fw * 0.3 + i * fw * 0.15, c.y() + ry * 0.45,
                    face.x() - fw * 0.08 + i * fw * 0.04, c.y() + ry * 0.62);
        p.drawPath(fold);
    }

    // Wig behind the face: powdered grey, full at the sides with rolled curls over the ears.
    p.setPen(Qt::NoPen);
    // The gradient is placed in painter coordinates, not per shape, so the ellipse and the rounded
    // rectangle filled with it below shade as one mass without a visible join.
    QRadialGradient powder(face + QPointF(-fw * 0.3, -fh * 0.9), fw * 2.0);
    powder.setColorAt(0, QColor(250, 248, 242));
    powder.setColorAt(0.6, QColor(206, 204, 198));
    powder.setColorAt(1, QColor(140, 138, 134));
    p.setBrush(powder);
    p.drawEllipse(face + QPointF(0, -fh * 0.45), fw * 1.18, fh * 1.0);
    p.drawRoundedRect(QRectF(face.x() - fw * 1.22, face.y() - fh * 0.4, fw * 2.44, fh * 1.55), fw * 0.5,
                      fw * 0.5);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
            const QPointF curl(face.x() + side * fw * 1.1, face.y() + fh * (0.05 + k * 0.42));
            QRadialGradient cg(curl + QPointF(-2, -3), fh * 0.3);
            cg.setColorAt(0, QColor(255, 254, 250));
            cg.setColorAt(1, QColor(168, 166, 160));
            p.setBrush(cg);
            p.drawEllipse(curl, fw * 0.3, fh * 0.22);
            p.setPen(QPen(QColor(150, 148, 142), 1));
            p.setBrush(Qt::NoBrush);
            // Starting at 200 degrees and sweeping 250 ends at the top of the ellipse, leaving the
            // upper left quarter open so that the line reads as a rolled lock. The pen is switched
            // off again afterwards, or the next curl would get an outline.
            p.drawArc(QRectF(curl.x() - fw * 0.18, curl.y() - fh * 0.1, fw * 0.36, fh * 0.2), 200 * 16,
                      250 * 16);
            p.setPen(Qt::NoPen);
        }

    // Face: a full, kindly face, lit from the upper left.
    QRadialGradient skin(face + QPointF(-fw * 0.3, -fh * 0.3), fw * 1.3);
    skin.setColorAt(0, QColor(250, 214, 186));
    skin.setColorAt(0.7, QColor(228, 178, 146));
    skin.setColorAt(1, QColor(180, 128, 100));
    p.setBrush(skin);
    QPainterPath faceShape;
    faceShape.addEllipse(face + QPointF(0, fh * 0.04), fw * 0.8, fh * 1.04);
    p.drawPath(faceShape);
    // Modelling: the far cheek and the jaw in half shadow, as the light falls from the upper left.
    p.save();
    // This clip replaces the oval one rather than adding to it, and restore() brings the oval
    // back. Inside it a plain rectangle can carry the shadow without spilling onto the wig. Both
    // gradient stops share one colour and differ only in alpha, so the skin darkens gradually from
    // left to right.
    p.setClipPath(faceShape);
    QLinearGradient turn(face + QPointF(-fw * 0.2, 0), face + QPointF(fw * 0.85, fh * 0.3));
    turn.setColorAt(0, QColor(120, 60, 40, 0));
    turn.setColorAt(1, QColor(120, 60, 40, 120));
    p.setBrush(turn);
    p.drawRect(faceShape.boundingRect());
    p.restore();
    p.setPen(QPen(QColor(190, 130, 100), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 degrees a sweep of 140 passes through 270, the lowest point, so this is the bottom
    // of the ellipse: a shallow upward-opening curve. The mouth further down uses the same angles.
    p.drawArc(QRectF(face.x() - fw * 0.3, face.y() + fh * 0.72, fw * 0.6, fh * 0.3), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    for (int side = -1; side <= 1; side += 2) {
        // The gradient radius equals that of the circle drawn with it, and alpha reaches 0 there,
        // so the blush has no edge.
        QRadialGradient cheek(face + QPointF(side * fw * 0.45, fh * 0.25), fw * 0.3);
        cheek.setColorAt(0, QColor(230, 120, 110, 110));
        cheek.setColorAt(1, QColor(230, 120, 110, 0));
        p.setBrush(cheek);
        p.drawEllipse(face + QPointF(side * fw * 0.45, fh * 0.25), fw * 0.3, fw * 0.3);
    }
    // Eyes, brows, nose, mouth.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF eye = face + QPointF(side * fw * 0.34, -fh * 0.12);
        p.setBrush(QColor(250, 246, 240));
        p.drawEllipse(eye, fw * 0.15, fh * 0.07);
        p.setBrush(QColor(70, 48, 30));
        // The offsets of the iris and of the highlight are not multiplied by side. Both eyes
        // therefore look the same way and catch the light on the same side; mirrored offsets would
        // make them squint.
        p.drawEllipse(eye + QPointF(-fw * 0.02, 0), fw * 0.07, fh * 0.068);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye + QPointF(-fw * 0.05, -fh * 0.025), 0.9, 0.9);
        p.setPen(QPen(QColor(90, 62, 44), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(eye.x() - fw * 0.15, eye.y() - fh * 0.07, fw * 0.3, fh * 0.14), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(96, 70, 52), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(eye.x() - fw * 0.22, eye.y() - fh * 0.24, fw * 0.44, fh * 0.24), 35 * 16, 110 * 16);
        p.setPen(Qt::NoPen);
    }
    p.setPen(QPen(QColor(170, 110, 84), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(face + QPointF(fw * 0.02, -fh * 0.05));
    nose.cubicTo(face + QPointF(fw * 0.08, fh * 0.15), face + QPointF(fw * 0.16, fh * 0.25),
                 face + QPointF(fw * 0.02, fh * 0.3));
    p.drawPath(nose);
    p.setPen(QPen(QColor(176, 84, 78), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(face.x() - fw * 0.2, face.y() + fh * 0.32, fw * 0.4, fh * 0.2), 200 * 16, 140 * 16);

    // Brushwork: short translucent strokes over everything, always the same (fixed seed).
    QRandomGenerator brush(1765);
    for (int i = 0; i < 700; ++i) {
        const QPointF a(c.x() - rx + brush.bounded(2 * rx), c.y() - ry + brush.bounded(2 * ry));
        const bool lightStroke = brush.bounded(2) == 0;
        p.setPen(QPen(lightStroke ? QColor(255, 240, 210, 14) : QColor(30, 16, 6, 16),
                      1.2 + brush.bounded(1.5), Qt::SolidLine, Qt::RoundCap));
        const qreal len = 3 + brush.bounded(6.0);
        // (0.8, -0.6) has length 1, so len is the true stroke length, from 3 up to 9 px, and the
        // strokes all rise to the right at one angle.
        p.drawLine(a, a + QPointF(len * 0.8, -len * 0.6));
    }
    p.setPen(Qt::NoPen);
    // A darker rim inside the frame draws the eye to the sitter.
    QRadialGradient rim(c, qMax(rx, ry));
    rim.setColorAt(0.8, QColor(0, 0, 0, 0));
    rim.setColorAt(1, QColor(0, 0, 0, 110));
    p.setBrush(rim);
    p.drawEllipse(c, rx, ry);

    // Varnish: a soft sheen over the upper left of the painting.
    QRadialGradient sheen(c + QPointF(-rx * 0.5, -ry * 0.6), rx * 1.1);
    sheen.setColorAt(0, QColor(255, 245, 220, 40));
    sheen.setColorAt(1, QColor(255, 245, 220, 0));
    p.setBrush(sheen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, rx, ry);
    p.restore();
}

// rx and ry are the outer radii and band is the width of the ring inwards. Only the ring is
// filled, so the picture inside stays visible, but the ring must be drawn after it: the shadow,
// shifted by (3, 4), also falls on the painting inside the upper left edge.
void gildedOval(QPainter& p, const QPointF& c, qreal rx, qreal ry, qreal band) {
    QPainterPath frame;
    frame.addEllipse(c, rx, ry);
    QPainterPath hole;
    hole.addEllipse(c, rx - band, ry - band);
    frame = frame.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(frame.translated(3, 4));
    // The colours run round the centre, starting at 120 degrees, the upper left. The first and
    // last stops are equal so that no seam shows where the circle closes. The darkest stop, 0.45,
    // lands at 120 + 162 = 282 degrees, near the bottom.
    QConicalGradient gold(c, 120);
    gold.setColorAt(0, QColor(255, 238, 150));
    gold.setColorAt(0.2, QColor(196, 140, 40));
    gold.setColorAt(0.45, QColor(120, 80, 18));
    gold.setColorAt(0.6, QColor(220, 170, 60));
    gold.setColorAt(0.8, QColor(255, 230, 140));
    gold.setColorAt(1, QColor(255, 238, 150));
    p.setBrush(gold);
    p.drawPath(frame);
    // Moulding: a bright inner lip, a carved line and beads round the middle of the band.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 70, 12), 1.4));
    p.drawEllipse(c, rx - band * 0.35, ry - band * 0.35);
    // The inset is half the pen width of 1.4, which keeps the line within the outer edge. The
    // light lip below works the same way: inset 1 from the hole with a pen of 2.
    p.drawEllipse(c, rx - 0.7, ry - 0.7);
    p.setPen(QPen(QColor(255, 244, 190), 2));
    p.drawEllipse(c, rx - band + 1, ry - band + 1);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.drawEllipse(c, rx - band, ry - band);
    const int beads = 56;
    for (int i = 0; i < beads; ++i) {
        // Equal angle steps on an ellipse are not equal distances. For radii 104 and 136 the beads
        // are about 10 px apart at top and bottom and 14 px at the sides, still well clear of each
        // other at 4.4 px across.
        const qreal a = 2 * M_PI * i / beads;
        const QPointF b(c.x() + (rx - band * 0.68) * qCos(a), c.y() + (ry - band * 0.68) * qSin(a));
        QRadialGradient g(b - QPointF(0.8, 0.8), 3);
        g.setColorAt(0, QColor(255, 248, 200));
        g.setColorAt(1, QColor(150, 100, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(b, 2.2, 2.2);
    }
    // A small crest of leaves at the top of the frame.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath leaf;
        leaf.moveTo(c.x(), c.y() - ry + 2);
        leaf.cubicTo(c.x() + side * 10, c.y() - ry - 12, c.x() + side * 26, c.y() - ry - 4, c.x() + side * 30,
                     c.y() - ry + 8);
        leaf.cubicTo(c.x() + side * 20, c.y() - ry + 2, c.x() + side * 10, c.y() - ry + 4, c.x(),
                     c.y() - ry + 2);
        p.setPen(QPen(QColor(110, 70, 12), 1));
        p.setBrush(QColor(226, 180, 70));
        p.drawPath(leaf);
    }
}

// r is the outer size including the rolls. The sheet is 8 px narrower on each side, so the rolls
// stick out, and its top and bottom edges lie on the rolls' centre lines, where the rolls drawn
// last cover them.
void parchment(QPainter& p, const QRectF& r) {
    const qreal roll = 13;
    const QRectF sheet = r.adjusted(8, roll, -8, -roll);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(sheet.translated(4, 5));
    QRadialGradient paper(sheet.center(), sheet.width() * 0.7);
    paper.setColorAt(0, QColor(252, 240, 206));
    paper.setColorAt(0.7, QColor(238, 218, 168));
    paper.setColorAt(1, QColor(206, 176, 116));
    p.setBrush(paper);
    p.drawRect(sheet);
    // Faint fibres and foxing spots, always the same (fixed seed), so a redraw changes nothing.
    QRandomGenerator rng(1751);
    for (int i = 0; i < 260; ++i) {
        const QPointF a(sheet.left() + rng.bounded(sheet.width()), sheet.top() + rng.bounded(sheet.height()));
        p.setPen(QPen(QColor(150, 110, 50, 14 + rng.bounded(16)), 0.8));
        p.drawLine(a, a + QPointF(4 + rng.bounded(10.0), rng.bounded(2.0) - 1));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF a(sheet.left() + rng.bounded(sheet.width()), sheet.top() + rng.bounded(sheet.height()));
        const qreal s = 4 + rng.bounded(12.0);
        QRadialGradient spot(a, s);
        spot.setColorAt(0, QColor(170, 120, 50, 30));
        spot.setColorAt(1, QColor(170, 120, 50, 0));
        p.setBrush(spot);
        p.drawEllipse(a, s, s);
    }
    // Rolled ends, top and bottom.
    for (qreal y : {r.top(), r.bottom() - 2 * roll}) {
        const QRectF cyl(r.left(), y, r.width(), 2 * roll);
        QLinearGradient g(cyl.topLeft(), cyl.bottomLeft());
        g.setColorAt(0, QColor(196, 160, 96));
        g.setColorAt(0.3, QColor(252, 238, 200));
        g.setColorAt(0.7, QColor(222, 192, 130));
        g.setColorAt(1, QColor(140, 100, 50));
        p.setPen(QPen(QColor(120, 84, 36), 1));
        p.setBrush(g);
        p.drawRoundedRect(cyl, roll, roll);
        p.setBrush(QColor(170, 130, 70));
        p.drawEllipse(QPointF(cyl.left() + roll * 0.6, cyl.center().y()), roll * 0.45, roll * 0.8);
        p.drawEllipse(QPointF(cyl.right() - roll * 0.6, cyl.center().y()), roll * 0.45, roll * 0.8);
    }
}

} // namespace

// The portrait's place and size are constants, and only its vertical centre follows the height.
// The frame reaches 140 px below the middle of the canvas, so a height under 280 would cut it off;
// the width must exceed 290 to leave anything for the scroll.
QImage drawPoster(int width, int height) {
    QImage image = canvas(width, height, QColor(110, 14, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, width, height);

    // Dark red damask ground: a vignette and a faint diamond pattern.
    QRadialGradient red(all.center(), width * 0.6);
    red.setColorAt(0, QColor(150, 24, 34));
    red.setColorAt(1, QColor(70, 6, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(all);
    p.setPen(QPen(QColor(255, 200, 160, 16), 1));
    // Starting at -height lets the slanted lines fill the left side too: at a height of 300 the
    // first one runs from (-300, 0) to (0, 300) and just touches the bottom left corner.
    for (int x = -height; x < width; x += 18) {
        p.drawLine(QPointF(x, 0), QPointF(x + height, height));
        p.drawLine(QPointF(x + height, 0), QPointF(x, height));
    }
    // A thin gilt border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(212, 168, 70), 2));
    p.drawRect(all.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(212, 168, 70, 160), 1));
    p.drawRect(all.adjusted(9, 9, -9, -9));

    const QPointF centre(140, height / 2.0 + 4);
    const qreal rx = 104, ry = 136;
    // The painting is 2 px larger all round than the opening of the frame (88 by 120 against 86 by
    // 118), so the frame drawn next covers its clipped edge.
    portrait(p, centre, rx - 16, ry - 16);
    gildedOval(p, centre, rx, ry, 18);

    const QRectF scroll(272, 18, width - 272 - 18, height - 36);
    parchment(p, scroll);

    // The quotation, in italic script, then its author and source.
    const QRectF text = scroll.adjusted(30, 26, -30, -22);
    p.setPen(Ink);
    p.setFont(scriptFont(25));
    // y is a baseline, not the top of a line. The five lines stand at 70, 100, 130, 160 and 190,
    // which leaves y at 220; the rule, author, years and source are placed from there, so a
    // further line of text would push them all down by 30.
    qreal y = text.top() + 26;
    for (const QString& line : Quote) {
        p.drawText(QPointF(text.left() + 4, y), line);
        y += 30;
    }
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.drawLine(QPointF(text.right() - 200, y - 14), QPointF(text.right(), y - 14));
    p.setPen(Ink);
    p.setFont(scriptFont(17));
    // drawText at a point aligns left, so right alignment subtracts the measured width. The
    // metrics must come from the same font as the one set on the painter.
    const QFontMetricsF fm(scriptFont(17));
    p.drawText(QPointF(text.right() - fm.horizontalAdvance(Author), y + 6), Author);
    p.setFont(scriptFont(16));
    const QFontMetricsF fs(scriptFont(16));
    p.drawText(QPointF(text.right() - fs.horizontalAdvance(Years), y + 25), Years);
    p.setPen(QColor(110, 76, 40));
    p.setFont(scriptFont(13));
    const QFontMetricsF fx(scriptFont(13));
    p.drawText(QPointF(text.right() - fx.horizontalAdvance(Source), y + 44), Source);
    return image;
}

} // namespace picgen
