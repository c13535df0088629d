#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace stolbik {

// Scales signed 16-bit samples in the machine's byte order to percent of their level: 100 leaves
// them as they are, 0 is silence. A trailing odd byte is left alone.
inline void scaleVolume(std::span<std::uint8_t> samples, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == 100) return;
    for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, samples.data() + at, 2);
        sample = static_cast<std::int16_t>(sample * percent / 100);
        std::memcpy(samples.data() + at, &sample, 2);
    }
}

} // namespace stolbik
