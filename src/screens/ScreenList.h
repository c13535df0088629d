#pragma once

#include "screens/Names.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The screens of the program, in one list: what drives start-up, the operation menu (its pictures on
// the main screen, which of them take clicks) and the order in which an exit closes the screens. A new
// screen is its own source (layout, screen class, factory), one entry here and its setting's row.
// Only the files that name a screen include this list; the rest know ScreenId opaque (Services.h).
namespace stolbik {

class ControlSet;
class Screen;
class Timer;
struct Services;
struct Settings;

enum class ScreenId : std::uint8_t { Vych, Sum, Umn, Delen };

// Each screen's layout (its controls at their start state) and its factory, which runs the screen's
// creation steps (its own coin start value, seeding the random source). Every screen is offered a coin
// timer of its own; the multiplication screen leaves it alone.
namespace layout {
ControlSet vych();  // subtraction screen, UVych.cpp
ControlSet sum();   // addition screen, USum.cpp
ControlSet umn();   // multiplication screen, UUmn.cpp
ControlSet delen(); // division screen, UDelen.cpp
} // namespace layout
std::unique_ptr<Screen> makeVych(ControlSet controls, const Services& services, Timer& coinTimer);
std::unique_ptr<Screen> makeSum(ControlSet controls, const Services& services, Timer& coinTimer);
// With multiplication switched on, the screen is column multiplication on its own layout (the passed
// controls are not used); otherwise the picture screen on `controls`.
std::unique_ptr<Screen> makeUmn(ControlSet controls, const Services& services, Timer& coinTimer);
std::unique_ptr<Screen> makeDelen(ControlSet controls, const Services& services, Timer& coinTimer);

// Which screens the exit of a screen closes, and in which order.
enum class ExitCloses : std::uint8_t {
    ItselfFirst, // itself, then every other screen of this kind, in list order
    UpToItself,  // the screens created before it, in list order, then itself
};

// Multiplication leads to column multiplication only once a parent has switched it on (null: every
// setting at its default); otherwise to the picture screen.
bool multiplicationOn(const Settings* settings); // ScreenList.cpp

// The screen's picture in the operation menu of the main screen, 57 pixels high at the menu's left
// edge, one row every 56 pixels. The picture shows the image of its own name; its pressed look is the
// hidden picture "ImD" + the rest of the name, the full 273 pixels wide, where the screen has one.
struct MenuPicture {
    name::Name name;
    int row;                 // from the top of the menu, 0 first
    bool pressable = true;   // shows its pressed look while held down
    int width = 273;         // the picture's
    int pressedLookDrop = 0; // how far the pressed look stands below the picture
};

struct ScreenEntry {
    ScreenId id;
    MenuPicture menuPicture; // the operation menu's picture that opens the screen
    ControlSet (*layout)();
    std::unique_ptr<Screen> (*make)(ControlSet, const Services&, Timer&);
    // The key of the parents' switch (a row of settings/Settings.h) without which the menu entry takes no
    // clicks; none: it always does.
    std::string_view switchedOnBy{};
    ExitCloses exitCloses;
};

// In the order the program creates them; the first is the main window and offers the operation menu.
inline constexpr ScreenEntry screenEntries[] = {
    {.id = ScreenId::Vych,
     .menuPicture = {.name = name::ImMin, .row = 1, .pressable = false},
     .layout = layout::vych,
     .make = makeVych,
     .exitCloses = ExitCloses::ItselfFirst},
    {.id = ScreenId::Sum,
     .menuPicture = {.name = name::ImSum, .row = 0, .width = 265},
     .layout = layout::sum,
     .make = makeSum,
     .exitCloses = ExitCloses::ItselfFirst},
    {.id = ScreenId::Umn,
     .menuPicture = {.name = name::ImUmn, .row = 2},
     .layout = layout::umn,
     .make = makeUmn,
     .switchedOnBy = "Multiplication",
     .exitCloses = ExitCloses::UpToItself},
    {.id = ScreenId::Delen,
     .menuPicture = {.name = name::ImDelen, .row = 3, .pressable = false, .pressedLookDrop = 8},
     .layout = layout::delen,
     .make = makeDelen,
     .switchedOnBy = "Division",
     .exitCloses = ExitCloses::UpToItself},
};

// The operation menu's pictures, top to bottom. Two entries on one row, or a row left empty, do not
// compile.
inline constexpr auto menuPictures = [] {
    std::array<name::Name, std::size(screenEntries)> names{};
    for (const ScreenEntry& e : screenEntries) {
        name::Name& place = names.at(static_cast<std::size_t>(e.menuPicture.row));
        if (!place.empty()) throw "two menu pictures on one row";
        place = e.menuPicture.name;
    }
    return names;
}();

std::span<const ScreenEntry> screenList();
// The screen that a menu picture opens, if any.
const ScreenEntry* menuEntry(std::string_view picture);
// Whether a screen's menu entry takes clicks, from the settings (null: every setting at its default).
// An entry switched by a key that is no switch of the settings never does.
bool menuEnabled(const ScreenEntry& entry, const Settings* settings);
// Whether the main screen's menu picture takes clicks: a picture with no screen behind it never does.
bool menuEnabled(std::string_view picture, const Settings* settings);
// The screens that the exit of `self` closes, in order.
std::vector<ScreenId> exitOrder(ScreenId self);

} // namespace stolbik
