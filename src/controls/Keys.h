#pragma once

#include "controls/Control.h"

#include <cstdint>
#include <vector>

namespace stolbik {

// The keys of the keyboard that the screens answer, whatever the keyboard's layout: the digit keys of
// the main row and of the numeric keypad, both Enters, Backspace and Delete (erase), the arrows Left
// and Right, Up and Down, and F1 (help). Which control a key works is the screen's to say.
enum class Key : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Enter,
    Erase,
    Left,
    Right,
    Up,
    Down,
    Help,
};

constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}
constexpr bool isDigit(Key key) {
    return key <= Key::Digit9;
}
constexpr int digitOf(Key key) {
    return static_cast<int>(key) - static_cast<int>(Key::Digit0);
}

// What the view shows in place of a sound, for a child who cannot hear it: a short, calm highlight of
// some places of the screen that ends on its own. It is drawn over the controls and changes none of them.
enum class EchoLook : std::uint8_t {
    Tint,  // one soft red glow over the areas: "this is not right"
    Blink, // two soft yellow flashes over the areas: "pick one of these first"
};

struct Echo {
    EchoLook look = EchoLook::Tint;
    std::vector<Rect> areas; // in the layout's pixels
};

} // namespace stolbik
