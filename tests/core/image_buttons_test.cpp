/*
 * Sends presses and releases at fixed pixels through a PointerRouter laid over real screen
 * layouts. A press swaps a button's picture for its pressed look, and a release swaps it back and
 * may report a click by control name. The tests read both results: visibility from the shared
 * ControlSet, and names from the callback. A control has to be shown and enabled before it reacts,
 * so the keypad tests do that first.
 */
#include "controls/PointerRouter.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stolbik;

namespace {

// The router works on this very screen and is built from it, so screen must stay declared above
// router. The callback captures this, so a copied Pointer would still record its clicks in the
// original.
struct Pointer {
    ControlSet screen = layout::sum();
    std::vector<std::string> clicks;
    PointerRouter router{screen, [this](std::string_view name) { clicks.emplace_back(name); }};

    // On a fresh addition screen these two buttons do not react until they are shown and enabled.
    void enableKeypad() {
        for (const char* n : {"Ik5", "ImVv"}) {
            screen.show(n);
            screen.enable(n);
        }
    }
};

// Ik5 on the addition screen lies at (912, 408), 57 x 57.
constexpr int kx = 930, ky = 430;

} // namespace

TEST(ImageButton, PressShowsPressedLookAndReleaseInsideClicksThenRestores) {
    Pointer p;
    p.enableKeypad();
    p.router.press(kx, ky, PointerButton::Primary);
    EXPECT_FALSE(p.screen.visible("Ik5"));
    EXPECT_TRUE(p.screen.visible("IkD5"));
    p.router.release(kx + 5, ky + 5, PointerButton::Primary);
    EXPECT_EQ(p.clicks, std::vector<std::string>{"Ik5"});
    EXPECT_TRUE(p.screen.visible("Ik5"));
    EXPECT_FALSE(p.screen.visible("IkD5"));
}

// The release at (10, 10) is far from Ik5, so the press ends with the look restored and no name
// reported.
TEST(ImageButton, ReleaseOutsideRestoresWithoutClick) {
    Pointer p;
    p.enableKeypad();
    p.router.press(kx, ky, PointerButton::Primary);
    p.router.release(10, 10, PointerButton::Primary);
    EXPECT_TRUE(p.clicks.empty());
    EXPECT_TRUE(p.screen.visible("Ik5"));
    EXPECT_FALSE(p.screen.visible("IkD5"));
}

TEST(ImageButton, DisabledPictureShowsNoPressedLookAndDoesNothing) {
    Pointer p;
    p.screen.show("Ik5"); // shown but still disabled, as before a task
    p.router.press(kx, ky, PointerButton::Primary);
    EXPECT_FALSE(p.screen.visible("IkD5"));
    p.router.release(kx, ky, PointerButton::Primary);
    EXPECT_TRUE(p.clicks.empty());
}

TEST(ImageButton, SecondPressOfDoubleClickChangesLookButActsOnce) {
    Pointer p;
    p.enableKeypad();
    p.router.press(kx, ky, PointerButton::Primary);
    p.router.release(kx, ky, PointerButton::Primary);
    // The last argument marks this press as the second of a double click. The look changes as
    // usual, but its release adds no click, so the count stays at 1.
    p.router.press(kx, ky, PointerButton::Primary, true);
    EXPECT_TRUE(p.screen.visible("IkD5"));
    p.router.release(kx, ky, PointerButton::Primary);
    EXPECT_EQ(p.clicks.size(), 1u);
    EXPECT_TRUE(p.screen.visible("Ik5"));
}

TEST(ImageButton, APressWhoseReleaseWasLostIsGivenUpWithoutAction) {
    Pointer p;
    p.enableKeypad();
    p.router.press(kx, ky, PointerButton::Primary);   // its release never comes
    p.router.press(870, 590, PointerButton::Primary); // ImVv at (856, 576)
    EXPECT_TRUE(p.screen.visible("Ik5"));
    EXPECT_FALSE(p.screen.visible("IkD5"));
    EXPECT_TRUE(p.screen.visible("ImDVv")) << "the new press is taken as usual";
    p.router.release(870, 590, PointerButton::Primary);
    EXPECT_EQ(p.clicks, std::vector<std::string>{"ImVv"});

    // given up on purpose (a modal box takes the pointer): the same, at once
    p.router.press(kx, ky, PointerButton::Primary);
    // After cancel nothing is captured, so the late release below finds no button to act on. The
    // one click counted is still the earlier ImVv.
    p.router.cancel();
    EXPECT_TRUE(p.router.captured().empty());
    EXPECT_TRUE(p.screen.visible("Ik5"));
    EXPECT_FALSE(p.screen.visible("IkD5"));
    p.router.release(kx, ky, PointerButton::Primary);
    EXPECT_EQ(p.clicks.size(), 1u);
}

TEST(ImageButton, SecondaryAndMiddleButtonsNeverLeaveAButtonStuck) {
    for (PointerButton b : {PointerButton::Secondary, PointerButton::Middle}) {
        Pointer p;
        p.enableKeypad();
        p.router.press(kx, ky, b);
        EXPECT_TRUE(p.screen.visible("Ik5"));
        EXPECT_FALSE(p.screen.visible("IkD5"));
        p.router.release(kx, ky, b);
        EXPECT_TRUE(p.clicks.empty());
    }
}

TEST(ImageButton, PlayerPictureSinksTwoPixelsWhileHeld) {
    Pointer p;
    // ImA takes presses from the start, so enableKeypad is not needed here. With its top at 104,
    // the pressed look stands at 106.
    p.router.press(20, 120, PointerButton::Primary); // ImA at (8, 104)
    EXPECT_TRUE(p.screen.visible("ImDA"));
    EXPECT_EQ(p.screen.at("ImDA").rect.top, p.screen.at("ImA").rect.top + 2);
    p.router.release(20, 120, PointerButton::Primary);
    EXPECT_EQ(p.clicks, std::vector<std::string>{"ImA"});
}

TEST(ImageButton, ClickActionRunsBeforeThePictureComesBack) {
    Pointer p;
    p.enableKeypad();
    bool hiddenDuringClick = false;
    // This second router shares the screen with p.router, which gets no events here. Its callback
    // looks at the picture and disables the button while the click is still being handled, and
    // putting the picture back must not enable it again.
    PointerRouter router(p.screen, [&](std::string_view) {
        hiddenDuringClick = !p.screen.visible("ImVv");
        p.screen.disable("ImVv");
    });
    router.press(870, 590, PointerButton::Primary); // ImVv at (856, 576)
    router.release(870, 590, PointerButton::Primary);
    EXPECT_TRUE(hiddenDuringClick);
    EXPECT_TRUE(p.screen.visible("ImVv")); // visible again, but inert
    EXPECT_FALSE(p.screen.enabled("ImVv"));
}

TEST(ImageButton, PictureWithoutPressedLookAndLabelsOnlyClick) {
    ControlSet s = layout::vych();
    std::vector<std::string> clicks;
    PointerRouter router(s, [&](std::string_view n) { clicks.emplace_back(n); });
    // An unchanged revision after the press shows that the router touched nothing in the control
    // set: ImMin has no pressed look to swap in.
    const auto before = s.revision();
    router.press(30, 340, PointerButton::Primary); // ImMin
    EXPECT_EQ(s.revision(), before);
    router.release(30, 340, PointerButton::Primary);
    router.press(700, 240, PointerButton::Primary); // LSuE at (680, 216)
    router.release(700, 240, PointerButton::Primary);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ImMin", "LSuE"}));
}
