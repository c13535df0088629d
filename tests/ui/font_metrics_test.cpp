#include "platform/Fonts.h"

#include <gtest/gtest.h>

using namespace stolbik;

// The labels must measure as on the screens they were laid out for: widths from the font's advances,
// line heights from its OS/2 win metrics, at the character height in pixels.
TEST(FontMetrics, TahomaIsLoaded) {
    EXPECT_TRUE(loadFonts());
}

TEST(FontMetrics, LabelWidthsMatchTheLayout) {
    loadFonts();
    EXPECT_EQ(textWidth(Font{64, false}, " 0 "), 75);
    EXPECT_EQ(textWidth(Font{64, true}, "+"), 52);
    EXPECT_EQ(textWidth(Font{64, true}, "-"), 28);
}

TEST(FontMetrics, LineHeightsComeFromTheWinMetrics) {
    loadFonts();
    struct Case {
        int pixelSize;
        int ascent;
        int height;
    };
    for (Case c :
         {Case{64, 64, 77}, Case{48, 48, 58}, Case{27, 27, 33}, Case{24, 24, 29}, Case{11, 11, 13}}) {
        for (bool bold : {false, true}) {
            const LineMetrics m = lineMetrics(Font{c.pixelSize, bold});
            EXPECT_EQ(m.ascent, c.ascent) << c.pixelSize << " px, bold " << bold;
            EXPECT_EQ(m.height(), c.height) << c.pixelSize << " px, bold " << bold;
        }
    }
}

TEST(FontMetrics, SelfSizingLabelsFollowTheirTextFromTheirLeftEdge) {
    loadFonts();
    Control score;
    score.kind = Kind::Label;
    score.rect = Rect{360, 614, 75, 77};
    score.font = Font{64, false};
    score.autoSize = true;
    score.text = " 0 ";
    EXPECT_EQ(labelRect(score), QRect(360, 614, 75, 77));
    score.text = " 125 ";
    const QRect wide = labelRect(score);
    EXPECT_EQ(wide.left(), 360);
    EXPECT_EQ(wide.width(), textWidth(score.font, " 125 "));
    EXPECT_GT(wide.width(), 75 + 2 * 30);

    score.autoSize = false; // a fixed label keeps its rectangle whatever it says
    EXPECT_EQ(labelRect(score), QRect(360, 614, 75, 77));
}
