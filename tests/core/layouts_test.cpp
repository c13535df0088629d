/*
 * Checks the layout tables of the screens against each other and against the catalogue, the
 * settings and the screen list. Most tests build a fresh ControlSet from a layout function and
 * compare rectangles, visibility and names, with no screen running. The column screens also have a
 * table of places beside their controls, and the last tests check that these places fit the
 * controls and that ColumnBoard and ScreenRewards move the controls there. A control that is
 * moved, renamed or added in a layout usually has to satisfy several of these tests at once.
 */
#include "assets/Catalogue.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/ProductLayout.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

using namespace stolbik;

TEST(Layouts, PressedLooksFollowTheirPictureAndShareItsPlaceOrSinkTwoPixels) {
    for (const ControlSet& s : {layout::vych(), layout::sum(), layout::umn(), layout::umnColumns()}) {
        const auto& all = s.all();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Control& c = all[i];
            if (c.pressedLook.empty()) continue;
            const Control& d = s.at(c.pressedLook);
            // The pointer difference gives the index of the pressed look. It holds because at()
            // returns a reference into the same array that all() exposes, and the look has to come
            // later in it than its picture.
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
    // Three squares make a column, so LG18 ends the sixth: 728 + 5 x 104 = 1248, and 1248 + 108 =
    // 1356. A step of 104 with squares 108 wide leaves neighbouring columns overlapping by 4
    // pixels, which is where the hit test below aims.
    EXPECT_EQ(s.at("LG18").rect.left + 108, 1356);
    EXPECT_EQ(s.at("LG18").rect.top + 108, 532);
    const Control* top = s.hitTest(834, 220); // in the overlap of LG1 and LG4
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name, "LG4");
}

// The three screens' picture controls show every image the program carries, and nothing else.
TEST(Layouts, TheThreeScreensShowEveryCataloguedPictureAndOnlyThose) {
    // Copies of the names: the screens' control sets are gone once the loop is done.
    std::set<std::string> shown;
    // The multiplication screen is taken from umn() here, not umnColumns(). A catalogued picture
    // used by the column layout alone would therefore be missing from the shown set.
    for (const ControlSet& s : {layout::vych(), layout::sum(), layout::umn()})
        for (const Control& c : s.all())
            if (c.kind == Kind::Picture) shown.insert(std::string(c.image));
    std::set<std::string> catalogued;
    for (const pictures::PictureInfo& row : pictures::catalogue())
        catalogued.insert(std::string(row.id));
    // Both sides are sets, so a picture used on several screens counts once, and a missing or an
    // extra image fails alike.
    EXPECT_EQ(shown, catalogued);
}

// The main screen's menu: one picture for each screen, top to bottom as the list says (a row's last
// pixel line lies under the next), each inside the screen and clear of everything else the screen shows
// from the start.
TEST(Layouts, TheMenuHasAPictureForEachScreenAndEachFits) {
    const ControlSet s = layout::vych();
    ASSERT_EQ(menuPictures.size(), screenList().size());
    std::vector<Rect> menu;
    for (name::Name picture : menuPictures) {
        const Control& c = s.at(picture);
        EXPECT_TRUE(c.visible) << c.name;
        // The layout's own starting state must match what the menu rule gives without settings.
        EXPECT_EQ(c.enabled, menuEnabled(picture, nullptr)) << c.name;
        if (!menu.empty()) {
            // Tops must strictly increase, but the rows are not tested for overlap with each
            // other, since they share a pixel line.
            EXPECT_GT(c.rect.top, menu.back().top) << c.name << " is out of the menu's order";
        }
        menu.push_back(c.rect);
    }
    // Strict comparisons, so rectangles that merely touch do not overlap: one from 0 to 10 and one
    // starting at 10 are apart.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto inMenu = [](std::string_view n) {
        return std::find(menuPictures.begin(), menuPictures.end(), n) != menuPictures.end();
    };
    for (const Rect& r : menu) {
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.left + r.width, 1356);
        EXPECT_LE(r.top + r.height, 768);
        for (const Control& c : s.all())
            if (c.visible && !inMenu(c.name)) {
                // Hidden controls are passed over, because pressed looks lie on top of their own
                // pictures by design.
                EXPECT_FALSE(overlap(r, c.rect)) << c.name << " overlaps the menu";
            }
    }
}

