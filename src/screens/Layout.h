#pragma once

#include "ControlSet.h"

#include <string>

// The three screens' controls at their start state, in creation order, as tables.
namespace stolbik::layout {

ControlSet vych(); // subtraction screen, UVych.cpp
ControlSet sum();  // addition screen, USum.cpp
ControlSet umn();  // multiplication screen, UUmn.cpp

// The yellow line between the lower number and the result row. It is not a control of the screen
// designer's but is kept in the model (first, so it lies under everything) so that it survives repaints.
inline constexpr const char* ResultLine = "ResultLine";

// Row builders shared by the three tables.
Control picture(std::string name, Rect rect, std::string image, bool visible, bool enabled = true);
Control pressable(std::string name, Rect rect, std::string image, std::string pressedLook, bool visible,
                  bool enabled = true);
Control transparent(std::string name, Rect rect, std::string image, bool visible);
Control label(std::string name, Rect rect, std::string text, Font font, Colour textColour, Colour background,
              bool visible, bool autoSize = false);
Control bar(std::string name, Rect rect, Colour colour, bool visible);
Control levelButton(std::string name, Rect rect, std::string caption, int pixelSize, int tabOrder);
Control exitButton(Rect rect);

// The parts that both column screens have, with their places as parameters.
void addDigitCells(ControlSet& s, int leftDT, int topUpper, int topLower, int topResult);
void addKeypad(ControlSet& s, int left, int top);

} // namespace stolbik::layout
