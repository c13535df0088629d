#include "RevealBoard.h"

#include <algorithm>
#include <string>

namespace stolbik {

namespace {

std::string square(int n) {
    return "LG" + std::to_string(RevealBoard::revealOrder[n - 1]);
}

} // namespace

void RevealBoard::rebuild(std::int32_t score, ControlSet& controls) {
    covered_.fill(1);
    const std::int32_t tens = score / 10;
    if (tens <= 0) return;
    for (int n = 1; n <= std::min<std::int32_t>(tens, 18); ++n) {
        covered_[n - 1] = 0;
        controls.hide(square(n));
    }
}

void RevealBoard::revealCell(std::int32_t score, ControlSet& controls, SoundPlayer& sound) {
    if (score == 0 || score % 10 != 0) return;
    const std::int32_t n = score / 10;
    if (n < 1 || n > 18) return;
    covered_[n - 1] = 0;
    controls.hide(square(n));
    if (n == 18) sound.play(completeSound, PlayMode::Async);
}

} // namespace stolbik
