#pragma once

#include "screens/Screen.h"

#include <array>
#include <cstdint>
#include <optional>

namespace stolbik {

inline constexpr const char* exitQuestion = "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?";

// The exit question and SaveScore after it, whatever the answer; true when the screens are to close.
// After No a failed save is shown and the screen stays. After Yes a failed save asks whether to try
// again or to leave without saving, so the child is never held on the screen by a disk.
bool askExitAndSave(const Services& services, const Screen& screen);

// After Yes: closes the screens that the exit of `self` closes, in the screen list's order for it.
void closeScreens(const Services& services, ScreenId self);

// The score file of a profile (1 = A, 2 = E) with the score; nothing when no player is chosen.
std::optional<Screen::PendingScore> pendingScore(std::uint8_t profile, std::int32_t score,
                                                 const std::array<const char*, 2>& scoreFiles);

} // namespace stolbik
