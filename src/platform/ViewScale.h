#pragma once

#include "controls/Control.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace stolbik {

// The layout's own size: every screen's controls lie within 1356 x 769 pixels.
inline constexpr QSize LayoutSize{1356, 769};
// What the screens actually draw of it: the addition chest's rectangle ends at 769, but its picture
// at 760, and nothing else reaches as low.
inline constexpr QSize DrawnSize{1356, 760};
// How much spare room still keeps a picture set at its own pixels (see ViewScale::fit).
inline constexpr double OwnPixelsUpTo = 1.02;

// How a screen's layout lies in its window: one uniform scale and an offset, in the window's
// logical pixels (Qt's device-pixel ratio comes on top, see deviceScale). Every position the
// screens set stays in the layout's pixels; only the view maps them, both ways, with the same
// numbers, so what is drawn at a place is what a click there hits.
struct ViewScale {
    double scale = 1;
    QPointF offset;

    // The scale that fits the layout into a window of that size (in logical pixels, on a device of
    // that pixel ratio), centred, the screen's green around it. Near the scales at which a picture set
    // is drawn at its own pixels (1 device pixel per layout pixel, or 2 for the twice-size set) the
    // window keeps that scale with the layout at its top-left corner, as long as it shows everything
    // the screens draw with no more than 2 % to spare: a 1366 x 768 laptop (a fit of 0.9987) loses
    // only empty rows under the chest, where resampling every picture to lose or gain a handful of
    // pixels would only blur them.
    static ViewScale fit(QSize window, double devicePixelRatio = 1);

    // The layout rectangle exactly, in window coordinates.
    QRectF map(const Rect& r) const;
    // Its edges rounded to whole pixels of a device with that pixel ratio: where a picture, a
    // label's background or a button goes, so neighbours meet without seams.
    QRectF snapped(const Rect& r, double devicePixelRatio = 1) const;
    // Every window pixel that drawing the rectangle may touch: what to repaint when it changes.
    QRect covering(const Rect& r) const;
    // The layout pixel under a window position: the inverse of map.
    QPoint toLayout(QPointF window) const;
    // Window pixels per layout pixel on a device with that pixel ratio.
    double deviceScale(double devicePixelRatio) const { return scale * devicePixelRatio; }
};

// Qt Widgets cannot draw at less than one device pixel per logical pixel (QPainter never scales
// down), so under a QT_SCALE_FACTOR below 1 pictures and buttons would be drawn where clicks do not
// find them. The screens fill the display at their own fit scale whatever Qt's factor is, so such a
// factor changes nothing a child would see: it is dropped. Call before the application is made.
void dropScaleFactorBelowOne();

} // namespace stolbik
