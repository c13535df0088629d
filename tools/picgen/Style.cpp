/*
 * Supplies canvases, fonts, text outlines and the raised or pressed look of plates and lettering.
 * The drawing scale and the Tahoma family name are file-wide state: loadFonts has to run before
 * tahoma for a loaded family to be used, and setDrawingScale affects only canvases created after
 * it. Text is handled as paths: fitText finds a size by measuring what centredText builds, and
 * such a path can then be painted by drawLetters or emboss.
 */
#include "Style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace picgen {

namespace {
QString tahomaFamily = QStringLiteral("Tahoma");
int scale = 1;
} // namespace

void setDrawingScale(int s) {
    scale = s;
}

int drawingScale() {
    return scale;
}

bool loadFonts() {
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const int bold = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    // addApplicationFont returns -1 on failure, and one missing file is enough to fail. The family
    // name is taken from the font itself.
    if (regular < 0 || bold < 0) return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(bold);
    if (!families.isEmpty()) tahomaFamily = families.first();
    return true;
}

QFont tahoma(qreal pixelSize, bool bold) {
    QFont f(tahomaFamily);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont scriptFont(qreal pixelSize) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(qRound(pixelSize));
    f.setItalic(true);
    return f;
}

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painters keep working in layout pixels: a 100 by 40 canvas at scale 2
    // holds 200 by 80 pixels but is still drawn on from 0 to 100.
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QPainterPath centredText(const QString& text, const QFont& font, const QRectF& box) {
    // Tahoma's Ы leaves a gap after it that reads as a space at button size ("ВЫ ЧИТАНИЕ"):
    // the run is set in pieces with that gap narrowed.
    QPainterPath path;
    const QFontMetricsF metrics(font);
    qreal x = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        // A piece ends just after an Ы or at the end of the text. "ВЫЧИТАНИЕ" becomes "ВЫ" and
        // "ЧИТАНИЕ", and at 20 px the second starts 20 * 0.09 = 1.8 px further left than the
        // advance says.
        qsizetype to = text.indexOf(QChar(u'Ы'), from);
        to = to < 0 ? text.size() : to + 1;
        const QString piece = text.mid(from, to - from);
        path.addText(x, 0, font, piece);
        x += metrics.horizontalAdvance(piece) - (piece.endsWith(QChar(u'Ы')) ? font.pixelSize() * 0.09 : 0);
        from = to;
    }
    const QRectF ink = path.boundingRect();
    return path.translated(box.center() - ink.center());
}

qreal fitText(const QString& text, bool bold, qreal width, qreal height) {
    // Capitals are lower than the font's pixel size, so the search starts above the height, then
    // shrinks: for a height of 20 it tries 32, 31.5 and so on. It gives up at 6, so very long text
    // may still not fit at the size returned. tahoma rounds to whole pixels, so neighbouring steps
    // can measure the same.
    qreal size = height * 1.6;
    while (size > 6) {
        const QRectF ink = centredText(text, tahoma(size, bold), QRectF()).boundingRect();
        if (ink.width() <= width && ink.height() <= height) break;
        size -= 0.5;
    }
    return size;
}

void drawPlate(QPainter& p, const QRectF& rect, const QColor& base, bool pressed, qreal radius, qreal bevel) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor face = pressed ? base.darker(145) : base;

    // The outline, then the two bevel colours: the light one covers all but the bottom-right strip.
    p.setBrush(face.darker(300));
    p.drawRoundedRect(rect, radius, radius);
    const QRectF inner = rect.adjusted(1, 1, -1, -1);
    // Pressing swaps the roles: the upper left edge becomes the darker one and the lower right the
    // lighter, so the plate looks sunk.
    const QColor light = pressed ? face.darker(150) : face.lighter(175);
    const QColor dark = pressed ? face.lighter(125) : face.darker(190);
    p.setBrush(dark);
    p.drawRoundedRect(inner, radius - 1, radius - 1);
    p.setBrush(light);
    p.drawRoundedRect(inner.adjusted(0, 0, -bevel, -bevel), radius - 1, radius - 1);

    const QRectF top = inner.adjusted(bevel, bevel, -bevel, -bevel);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    if (pressed) {
        g.setColorAt(0, face.darker(115));
        g.setColorAt(1, face);
    } else {
        g.setColorAt(0, face.lighter(125));
        g.setColorAt(0.5, face);
        g.setColorAt(1, face.darker(118));
    }
    p.setBrush(g);
    // The corner radius shrinks with the inset so that the curves stay parallel, but never below
    // 1.
    p.drawRoundedRect(top, qMax<qreal>(1, radius - bevel), qMax<qreal>(1, radius - bevel));

    if (!pressed) {
        // A soft gloss over the upper half makes the plate read as a friendly, raised button.
        QRectF gloss = top.adjusted(2, 1, -2, -top.height() * 0.5);
        QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
        gg.setColorAt(0, QColor(255, 255, 255, 95));
        gg.setColorAt(1, QColor(255, 255, 255, 10));
        p.setBrush(gg);
        p.drawRoundedRect(gloss, qMax<qreal>(1, radius - bevel - 1), qMax<qreal>(1, radius - bevel - 1));
    }
    p.restore();
}

void drawLetters(QPainter& p, const QPainterPath& glyphs, bool pressed, qreal weight) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = pressed ? glyphs.translated(1, 1) : glyphs;
    p.setPen(Qt::NoPen);
    p.setPen(weight > 0 ? QPen(QColor(0, 0, 0, pressed ? 70 : 120), weight, Qt::SolidLine, Qt::RoundCap,
                               Qt::RoundJoin)
                        : QPen(Qt::NoPen));
    p.setBrush(QColor(0, 0, 0, pressed ? 70 : 120));
    p.drawPath(path.translated(1.6, 1.8));
    // The stroke is centred on the outline and its inner half is covered by the fill below. That
    // fill is itself stroked by weight, so adding weight here keeps the visible edge at 1.1 px
    // whatever the weight.
    p.setPen(QPen(LetterEdge, 2.2 + weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    const QColor top = pressed ? QColor(236, 200, 20) : QColor(255, 246, 150);
    const QColor bottom = pressed ? QColor(214, 160, 0) : QColor(255, 196, 0);
    g.setColorAt(0, top);
    g.setColorAt(0.45, pressed ? QColor(230, 190, 10) : Letter);
    g.setColorAt(1, bottom);
    p.setPen(weight > 0 ? QPen(QBrush(g), weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                        : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void emboss(QPainter& p, const QPainterPath& relief, qreal depth, const QBrush& face, int shadowAlpha,
            int lightAlpha) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20, shadowAlpha));
    // The face is painted last and covers the middle of both copies, leaving only slivers: with
    // depth 2, a shadow of 2 px and a light edge of 1.6 px.
    p.drawPath(relief.translated(depth, depth));
    p.setBrush(QColor(255, 255, 255, lightAlpha));
    p.drawPath(relief.translated(-depth * 0.8, -depth * 0.8));
    p.setBrush(face);
    p.drawPath(relief);
    p.restore();
}

} // namespace picgen
