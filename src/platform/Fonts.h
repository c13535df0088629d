#pragma once

#include "controls/Control.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace stolbik {

// Loads Tahoma (regular and bold) from the Wine font folder once; later calls do nothing.
// Returns false when the files are missing, in which case the default sans-serif face is used.
bool loadFonts();

// The Qt font of a control: Tahoma at the control's character height in pixels.
QFont qtFont(const Font& font);
// The same at a view's scale, rounded to whole pixels: for the push buttons and message boxes,
// which Qt draws itself.
QFont qtFont(const Font& font, double scale);

// Line metrics as the labels use them: ascent and descent from the font's OS/2 winAscent and
// winDescent, scaled to the pixel size. Qt's own ascent comes from the typographic metrics, which
// make Tahoma lines 14 pixels shorter at 64 px and would misplace every digit in its cell.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
LineMetrics lineMetrics(const Font& font);

int textWidth(const Font& font, const QString& text);

// The rectangle a label covers: its own, or for a label that follows its text, its left and top
// with the text's width and the line height.
QRect labelRect(const Control& label);

} // namespace stolbik
