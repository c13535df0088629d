#pragma once

#include "screens/Screen.h"

#include <cstdint>

namespace stolbik {

// The multiplication screen: pictures, the player choice and the exit; nothing changes the score.
class TFUmn : public Screen {
  public:
    TFUmn(ControlSet controls, const Services& services);

    ScreenId id() const override;
    std::string_view title() const override { return "Умножение"; }
    void click(std::string_view control) override;
    std::optional<PendingScore> pendingScore() const override;

    std::uint8_t profile() const { return profile_; }
    std::int32_t score() const { return score_; }

  private:
    void chooseProfile(std::uint8_t profile); // ImAClick, ImEClick
    void Button1Click();

    Services services_;
    std::uint8_t profile_ = 0;
    std::int32_t score_ = 0; // signed 32 bits like the other screens': 8 bits would turn 300 into 44
};

} // namespace stolbik
