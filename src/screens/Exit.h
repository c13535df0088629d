#pragma once

#include "screens/Screen.h"

#include <array>
#include <cstdint>
#include <span>

namespace stolbik {

inline constexpr const char* exitQuestion = "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?";

// SaveScore: writes the score to the chosen player's file (A, E); with no player nothing is written.
// A failure is shown to the user and returned as false, so that the exit closes nothing.
bool saveScore(const Services& services, std::uint8_t profile, std::int32_t score,
               const std::array<const char*, 2>& scoreFiles);

void closeScreens(const Services& services, std::span<const ScreenId> order);

} // namespace stolbik
