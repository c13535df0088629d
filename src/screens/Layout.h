#pragma once

#include "controls/ControlSet.h"
#include "exercise/ExerciseState.h"
#include "rewards/Coin.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The three screens' controls at their start state, in creation order, as tables; and the places
// that the exercise and the rewards move things to. These files are the one home of the screens'
// control names and pixel positions: screens/Boards.h binds the exercise and the rewards to them.
namespace stolbik::layout {

ControlSet vych(); // subtraction screen, UVych.cpp
ControlSet sum();  // addition screen, USum.cpp
ControlSet umn();  // multiplication screen, UUmn.cpp

// One value for each result column.
struct PerColumn {
    int E, D, S, T, DT;
    int at(Column c) const;
};

// A coin that falls into the chest after a right answer at a level, and the top above which it has
// gone in. Levels without a row have no falling coin.
struct FallingCoin {
    std::uint8_t level;
    const char* picture;
    std::int32_t vanishTop;
};

// Where a column screen moves its controls to; the rest of each place is in the control table.
// The carry or borrow mark sits over the result cell of its column, at the cell's left edge.
struct ColumnPlaces {
    PerColumn markerLeft;     // the marker ImT under each result column
    int scoreLeftTwoDigits;   // LBall's left edge from 10 points
    int scoreLeftThreeDigits; // and from 100 points
    CoinFall coinFall;
    std::span<const FallingCoin> fallingCoins;
};

extern const ColumnPlaces vychPlaces; // UVych.cpp
extern const ColumnPlaces sumPlaces;  // USum.cpp

// The digit cells of the column screens, named after their row and column: LS1E, LS2D, LSuDT...
std::string upperCell(Column c);
std::string lowerCell(Column c);
std::string resultCell(Column c);
// The 18 squares that cover the hidden picture of the subtraction screen: LG1..LG18.
std::string coverSquare(int n);

// The thirteen controls that EnableKeypad and DisableKeypad switch together, in their showing order.
inline constexpr std::array<const char*, 13> keypadGroup{"Ik0", "Ik1", "Ik2", "Ik3",  "Ik4",   "Ik5",   "Ik6",
                                                         "Ik7", "Ik8", "Ik9", "ImVv", "ImSnd", "ImHalp"};

// The operation menu, top to bottom; screens/ScreenList.cpp says which screen each one opens.
inline constexpr std::array<const char*, 4> menuPictures{"ImSum", "ImMin", "ImUmn", "ImDelen"};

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
