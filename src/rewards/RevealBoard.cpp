#include "rewards/RevealBoard.h"

#include <algorithm>

namespace stolbik {

void RevealBoard::rebuild(std::int32_t score, RewardsBoard& board) {
    // The flags are covered again but the squares are not put back: a score only grows.
    covered_.fill(1);
    const std::int32_t tens = score / 10;
    if (tens <= 0) return;
    for (int n = 1; n <= std::min<std::int32_t>(tens, 18); ++n) {
        covered_[n - 1] = 0;
        board.uncover(revealOrder[n - 1]);
    }
}

bool RevealBoard::revealCell(std::int32_t score, RewardsBoard& board) {
    if (score == 0 || score % 10 != 0) return false;
    const std::int32_t n = score / 10;
    if (n < 1 || n > 18) return false;
    covered_[n - 1] = 0;
    board.uncover(revealOrder[n - 1]);
    return n == 18;
}

} // namespace stolbik
