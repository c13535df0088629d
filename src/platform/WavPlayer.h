#pragma once

#include <cstdint>
#include <string_view>

namespace stolbik {

enum class PlayMode : std::uint8_t { Async, Sync };

// Plays a WAV file by relative name, e.g. "Sounds/boing.wav". Async returns at once and cuts off what
// is playing; Sync returns when the sound has ended. A missing file or device is silent.
class WavPlayer {
  public:
    virtual ~WavPlayer() = default;
    virtual void play(std::string_view file, PlayMode mode) = 0;
};

} // namespace stolbik
