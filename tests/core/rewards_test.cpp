#include "Layout.h"
#include "Recorders.h"
#include "RevealBoard.h"
#include "Rewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stolbik;

TEST(ShowScore, LeftEdgeMovesAtTenAndAtAHundred) {
    const struct {
        std::int32_t score;
        const char* text;
        int additionLeft, subtractionLeft;
    } cases[] = {
        {0, " 0 ", 1163, 360},       {9, " 9 ", 1163, 360},   {10, " 10 ", 1149, 340},
        {57, " 57 ", 1149, 340},     {99, " 99 ", 1149, 340}, {100, " 100 ", 1110, 311},
        {1234, " 1234 ", 1110, 311}, {-5, " -5 ", 1163, 360}, {2147483647, " 2147483647 ", 1110, 311},
    };
    for (const auto& c : cases) {
        ControlSet sum = layout::sum(), vych = layout::vych();
        showScore(additionCoins, c.score, sum);
        showScore(subtractionCoins, c.score, vych);
        EXPECT_EQ(sum.text("LBall"), c.text);
        EXPECT_EQ(vych.text("LBall"), c.text);
        EXPECT_EQ(sum.at("LBall").rect.left, c.additionLeft) << c.score;
        EXPECT_EQ(vych.at("LBall").rect.left, c.subtractionLeft) << c.score;
    }
}

namespace {

struct FallCase {
    const char* name;
    bool addition;
    std::uint8_t level;
    bool help;
    int lastVisibleTop; // -1: no coin at this level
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
        const CoinRules& rules = c.addition ? additionCoins : subtractionCoins;
        ControlSet controls = c.addition ? layout::sum() : layout::vych();
        ExerciseState state;
        state.level = c.level;
        state.helpUsed = c.help;
        state.coinLeft = rules.coinLeft;
        hideCoin(rules, state.level, controls);
        placeCoin(rules, state, controls);
        const std::string coin = rules.coin[c.level];

        int lastVisibleTop = -1, hiddenFrom = 0, end = 0;
        for (int tick = 0; end == 0 && tick < 200; ++tick) {
            if (tick > 0 && coinTick(rules, state, controls)) end = tick;
            if (coin.empty()) continue;
            const Control& shown = controls.at(coin);
            EXPECT_EQ(shown.rect.left, rules.coinLeft);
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
        EXPECT_EQ(state.coinTop, 5 * c.endTick);
    }
}

namespace {

std::vector<int> uncovered(const ControlSet& controls) {
    std::vector<int> gone;
    for (int n = 1; n <= 18; ++n)
        if (!controls.visible("LG" + std::to_string(n))) gone.push_back(n);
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
        RevealBoard board;
        board.rebuild(c.score, controls);
        EXPECT_EQ(uncovered(controls), c.gone) << c.score;
        for (int n = 1; n <= 18; ++n)
            EXPECT_EQ(board.covered(n), n > c.score / 10 || c.score < 10) << c.score << " entry " << n;
    }
}

TEST(RevealBoard, RevealCellOnlyAtAnExactTenAndTheDrumOnlyAt180) {
    const struct {
        std::int32_t score;
        std::vector<int> gone;
        int drums;
    } cases[] = {
        {0, {}, 0},    {15, {}, 0},  {10, {8}, 0},  {170, {16}, 0},
        {180, {2}, 1}, {190, {}, 0}, {2600, {}, 0}, {-10, {}, 0},
    };
    for (const auto& c : cases) {
        ControlSet controls = layout::vych();
        RevealBoard board;
        stolbik::testing::SoundRecorder sound;
        board.revealCell(c.score, controls, sound);
        EXPECT_EQ(uncovered(controls), c.gone) << c.score;
        EXPECT_EQ(sound.count("Sounds/Drum2.wav"), c.drums) << c.score;
        for (const auto& p : sound.played)
            EXPECT_EQ(p.second, PlayMode::Async);
    }
}