// A menu entry switched by a setting follows that switch both ways, so a misspelt key cannot leave an
// entry dark for good.
TEST(Layouts, ASwitchedMenuEntryFollowsItsSwitch) {
    for (const ScreenEntry& e : screenList()) {
        if (e.switchedOnBy.empty()) {
            EXPECT_TRUE(menuEnabled(e, nullptr)) << e.menuPicture.name;
            continue;
        }
        const auto row = std::find_if(settingRows.begin(), settingRows.end(),
                                      [&](const SettingRow& r) { return r.key == e.switchedOnBy; });
        ASSERT_NE(row, settingRows.end()) << e.switchedOnBy << " is no setting";
        // The row's field is a variant of member pointers. get_if gives a pointer to the bool
        // member pointer, or null when the setting has another type, which is why the assignment
        // below needs two stars.
        const auto* on = std::get_if<bool Settings::*>(&row->field);
        ASSERT_NE(on, nullptr) << e.switchedOnBy << " is no switch";
        for (const bool value : {true, false}) {
            // Fresh settings for each value, so the entry's own switch is the one thing that
            // differs from the defaults.
            Settings settings;
            settings.**on = value;
            EXPECT_EQ(menuEnabled(e, &settings), value) << e.menuPicture.name;
        }
    }
}

TEST(Layouts, MultiplicationHasEveryCellItsRowsNameInsideTheScreenAndApartFromTheKeypad) {
    const ControlSet s = layout::umnColumns();
    std::vector<Rect> cells;
    for (ProductRow row : allProductRows)
        for (Column c : allColumns)
            if (rowHasCell(row, c)) {
                const Rect r = s.at(layout::productCell(row, c)).rect;
                // The sum row serves as the measure for the others, so it must have a cell in
                // every column that a partial product uses.
                EXPECT_EQ(r.left, s.at(layout::productCell(ProductRow::Sum, c)).rect.left)
                    << "one column, one left";
                cells.push_back(r);
            }
    for (Column c : {Column::E, Column::D, Column::S})
        cells.push_back(s.at(layout::operandCell(false, c)).rect);
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    for (const Control& c : s.all()) {
        EXPECT_LE(c.rect.left + c.rect.width, 1356) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, 769) << c.name;
        // Controls are picked by name prefix: "Ik" takes in both Ik5 and its pressed look IkD5. A
        // key or help control named otherwise would drop out of the overlap check without any
        // failure.
        const bool keyOrHelp = c.name.starts_with("Ik") || c.name.starts_with("ImVv") ||
                               c.name.starts_with("ImSnd") || c.name.starts_with("LbHelp") ||
                               c.name == "ImSunduk" || c.name.starts_with("ImHalp");
        if (!keyOrHelp) continue;
        for (const Rect& cell : cells)
            EXPECT_FALSE(overlap(c.rect, cell)) << c.name;
    }
    // The marker under a cell stands in the gap before the next row.
    const Rect first = s.at("LSu1E").rect, second = s.at("LSu2D").rect, sum = s.at("LSuE").rect;
    // Under each cell 3 + 41 = 44 pixels must stay free: before the second row, before the sum
    // line, and for the sum itself before 769, the same bottom limit as for the controls above.
    EXPECT_LE(first.top + first.height + 3 + 41, second.top);
    EXPECT_LE(second.top + second.height + 3 + 41, s.at("SumLine").rect.top);
    EXPECT_LE(sum.top + sum.height + 3 + 41, 769);
}

namespace {

// The controls come from a function pointer, so every test gets its own untouched set. The places
// are held by reference and must outlive this table.
struct ColumnLayout {
    const char* name;
    ControlSet (*controls)();
    const layout::ColumnPlaces& places;
};
const ColumnLayout columnLayouts[] = {{"subtraction", layout::vych, layout::vychPlaces},
                                      {"addition", layout::sum, layout::sumPlaces}};

// Shared by the subtraction, addition and multiplication checks, because all three keep their
// score and coin places in the same ColumnPlaces type.
void expectScoreAndLevelsFit(const ControlSet& s, const layout::ColumnPlaces& places) {
    // A longer score grows to the left of where the one-digit score stands.
    EXPECT_LT(places.scoreLeftTwoDigits, s.at("LBall").rect.left);
    EXPECT_LT(places.scoreLeftThreeDigits, places.scoreLeftTwoDigits);
    for (const ColumnLevel& level : places.levels) {
        SCOPED_TRACE(level.fallingCoin);
        EXPECT_FALSE(s.visible(level.fallingCoin));
        // The height at which a coin vanishes must lie past helpVanishTop and may equal
        // lastMovingTop but not exceed it.
        EXPECT_GT(level.fallingCoinGone, places.coinFall.helpVanishTop);
        EXPECT_LE(level.fallingCoinGone, places.coinFall.lastMovingTop);
        EXPECT_EQ(s.at(level.button).kind, Kind::LevelButton);
        EXPECT_FALSE(s.visible(level.levelCoin));
    }
}

} // namespace

