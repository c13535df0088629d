/*
 * Checks the score label, the falling coin and the covering squares directly on control sets,
 * without running a whole screen. Each case builds a fresh layout, wraps it in a ScreenRewards
 * with that layout's places, and calls the reward functions or a RevealBoard through the wrapper.
 * Results are read back from the ControlSet the test holds, so the wrapper has to act on that same
 * set. The fall is followed tick by tick and compared with a table for both layouts.
 */
#include "rewards/Coin.h"
#include "rewards/RevealBoard.h"
#include "screens/Boards.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stolbik;

TEST(ShowScore, LeftEdgeMovesAtTenAndAtAHundred) {
    const struct {
        std::int32_t score;
        const char* text;
        // The group goes by value, not by character count: below 10, negatives included, is 1,
        // from 10 to 99 is 2, and 100 or more is 3, so 1234 and 2147483647 share one place.
        int digits; // 1: the label stays where the layout put it
    } cases[] = {
        {0, " 0 ", 1},       {9, " 9 ", 1},   {10, " 10 ", 2},
        {57, " 57 ", 2},     {99, " 99 ", 2}, {100, " 100 ", 3},
        {1234, " 1234 ", 3}, {-5, " -5 ", 1}, {2147483647, " 2147483647 ", 3},
    };
    for (const auto& c : cases) {
        for (const auto& [layoutOf, places] :
             {std::pair{&layout::sum, &layout::sumPlaces}, std::pair{&layout::vych, &layout::vychPlaces}}) {
            // A new set for each case keeps startLeft at the layout's own position; an earlier
            // case of 10 or more would already have moved the label.
            ControlSet controls = layoutOf();
            const int startLeft = controls.at("LBall").rect.left;
            ScreenRewards board(controls, *places);
            showScore(c.score, board);
            EXPECT_EQ(controls.text("LBall"), c.text);
            const int left = c.digits == 1   ? startLeft
                             : c.digits == 2 ? places->scoreLeftTwoDigits
                                             : places->scoreLeftThreeDigits;
            EXPECT_EQ(controls.at("LBall").rect.left, left) << c.score;
        }
    }
}

namespace {

struct FallCase {
    const char* name;
    bool addition;
    std::uint8_t level;
    bool help;
    int lastVisibleTop; // -1: no coin at this level
    // First tick without a visible coin, one past the last visible top divided by 5: 420 / 5 = 84,
    // so 85. It stays 0 when there is no coin.
    int hiddenFromTick;
    int endTick;
};

} // namespace

TEST(CoinFall, EveryCaseOfTheFallTable) {
    const FallCase cases[] = {
        {"addition 1", true, 1, false, 420, 85, 91},
        {"addition 2", true, 2, false, 420, 85, 91},
        {"addition 5", true, 5, false, 420, 85, 91},
        {"addition 5 help", true, 5, true, 50, 11, 91},
        {"addition 1 help", true, 1, true, 50, 11, 91},
        {"addition 3 has no coin", true, 3, false, -1, 0, 91},
        {"subtraction 1", false, 1, false, 390, 79, 85},
        {"subtraction 2", false, 2, false, 390, 79, 85},
        {"subtraction 5", false, 5, false, 390, 79, 85},
        {"subtraction 3", false, 3, false, 360, 73, 85},
        {"subtraction 4", false, 4, false, 360, 73, 85},
        {"subtraction 1 help", false, 1, true, 50, 11, 85},
        {"subtraction 4 help", false, 4, true, 50, 11, 85},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        const layout::ColumnPlaces& places = c.addition ? layout::sumPlaces : layout::vychPlaces;
        ControlSet controls = c.addition ? layout::sum() : layout::vych();
        ScreenRewards board(controls, places);
        ExerciseState state;
        state.level = c.level;
        state.helpUsed = c.help;
        state.coinLeft = places.coinFall.left;
        hideCoin(state.level, board);
        placeCoin(state, board);
        std::string coin;
        if (const ColumnLevel* l = findLevel(places.levels, c.level)) coin = l->fallingCoin;

        int lastVisibleTop = -1, hiddenFrom = 0, end = 0;
        // Tick 0 looks at the coin as placed, before any step. The limit of 200 ends a fall that
        // never reports its end; end then stays 0 and fails the comparison below.
        for (int tick = 0; end == 0 && tick < 200; ++tick) {
            if (tick > 0 && coinTick(places.coinFall, state, board)) end = tick;
            // A level without a coin still runs its full time, so only the checks on the picture
            // are skipped.
            if (coin.empty()) continue;
            const Control& shown = controls.at(coin);
            EXPECT_EQ(shown.rect.left, places.coinFall.left);
            if (shown.visible) {
                EXPECT_EQ(hiddenFrom, 0) << "seen again after vanishing";
                EXPECT_EQ(shown.rect.top, 5 * tick);
                lastVisibleTop = shown.rect.top;
            } else if (hiddenFrom == 0) {
                hiddenFrom = tick;
            }
        }
        EXPECT_EQ(lastVisibleTop, c.lastVisibleTop);
        EXPECT_EQ(hiddenFrom, c.hiddenFromTick);
        EXPECT_EQ(end, c.endTick);
        // The height goes on counting after the coin has vanished: 91 ticks give 455, though
        // addition's coin was last seen at 420 or 50.
        EXPECT_EQ(state.coinTop, 5 * c.endTick);
    }
}

namespace {

std::vector<int> uncovered(const ControlSet& controls) {
    std::vector<int> gone;
    for (int n = 1; n <= 18; ++n)
        if (!controls.visible(layout::coverSquare(n))) gone.push_back(n);
    return gone;
}

} // namespace

TEST(RevealBoard, RebuildTakesAwayASquareForEveryFullTen) {
    const struct {
        std::int32_t score;
        std::vector<int> gone; // square numbers, sorted
    } cases[] = {
        {0, {}},
        {9, {}},
        {-40, {}},
        {10, {8}},
        {47, {3, 8, 12, 13}},
        {179, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {180, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {2600, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    };
    for (const auto& c : cases) {
        ControlSet controls = layout::vych();
        ScreenRewards squares(controls, layout::vychPlaces);
        RevealBoard board;
        board.rebuild(c.score, squares);
        EXPECT_EQ(uncovered(controls), c.gone) << c.score;
        // Entries follow the tens, not the square numbers: 47 clears entries 1 to 4, which lie on
        // squares 3, 8, 12 and 13.
        for (int n = 1; n <= 18; ++n)
            EXPECT_EQ(board.covered(n), n > c.score / 10 || c.score < 10) << c.score << " entry " << n;
    }
}

TEST(RevealBoard, RevealCellOnlyAtAnExactTenAndThePictureIsDoneOnlyAt180) {
    const struct {
        std::int32_t score;
        std::vector<int> gone;
        bool done;
    } cases[] = {
        {0, {}, false},   {15, {}, false},  {10, {8}, false},  {170, {16}, false},
        {180, {2}, true}, {190, {}, false}, {2600, {}, false}, {-10, {}, false},
    };
    for (const auto& c : cases) {
        ControlSet controls = layout::vych();
        ScreenRewards squares(controls, layout::vychPlaces);
        // A new board for each score means a square goes for that ten alone: 170 uncovers 16 and
        // leaves the earlier ones covered.
        RevealBoard board;
        EXPECT_EQ(board.revealCell(c.score, squares), c.done) << c.score;
        EXPECT_EQ(uncovered(controls), c.gone) << c.score;
    }
}
