/*
 * Drives the falling coin and the score label by writing straight to named controls, with each
 * screen's numbers held in a CoinRules table. A tick steps coinTop, redraws through placeCoin and
 * then compares the new top with the threshold for hiding.
 */
#include "Rewards.h"

#include <string>

namespace stolbik {

const CoinRules additionCoins{
    1130, 450, 50, {420, 420, 420, 420, 420, 420}, {"", "ImR1", "ImR2", "", "", "ImR5"}, 1149, 1110};
// The two-coin pictures of Levels 3 and 4 are taller, so they vanish higher.
const CoinRules subtractionCoins{
    324, 420, 50, {390, 390, 390, 360, 360, 390}, {"", "ImR1", "ImR2", "ImR3", "ImR4", "ImR5"}, 340, 311};

namespace {

// A level beyond the table gets the empty name too, so callers have one case to test.
const char* coinOf(const CoinRules& rules, std::uint8_t level) {
    return level < rules.coin.size() ? rules.coin[level] : "";
}

} // namespace

void showScore(const CoinRules& rules, std::int32_t score, ControlSet& controls) {
    // From 100 on both moves run and the second wins; nothing here moves the label back for a
    // smaller score.
    if (score > 9) controls.setLeft("LBall", rules.ballLeftAbove9);
    if (score > 99) controls.setLeft("LBall", rules.ballLeftAbove99);
    controls.setText("LBall", " " + std::to_string(score) + " ");
}

void placeCoin(const CoinRules& rules, const ExerciseState& state, ControlSet& controls) {
    const char* coin = coinOf(rules, state.level);
    if (*coin == '\0') return;
    controls.show(coin);
    controls.setTop(coin, state.coinTop);
    controls.setLeft(coin, state.coinLeft);
}

void hideCoin(const CoinRules& rules, std::uint8_t level, ControlSet& controls) {
    const char* coin = coinOf(rules, level);
    if (*coin != '\0') controls.hide(coin);
}

bool coinTick(const CoinRules& rules, ExerciseState& state, ControlSet& controls) {
    if (state.coinTop <= rules.lastMovingTop) {
        state.coinTop += coinStep;
        placeCoin(rules, state, controls);
    }
    const std::int32_t threshold =
        state.helpUsed != 0
            ? rules.helpHideTop
            : (state.level < rules.hideTop.size() ? rules.hideTop[state.level] : rules.hideTop[0]);
    // This has to follow placeCoin, which shows the coin again at every moving tick. On addition's
    // Level 1 without help, a top of 425 is over 420 and hidden, while the fall goes on until the
    // top is over 450.
    if (state.coinTop > threshold) hideCoin(rules, state.level, controls);
    return state.coinTop > rules.lastMovingTop;
}

} // namespace stolbik
