#include "Layout.h"

#include <gtest/gtest.h>

using namespace stolbik;

TEST(Layouts, PressedLooksFollowTheirPictureAndShareItsPlaceOrSinkTwoPixels) {
    for (const ControlSet& s : {layout::vych(), layout::sum(), layout::umn()}) {
        const auto& all = s.all();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Control& c = all[i];
            if (c.pressedLook.empty()) continue;
            const Control& d = s.at(c.pressedLook);
            EXPECT_GT(&d - all.data(), static_cast<std::ptrdiff_t>(i)) << c.name;
            EXPECT_EQ(d.rect.left, c.rect.left) << c.name;
            EXPECT_TRUE(d.rect.top == c.rect.top || d.rect.top == c.rect.top + 2) << c.name;
            EXPECT_FALSE(d.visible) << c.name;
        }
    }
}

TEST(Layouts, CoverSquaresTileTheRevealPictureColumnFirst) {
    const ControlSet s = layout::vych();
    EXPECT_EQ(s.at("LG1").rect.left, 728);
    EXPECT_EQ(s.at("LG3").rect.top, 424);
    EXPECT_EQ(s.at("LG4").rect.left, 832);
    EXPECT_EQ(s.at("LG18").rect.left + 108, 1356);
    EXPECT_EQ(s.at("LG18").rect.top + 108, 532);
    const Control* top = s.hitTest(834, 220); // in the overlap of LG1 and LG4
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name, "LG4");
}

TEST(Layouts, PictureCountsOfTheThreeScreens) {
    int pictures = 0;
    for (const ControlSet& s : {layout::vych(), layout::sum(), layout::umn()})
        for (const Control& c : s.all())
            pictures += c.kind == Kind::Picture;
    EXPECT_EQ(pictures, 123);
}
