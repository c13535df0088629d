#include "Drawings.h"
#include "Style.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace picgen {

namespace {

struct Palette {
    QColor light, mid, dark, deep; // from the brightest glint to the darkest recess
};

Palette palette(Metal metal) {
    switch (metal) {
    case Metal::Gold:
        return {QColor(255, 240, 170), QColor(226, 182, 72), QColor(160, 112, 30), QColor(96, 62, 12)};
    case Metal::Nickel: // a warmer, slightly yellowish silver
        return {QColor(250, 247, 236), QColor(198, 194, 180), QColor(132, 128, 116), QColor(78, 74, 66)};
    case Metal::Silver:
        break;
    }
    return {QColor(250, 251, 253), QColor(196, 200, 206), QColor(124, 129, 137), QColor(70, 74, 82)};
}

// A sprig of leaves along an arc, as the plant ornament on the reverse of the ruble coins.
QPainterPath sprig(qreal r, qreal fromDeg, qreal toDeg, int leaves, qreal leafLen) {
    QPainterPath out;
    QPainterPath stem;
    const auto at = [&](qreal deg) {
        return QPointF(r * qCos(qDegreesToRadians(deg)), r * qSin(qDegreesToRadians(deg)));
    };
    stem.moveTo(at(fromDeg));
    const int steps = 24;
    for (int i = 1; i <= steps; ++i)
        stem.lineTo(at(fromDeg + (toDeg - fromDeg) * i / steps));
    QPainterPathStroker s;
    s.setWidth(leafLen * 0.16);
    s.setCapStyle(Qt::RoundCap);
    out = s.createStroke(stem);
    for (int i = 0; i < leaves; ++i) {
        const qreal deg = fromDeg + (toDeg - fromDeg) * (i + 0.5) / leaves;
        const qreal dir = toDeg > fromDeg ? 1 : -1;
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.cubicTo(leafLen * 0.3, -leafLen * 0.32, leafLen * 0.75, -leafLen * 0.28, leafLen, 0);
            leaf.cubicTo(leafLen * 0.75, leafLen * 0.28, leafLen * 0.3, leafLen * 0.32, 0, 0);
            QTransform t;
            const QPointF base = at(deg);
            t.translate(base.x(), base.y());
            // Tangent direction along the arc, leaves pointing forward and out or in.
            t.rotate(deg + 90 * dir - side * 38 * dir);
            out = out.united(t.map(leaf));
        }
    }
    return out;
}