TEST(Layouts, PlacesOfTheColumnScreensFitTheirControls) {
    for (const ColumnLayout& l : columnLayouts) {
        SCOPED_TRACE(l.name);
        const ControlSet s = l.controls();
        // The marker may stand up to 10 pixels to either side of its cell, since its place comes
        // from a separate table and is not computed from the cell.
        for (Column c : allColumns) // the marker stands under its own result cell
            EXPECT_LE(std::abs(l.places.markerLeft.at(c) - s.at(layout::resultCell(c)).rect.left), 10)
                << code(c);
        expectScoreAndLevelsFit(s, l.places);
    }
}

TEST(Layouts, PlacesOfTheMultiplicationScreenFitItsControls) {
    const ControlSet s = layout::umnColumns();
    expectScoreAndLevelsFit(s, layout::umnPlaces.column);
    EXPECT_EQ(layout::umnPlaces.column.levels.size(), 5u);
}

TEST(Binding, ColumnBoardMovesTheLayoutsControlsToTheLayoutsPlaces) {
    for (const ColumnLayout& l : columnLayouts) {
        SCOPED_TRACE(l.name);
        // Not const: the board and the rewards both write into this one set, and the test reads
        // their effect back from it.
        ControlSet s = l.controls();
        ColumnBoard board(s, l.places);
        ScreenRewards rewards(s, l.places);
        for (Column c : allColumns) {
            board.showMarker(c);
            EXPECT_EQ(s.at("ImT").rect.left, l.places.markerLeft.at(c));
            EXPECT_TRUE(s.visible("ImT"));
            board.showMark(c);
            // Unlike the marker, whose left edge comes from the places table, the mark must line
            // up exactly with the result cell.
            EXPECT_EQ(s.at("LUm").rect.left, s.at(layout::resultCell(c)).rect.left);
            EXPECT_TRUE(s.visible("LUm"));
            board.setResult(c, "7");
            EXPECT_EQ(s.text(layout::resultCell(c)), "7");
        }
        board.hideMark();
        EXPECT_FALSE(s.visible("LUm"));
        board.hideMarker();
        EXPECT_FALSE(s.visible("ImT"));
        for (Column c : {Column::E, Column::D, Column::S, Column::T}) {
            board.setOperand(Row::Upper, c, "1");
            board.setOperand(Row::Lower, c, "2");
            // Hiding the lower cell comes after its text is set, and the text is still read back
            // below: hiding does not clear it.
            board.showOperand(Row::Lower, c, false);
            EXPECT_EQ(s.text(layout::upperCell(c)), "1");
            EXPECT_EQ(s.text(layout::lowerCell(c)), "2");
            EXPECT_FALSE(s.visible(layout::lowerCell(c)));
        }
        for (const ColumnLevel& level : l.places.levels) {
            EXPECT_EQ(rewards.coinVanishTop(level.level), level.fallingCoinGone);
            // The coin goes to whatever point it is given. 11 and 22 differ, so swapped
            // coordinates would be noticed.
            rewards.showCoin(level.level, 11, 22);
            EXPECT_TRUE(s.visible(level.fallingCoin));
            EXPECT_EQ(s.at(level.fallingCoin).rect.left, 11);
            EXPECT_EQ(s.at(level.fallingCoin).rect.top, 22);
            rewards.hideCoin(level.level);
            EXPECT_FALSE(s.visible(level.fallingCoin));
        }
        // Level 0 has no row in the table, and the answer is an empty optional instead of a
        // height.
        EXPECT_EQ(rewards.coinVanishTop(0), std::nullopt);
    }
}
