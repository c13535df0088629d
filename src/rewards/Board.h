#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stolbik {

// The score, the falling coin and the cover squares of a column screen as the rewards see them.
// The screens bind it to their controls (screens/Boards.h).
class RewardsBoard {
  public:
    virtual ~RewardsBoard() = default;

    // The score label; digits (1, 2, 3 or more) lets a wider number grow to the left.
    virtual void showScore(std::string text, int digits) = 0;

    // The height above which the level's falling coin has gone into the chest, or nothing when the
    // level has no falling coin (the coin operations then do nothing).
    virtual std::optional<std::int32_t> coinVanishTop(std::uint8_t level) const = 0;
    virtual void showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) = 0;
    virtual void hideCoin(std::uint8_t level) = 0;

    // Takes away one of the 18 squares that cover the hidden picture.
    virtual void uncover(int square) = 0;
};

} // namespace stolbik
