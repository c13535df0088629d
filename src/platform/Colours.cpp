/*
 * Turns a control's named colour into a QColor, either a fixed RGB value or a role looked up in
 * the caller's palette on each call.
 */
#include "platform/Colours.h"

namespace stolbik {

QColor qtColour(Colour colour, const QPalette& palette) {
    switch (colour) {
    case Colour::Green:
        return ScreenGreen;
    case Colour::Silver:
        return {192, 192, 192};
    case Colour::Navy:
        return {0, 0, 128};
    case Colour::Purple:
        return {128, 0, 128};
    case Colour::Red:
        return {255, 0, 0};
    case Colour::Yellow:
        return {255, 255, 0};
    case Colour::Window:
        // The Active group is named outright, so the colour stays the same when the window loses
        // focus.
        return palette.color(QPalette::Active, QPalette::Base);
    case Colour::ButtonShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case Colour::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    return ScreenGreen;
}

} // namespace stolbik
