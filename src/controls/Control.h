#pragma once

#include <cstdint>
#include <string>

namespace stolbik {

enum class Kind : std::uint8_t { Picture, Label, PushButton, LevelButton };

// Named colours of the screens; the three system colours are resolved by the view.
enum class Colour : std::uint8_t {
    Green,        // 0,128,0: the screen background, also "no colour of its own"
    Silver,       // 192,192,192
    Navy,         // 0,0,128
    Purple,       // 128,0,128
    Red,          // 255,0,0
    Yellow,       // 255,255,0
    Window,       // system window background
    ButtonShadow, // system button shadow
    WindowText,   // system window text
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct Font {
    int pixelSize = 11; // character height in pixels: 64, 48, 27, 24 or 11
    bool bold = false;
};

// One control of a screen as a plain value. Which fields matter depends on the kind.
struct Control {
    std::string name;
    Kind kind = Kind::Picture;
    Rect rect;
    bool visible = true;
    bool enabled = true;
    std::string text; // label text or button caption, UTF-8
    Font font;
    Colour textColour = Colour::WindowText;
    Colour background = Colour::Green;
    bool autoSize = false;    // label: the width follows the text, the left edge stays
    bool centred = false;     // label: the text stands in the middle across, whatever its size
    std::string image;        // picture: the image id in the picture catalogue
    bool transparent = false; // picture: its image has the screen's green as background
    std::string pressedLook;  // picture: its pressed-look partner, when the image-button convention applies
    int tabOrder = -1;        // push and level buttons: place in the keyboard tab order
};

} // namespace stolbik