void coin(QPainter& p, const QPointF& c, qreal r, const CoinLook& look) {
    const Palette pal = palette(look.metal);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Soft shadow on the green, below right of the coin.
    QRadialGradient sh(c + QPointF(r * 0.07, r * 0.10), r * 1.06);
    sh.setColorAt(0.86, QColor(0, 30, 0, 150));
    sh.setColorAt(1, QColor(0, 30, 0, 0));
    p.setBrush(sh);
    p.drawEllipse(c + QPointF(r * 0.07, r * 0.10), r * 1.06, r * 1.06);

    // The edge: a polished band that catches light in two places, as a real coin under a lamp.
    QConicalGradient edge(c, 135);
    edge.setColorAt(0.0, pal.light);
    edge.setColorAt(0.12, pal.mid);
    edge.setColorAt(0.35, pal.dark);
    edge.setColorAt(0.5, pal.deep);
    edge.setColorAt(0.62, pal.dark);
    edge.setColorAt(0.8, pal.light);
    edge.setColorAt(0.9, pal.mid);
    edge.setColorAt(1.0, pal.light);
    p.setBrush(edge);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.deep, qMax<qreal>(1, r / 70)));
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.setPen(Qt::NoPen);

    // Raised rim: lit on its outer top-left, shaded on its inner top-left where it rises from the field.
    const qreal rim = r * 0.9;
    QLinearGradient rimLight(c - QPointF(r, r), c + QPointF(r, r));
    rimLight.setColorAt(0, pal.light);
    rimLight.setColorAt(0.5, pal.mid);
    rimLight.setColorAt(1, pal.dark);
    p.setBrush(rimLight);
    p.drawEllipse(c, rim, rim);
    const qreal field = r * 0.8;
    QLinearGradient step(c - QPointF(r, r), c + QPointF(r, r));
    step.setColorAt(0, pal.deep);
    step.setColorAt(0.5, pal.dark);
    step.setColorAt(1, pal.light);
    p.setBrush(step);
    p.drawEllipse(c, field + r * 0.025, field + r * 0.025);

    // The field: a satin gradient with the fine circular marks of a struck coin.
    QRadialGradient f(c - QPointF(field * 0.35, field * 0.4), field * 1.5);
    f.setColorAt(0, pal.light.darker(104));
    f.setColorAt(0.5, pal.mid.darker(106));
    f.setColorAt(1, pal.dark);
    p.setBrush(f);
    p.drawEllipse(c, field, field);
    for (qreal k = field * 0.15; k < field; k += qMax<qreal>(1.6, field / 40)) {
        const int a = 10 + (static_cast<int>(k * 7) % 13);
        p.setPen(QPen(QColor(255, 255, 255, a), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, k, k);
    }
    p.setPen(Qt::NoPen);

    // The relief: beads, value, word and sprigs, embossed together, turned with the coin.
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(look.turn);
    QPainterPath relief;
    const int beads = 60;
    const qreal beadR = qMax<qreal>(0.8, r * 0.022);
    for (int i = 0; i < beads; ++i) {
        const qreal a = 2 * M_PI * i / beads;
        relief.addEllipse(QPointF(field * 0.93 * qCos(a), field * 0.93 * qSin(a)), beadR, beadR);
    }
    const QString value = QString::number(look.value);
    const bool word = !look.word.isEmpty();
    const qreal digitH = word ? field * 0.78 : field * 0.9;
    const qreal digitW = value.size() > 1 ? field * 1.15 : field * 0.9;
    const qreal dSize = fitText(value, true, digitW, digitH);
    relief.addPath(centredText(
        value, tahoma(dSize),
        QRectF(-field, word ? -field * 0.78 : -field * 0.5, 2 * field, word ? field * 1.2 : field)));
    if (word) {
        const qreal wSize = fitText(look.word, true, field * 0.95, field * 0.23);
        relief.addPath(
            centredText(look.word, tahoma(wSize), QRectF(-field, field * 0.33, 2 * field, field * 0.28)));
        relief.addPath(sprig(field * 0.76, 215, 150, 3, field * 0.2));
        relief.addPath(sprig(field * 0.76, -35, 30, 3, field * 0.2));
    } else {
        relief.addPath(sprig(field * 0.76, 160, 100, 3, field * 0.2));
        relief.addPath(sprig(field * 0.76, 20, 80, 3, field * 0.2));
        // A small star at the foot, where the two sprigs meet.
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + M_PI * i / 5;
            const qreal rr = (i % 2 ? 0.045 : 0.11) * field;
            const QPointF pt(rr * qCos(a), field * 0.7 + rr * qSin(a));
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        relief.addPath(star);
    }
    relief = turn.map(relief.simplified());
    const QRectF box = relief.boundingRect();
    QLinearGradient face(box.topLeft(), box.bottomRight());
    // A frosted relief on a darker satin field, as on a well-struck coin.
    face.setColorAt(0, pal.light.lighter(104));
    face.setColorAt(0.5, pal.light.darker(106));
    face.setColorAt(1, pal.mid);
    // Deep relief with a crisp dark edge: the value must be readable at a glance, not only in a good light.
    emboss(p, relief, qMax<qreal>(1.1, r / 42), face, 210, 240);

    // A broad glint across the upper left, and a small sparkle: photographs of coins have both.
    QRadialGradient glint(c - QPointF(r * 0.45, r * 0.5), r * 0.9);
    glint.setColorAt(0, QColor(255, 255, 255, 110));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setBrush(glint);
    p.drawPath(disc);
    p.restore();
}

} // namespace

QImage drawCoin(int width, int height, const CoinLook& look) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    const qreal r = qMin(width, height) / 2.0 * 0.9;
    coin(p, QPointF(width / 2.0 - r * 0.04, height / 2.0 - r * 0.05), r, look);
    return image;
}

QImage drawCoinPair(int width, int height, const CoinLook& back, const CoinLook& front) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    const qreal rBack = width * 0.36;
    const qreal rFront = back.value == front.value ? rBack : rBack * 0.92;
    coin(p, QPointF(width - rBack * 1.08, rBack * 1.05), rBack, back);
    coin(p, QPointF(rFront * 1.06, height - rFront * 1.14), rFront, front);
    return image;
}

} // namespace picgen
