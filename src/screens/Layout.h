#pragma once

#include "controls/ControlSet.h"
#include "exercise/ExerciseState.h"
#include "rewards/Coin.h"
#include "screens/Levels.h"
#include "screens/Names.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The screens' controls at their start state, in creation order, as tables (U*.cpp, declared with
// their screens in screens/ScreenList.h); and the places that the exercise and the rewards move things
// to. These files are the one home of the screens' pixel positions and, with screens/Names.h, of their
// control names: screens/Boards.h binds the exercise and the rewards to them.
namespace stolbik::layout {

// One value for each result column.
struct PerColumn {
    int E, D, S, T, DT;
    int at(Column c) const;
};

// Where a column screen moves its controls to; the rest of each place is in the control table.
// The carry or borrow mark sits over the result cell of its column, at the cell's left edge.
struct ColumnPlaces {
    PerColumn markerLeft;     // the marker ImT under each result column
    int scoreLeftTwoDigits;   // LBall's left edge from 10 points
    int scoreLeftThreeDigits; // and from 100 points
    CoinFall coinFall;
    std::span<const ColumnLevel> levels; // with the falling coin of each level
};

extern const ColumnPlaces vychPlaces; // UVych.cpp
extern const ColumnPlaces sumPlaces;  // USum.cpp

// The digit cells of the column screens, named after their row and column: LS1E, LS2D, LSuDT...
std::string upperCell(Column c);
std::string lowerCell(Column c);
std::string resultCell(Column c);
// The 18 squares that cover the hidden picture of the subtraction screen: LG1..LG18.
std::string coverSquare(int n);
// The keypad's keys Ik0..Ik9, and the digit of a key's name (nothing for a name that is no key).
std::string key(int digit);
std::optional<int> keyDigit(std::string_view name);

// The thirteen controls that EnableKeypad and DisableKeypad switch together, in their showing order.
inline constexpr std::array<name::Name, 13> keypadGroup{"Ik0",      "Ik1",       "Ik2",       "Ik3", "Ik4",
                                                        "Ik5",      "Ik6",       "Ik7",       "Ik8", "Ik9",
                                                        name::ImVv, name::ImSnd, name::ImHalp};

// Row builders shared by the three tables.
Control picture(std::string_view name, Rect rect, std::string image, bool visible, bool enabled = true);
Control pressable(std::string_view name, Rect rect, std::string image, std::string pressedLook, bool visible,
                  bool enabled = true);
Control transparent(std::string_view name, Rect rect, std::string image, bool visible);
Control label(std::string_view name, Rect rect, std::string text, Font font, Colour textColour,
              Colour background, bool visible, bool autoSize = false);
Control bar(std::string_view name, Rect rect, Colour colour, bool visible);
Control levelButton(std::string_view name, Rect rect, std::string caption, int pixelSize, int tabOrder);
Control exitButton(Rect rect);

// The main screen's operation menu: each screen's picture of screens/ScreenList.h, top to bottom, with
// its left edge at `left` and the top row at `top`.
void addMenu(ControlSet& s, int left, int top);

// The parts that both column screens have, with their places as parameters.
void addDigitCells(ControlSet& s, int leftDT, int topUpper, int topLower, int topResult);
void addKeypad(ControlSet& s, int left, int top);

} // namespace stolbik::layout
