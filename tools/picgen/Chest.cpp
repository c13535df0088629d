/*
 * Paints a brass chest with a slot in its lid, working from back to front: shadow, feet, body,
 * lid, then the fittings that lie over both. The body and lid rectangles are fractions of the
 * picture size, while the trim hangs from their edges with offsets in pixels, so proportions shift
 * with the size asked for. The helpers share one painter and change its pen and brush as they go,
 * so a new step must set both itself or knowingly inherit them.
 */
#include "Drawings.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace picgen {

namespace {

const QColor BrassLight(255, 236, 160);
const QColor Brass(214, 170, 64);
const QColor BrassDark(138, 96, 24);
const QColor BrassDeep(74, 48, 10);

// The gradient runs in the painter's coordinates along r, so pass the rectangle that is about to
// be filled. The brightest stop sits at 0.32, not in the middle: on a part 28 wide the glint falls
// about 9 pixels from the left edge.
QLinearGradient brassAcross(const QRectF& r, bool vertical) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, BrassDark);
    g.setColorAt(0.18, Brass);
    g.setColorAt(0.32, BrassLight);
    g.setColorAt(0.5, Brass);
    g.setColorAt(0.85, BrassDark);
    g.setColorAt(1, BrassDeep);
    return g;
}

// The gradient's centre is shifted up and left by 0.35 r, which puts the highlight there. Parts of
// the disc farther than 1.2 r from that point take the last, darkest colour. The painter is left
// with no pen.
void rivet(QPainter& p, const QPointF& c, qreal r) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
    g.setColorAt(0, BrassLight.lighter(110));
    g.setColorAt(0.5, Brass);
    g.setColorAt(1, BrassDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// An engraved scroll: a stroke cut into the metal, dark in the groove with a light lip below it.
void engrave(QPainter& p, const QPainterPath& path, qreal width) {
    // The paths passed in can be open, and Qt would fill them as if closed were a brush still set.
    // The light copy goes first, so the dark stroke covers all but a sliver at its lower right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 180, 170), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.8, 0.9));
    p.setPen(QPen(BrassDeep, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Two strokes leave the same point at (x, y + s / 2): the upper one curls into a small spiral, the
// lower one sweeps beneath it. The figure reaches about s sideways, to the left when mirrored:
// with x = 100 and s = 30 the lower stroke ends at 68.5.
QPainterPath scroll(qreal x, qreal y, qreal s, bool mirror) {
    const qreal m = mirror ? -1 : 1;
    QPainterPath q;
    q.moveTo(x, y + s * 0.5);
    q.cubicTo(x + m * s * 0.3, y - s * 0.2, x + m * s * 0.9, y - s * 0.2, x + m * s, y + s * 0.25);
    q.cubicTo(x + m * s * 1.05, y + s * 0.5, x + m * s * 0.8, y + s * 0.6, x + m * s * 0.7, y + s * 0.4);
    q.cubicTo(x + m * s * 0.62, y + s * 0.25, x + m * s * 0.8, y + s * 0.18, x + m * s * 0.85, y + s * 0.3);
    q.moveTo(x, y + s * 0.5);
    q.cubicTo(x + m * s * 0.3, y + s * 1.1, x + m * s * 0.9, y + s * 1.0, x + m * s * 1.05, y + s * 0.7);
    return q;
}

} // namespace

QImage drawChest(int width, int height) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width, h = height;

    // Shadow on the green floor.
    QRadialGradient floor(QPointF(w * 0.52, h * 0.93), w * 0.5);
    floor.setColorAt(0, QColor(0, 30, 0, 150));
    floor.setColorAt(1, QColor(0, 30, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.drawEllipse(QPointF(w * 0.52, h * 0.93), w * 0.5, h * 0.08);

    // Body and lid overlap by 0.02 h, so no gap can open at the seam; the lid is painted later and
    // covers the body's top edge.
    const QRectF body(w * 0.07, h * 0.42, w * 0.86, h * 0.46);
    const QRectF lid(w * 0.07, h * 0.1, w * 0.86, h * 0.34);

    // Feet.
    for (qreal fx : {body.left() + 14, body.right() - 14}) {
        // Each foot starts 4 pixels above the body's bottom, and the body painted next hides that
        // joint.
        QRectF foot(fx - 14, body.bottom() - 4, 28, h * 0.07);
        p.setBrush(brassAcross(foot, false));
        p.drawRoundedRect(foot, 5, 5);
    }

    // Body: a brass box, its front shaded left to right, with a plinth and a top band.
    p.setBrush(brassAcross(body, false));
    p.drawRect(body);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(255, 255, 255, 40));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(shade);
    p.drawRect(body);
    const QRectF plinth(body.left() - 4, body.bottom() - 14, body.width() + 8, 14);
    p.setBrush(brassAcross(plinth, true));
    p.drawRoundedRect(plinth, 3, 3);
    const QRectF band(body.left() - 3, body.top(), body.width() + 6, 13);
    p.setBrush(brassAcross(band, true));
    p.drawRoundedRect(band, 3, 3);

    // Engraved scrolls on the two front panels, either side of the middle where the score stands.
    const QRectF panel = body.adjusted(48, 20, -48, -18);
    for (bool right : {false, true}) {
        const qreal x = right ? panel.right() - 2 : panel.left() + 2;
        engrave(p, scroll(x, panel.top() + 6, 30, right), 1.6);
        engrave(p, scroll(x, panel.top() + 40, 30, right), 1.6);
    }
    p.setPen(QPen(BrassDeep, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel, 6, 6);
    p.setPen(QPen(QColor(255, 240, 180, 150), 1));
    p.drawRoundedRect(panel.translated(0.8, 0.8), 6, 6);

    // Lid: a half barrel, lit along its upper third.
    QPainterPath lidPath;
    lidPath.moveTo(lid.left(), lid.bottom());
    lidPath.lineTo(lid.left(), lid.top() + lid.height() * 0.55);
    // The control points lie above lid.top, yet the curve stays below it: at its middle the height
    // is 0.25 * 0.55 - 0.75 * 0.05 = 0.1, a tenth of the lid's height down. The slot's offset of
    // 0.12 is just under this crest.
    lidPath.cubicTo(lid.left(), lid.top() - lid.height() * 0.05, lid.right(), lid.top() - lid.height() * 0.05,
                    lid.right(), lid.top() + lid.height() * 0.55);
    lidPath.lineTo(lid.right(), lid.bottom());
    lidPath.closeSubpath();
    QLinearGradient barrel(lid.topLeft(), lid.bottomLeft());
    barrel.setColorAt(0, Brass);
    barrel.setColorAt(0.22, BrassLight);
    barrel.setColorAt(0.45, Brass);
    barrel.setColorAt(0.85, BrassDark);
    barrel.setColorAt(1, BrassDeep);
    p.setPen(QPen(BrassDeep, 1.5));
    p.setBrush(barrel);
    p.drawPath(lidPath);
    // A second pass over the same path darkens both ends, the right one more, which rounds the lid
    // sideways without touching the colours of the first pass.
    QLinearGradient across(lid.topLeft(), lid.topRight());
    across.setColorAt(0, QColor(0, 0, 0, 70));
    across.setColorAt(0.35, QColor(0, 0, 0, 0));
    across.setColorAt(0.7, QColor(0, 0, 0, 0));
    across.setColorAt(1, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawPath(lidPath);
    // Engraving on the lid: a border following the dome and a scroll pair on each side of the slot.
    QPainterPath border;
    border.moveTo(lid.left() + 8, lid.bottom() - 10);
    border.lineTo(lid.left() + 8, lid.top() + lid.height() * 0.58);
    border.cubicTo(lid.left() + 8, lid.top() + lid.height() * 0.08, lid.right() - 8,
                   lid.top() + lid.height() * 0.08, lid.right() - 8, lid.top() + lid.height() * 0.58);
    border.lineTo(lid.right() - 8, lid.bottom() - 10);
    engrave(p, border, 1.2);
    for (bool right : {false, true}) {
        // The straps are centred on 0.2 w and 0.8 w and reach 11 pixels to each side, so starting
        // 20 away leaves 9 pixels clear. Mirroring the right scroll makes both curl towards the
        // slot.
        const qreal x = right ? w * 0.8 - 20 : w * 0.2 + 20;
        engrave(p, scroll(x, lid.top() + lid.height() * 0.42, 22, right), 1.4);
    }
    // Lid rim.
    const QRectF rim(lid.left() - 5, lid.bottom() - 8, lid.width() + 10, 12);
    // The pen is still the dark one left by the last engrave call, and it outlines the rim.
    p.setBrush(brassAcross(rim, true));
    p.drawRoundedRect(rim, 4, 4);
    // Sixteen rivets make fifteen gaps, hence the division by 15: the first and last stand 12
    // pixels in from the rim's ends.
    for (int i = 0; i < 16; ++i)
        rivet(p, QPointF(rim.left() + 12 + i * (rim.width() - 24) / 15, rim.center().y()), 2.4);

    // Straps over lid and body, with rivets.
    for (qreal sx : {w * 0.2, w * 0.8}) {
        QPainterPath strap;
        // The height is chosen so that the strap ends 14 pixels above the body's bottom, exactly
        // where the plinth begins.
        const QRectF s(sx - 11, lid.top() + 6, 22, body.bottom() - lid.top() - 20);
        strap.addRoundedRect(s, 4, 4);
        p.save();
        // The strap's square top would stick out above the dome, so it is cut to the joined
        // outline of lid and body. The restore below must drop this clip again, or the corner
        // guards would lose the 2 pixels by which they overhang the body.
        p.setClipPath(lidPath.united([&] {
            QPainterPath b;
            b.addRect(body);
            return b;
        }()));
        p.setBrush(brassAcross(s, false));
        p.setPen(QPen(BrassDeep, 1.2));
        p.drawPath(strap);
        p.restore();
        for (qreal ry = s.top() + 12; ry < s.bottom() - 4; ry += 22)
            rivet(p, QPointF(sx, ry), 3);
    }

    // Corner guards with a small fleur.
    for (const QPointF& corner : {body.bottomLeft(), body.bottomRight()}) {
        // Points towards the middle of the chest, so one set of offsets serves both corners: 30
        // pixels inwards, 32 up and 2 outwards.
        const qreal m = corner.x() < w / 2 ? 1 : -1;
        QPainterPath guard;
        guard.moveTo(corner + QPointF(-m * 2, -2));
        guard.lineTo(corner + QPointF(m * 30, -2));
        guard.cubicTo(corner + QPointF(m * 22, -10), corner + QPointF(m * 10, -24),
                      corner + QPointF(-m * 2, -32));
        guard.closeSubpath();
        p.setPen(QPen(BrassDeep, 1.2));
        p.setBrush(brassAcross(guard.boundingRect(), true));
        p.drawPath(guard);
        rivet(p, corner + QPointF(m * 7, -9), 2.6);
    }

    // The hasp under the lid, above the score's place.
    const QRectF hasp(w / 2 - 17, lid.bottom() - 16, 34, 38);
    QPainterPath shield;
    shield.moveTo(hasp.left(), hasp.top());
    shield.lineTo(hasp.right(), hasp.top());
    shield.lineTo(hasp.right(), hasp.top() + hasp.height() * 0.55);
    shield.quadTo(hasp.right(), hasp.bottom() - 6, hasp.center().x(), hasp.bottom());
    shield.quadTo(hasp.left(), hasp.bottom() - 6, hasp.left(), hasp.top() + hasp.height() * 0.55);
    shield.closeSubpath();
    p.setPen(QPen(BrassDeep, 1.4));
    p.setBrush(brassAcross(hasp, false));
    p.drawPath(shield);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(hasp.center().x(), hasp.top() + 15), 4, 4);
    QPolygonF stem;
    stem << QPointF(hasp.center().x() - 2.5, hasp.top() + 16)
         << QPointF(hasp.center().x() + 2.5, hasp.top() + 16)
         << QPointF(hasp.center().x() + 3.5, hasp.top() + 28)
         << QPointF(hasp.center().x() - 3.5, hasp.top() + 28);
    keyhole.addPolygon(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 18, 4));
    p.drawPath(keyhole.simplified());

    // The slot in the lid, with its brass lips.
    const QRectF slot(w / 2 - 46, lid.top() + lid.height() * 0.12, 92, 11);
    QRectF surround = slot.adjusted(-6, -4, 6, 4);
    p.setBrush(brassAcross(surround, true));
    p.setPen(QPen(BrassDeep, 1.2));
    p.drawRoundedRect(surround, 7, 7);
    // Darkest at the top, where the upper lip would throw its shadow, so the slot looks sunken.
    QLinearGradient hole(slot.topLeft(), slot.bottomLeft());
    hole.setColorAt(0, QColor(10, 6, 0));
    hole.setColorAt(1, QColor(60, 40, 10));
    p.setBrush(hole);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(slot, 5, 5);
    return image;
}

} // namespace picgen
