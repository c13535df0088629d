/*
 * Turns a window's size into one scale and offset, then uses that pair to carry rectangles from
 * the layout to the window and positions back. The two rounding variants serve different needs:
 * snapped rounds to the nearest device pixel for drawing, covering rounds outwards for repainting.
 * Apart from these, dropScaleFactorBelowOne edits the environment Qt reads at start-up.
 */
#include "platform/ViewScale.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace stolbik {

ViewScale ViewScale::fit(QSize window, double devicePixelRatio) {
    // A window without area keeps the default scale of 1, so the scale stays above zero and
    // toLayout can divide by it.
    if (window.width() <= 0 || window.height() <= 0 || devicePixelRatio <= 0) return {};
    const double fit =
        std::min(double(window.width()) / LayoutSize.width(), double(window.height()) / LayoutSize.height());
    const double width = window.width() * devicePixelRatio, height = window.height() * devicePixelRatio;
    // Tested in device pixels. A 1366 x 768 window at ratio 2 has 2732 x 1536: own = 1 fails, as
    // 0.9987 * 2 is over 1.02, but own = 2 passes (2712 x 1520 fits, 1.997 is under 2.04) and
    // gives the logical scale 2 / 2 = 1.
    for (int own : {1, 2})
        if (width >= own * DrawnSize.width() && height >= own * DrawnSize.height() &&
            fit * devicePixelRatio <= own * OwnPixelsUpTo)
            return {own / devicePixelRatio, {}};
    const QPointF spare((window.width() - LayoutSize.width() * fit) / 2,
                        (window.height() - LayoutSize.height() * fit) / 2);
    // Whole pixels, so that an unchanged layout pixel always falls on the same window pixels.
    return {fit, QPointF(std::max(0.0, std::round(spare.x())), std::max(0.0, std::round(spare.y())))};
}

QRectF ViewScale::map(const Rect& r) const {
    return {offset.x() + r.left * scale, offset.y() + r.top * scale, r.width * scale, r.height * scale};
}

QRectF ViewScale::snapped(const Rect& r, double devicePixelRatio) const {
    const QRectF exact = map(r);
    auto snap = [devicePixelRatio](double v) { return std::round(v * devicePixelRatio) / devicePixelRatio; };
    const double left = snap(exact.left()), top = snap(exact.top());
    // The size comes from the rounded edges, not from rounding the width itself: at ratio 1, edges
    // 10.4 and 20.6 become 10 and 21, and a neighbour starting at 20.6 starts at 21 too.
    return {left, top, snap(exact.right()) - left, snap(exact.bottom()) - top};
}

QRect ViewScale::covering(const Rect& r) const {
    const QRectF exact = map(r);
    const int left = int(std::floor(exact.left())), top = int(std::floor(exact.top()));
    return {left, top, int(std::ceil(exact.right())) - left, int(std::ceil(exact.bottom())) - top};
}

QPoint ViewScale::toLayout(QPointF window) const {
    // Floor, not a plain cast: a position half a pixel left of the layout gives -1, where a cast
    // would give column 0.
    return {int(std::floor((window.x() - offset.x()) / scale)),
            int(std::floor((window.y() - offset.y()) / scale))};
}

void dropScaleFactorBelowOne() {
    bool ok = false;
    // An unset or non-numeric variable leaves ok false and is not touched.
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (ok && factor < 1) qunsetenv("QT_SCALE_FACTOR");
}

} // namespace stolbik
