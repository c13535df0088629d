/*
 * Turns the score and the coin's position in ExerciseState into calls on a RewardsBoard, whose
 * coinVanishTop decides whether a level has a coin to draw.
 */
#include "rewards/Coin.h"

#include <string>

namespace stolbik {

void showScore(std::int32_t score, RewardsBoard& board) {
    // A score of 9 or less, negative ones included, leaves the label where it is.
    const int digits = score > 99 ? 3 : score > 9 ? 2 : 1;
    board.showScore(" " + std::to_string(score) + " ", digits);
}

void placeCoin(const ExerciseState& state, RewardsBoard& board) {
    if (!board.coinVanishTop(state.level)) return;
    board.showCoin(state.level, state.coinLeft, state.coinTop);
}

void hideCoin(std::uint8_t level, RewardsBoard& board) {
    if (board.coinVanishTop(level)) board.hideCoin(level);
}

bool coinTick(const CoinFall& fall, ExerciseState& state, RewardsBoard& board) {
    // The limit is tested before the step: with a lastMovingTop of 420, a top of 420 still moves
    // to 425, and that tick ends the fall.
    if (state.coinTop <= fall.lastMovingTop) {
        state.coinTop += coinPace.pixelsPerTick;
        placeCoin(state, board);
    }
    // A level without a coin runs through the same fall, so the fallback only feeds a hide that
    // does nothing.
    const std::int32_t vanish = state.helpUsed != 0
                                    ? fall.helpVanishTop
                                    : board.coinVanishTop(state.level).value_or(fall.lastMovingTop);
    if (state.coinTop > vanish) hideCoin(state.level, board);
    return state.coinTop > fall.lastMovingTop;
}

} // namespace stolbik
