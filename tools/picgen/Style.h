#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The shared look of every picture: colours, fonts and the bevelled plate of the buttons.
namespace picgen {

inline const QColor ScreenGreen{0, 128, 0};
inline const QColor PlateBlue{92, 72, 210}; // purple-blue of the buttons
inline const QColor KeyBlue{30, 48, 156};   // dark blue of the digit keys
inline const QColor Letter{255, 222, 23};
inline const QColor LetterEdge{34, 18, 84};

// Loads Tahoma (regular and bold) for the lettering; false if the fonts are missing.
bool loadFonts();
QFont tahoma(qreal pixelSize, bool bold = true);
QFont scriptFont(qreal pixelSize); // italic serif for the quotation

// Pictures are drawn in the layout's pixels; at a drawing scale of 2 every canvas has twice the pixels
// across and down (the "@2x" set), and the same drawing code fills it with twice the detail.
void setDrawingScale(int scale);
int drawingScale();

QImage canvas(int width, int height, const QColor& fill = ScreenGreen);

// A glyph run as a path, centred in box (optically: by its ink, not its line box).
QPainterPath centredText(const QString& text, const QFont& font, const QRectF& box);

// The largest pixel size at which text fits into width x height (by its ink).
qreal fitText(const QString& text, bool bold, qreal width, qreal height);

// A bevelled plate filling rect: raised with a gloss, or pressed (darker, flatter, lit from below).
void drawPlate(QPainter& p, const QRectF& rect, const QColor& base, bool pressed, qreal radius, qreal bevel);

// Yellow lettering with a dark edge and a drop shadow; pressed lettering sits 1 px lower right and dimmer.
// weight thickens the strokes by that many pixels, for bolder digits than the font's own bold.
void drawLetters(QPainter& p, const QPainterPath& glyphs, bool pressed, qreal weight = 0);

// Raised relief on metal: a dark edge below right, a light edge above left, then the face itself.
void emboss(QPainter& p, const QPainterPath& relief, qreal depth, const QBrush& face, int shadowAlpha = 150,
            int lightAlpha = 210);

} // namespace picgen
