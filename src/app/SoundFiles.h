#pragma once

#include "platform/WavPlayer.h"
#include "screens/Services.h"

namespace stolbik {

// The program's sound player: the one place that knows which file each sound of the screens is,
// and whether it holds the screen until it has ended.
class SoundFiles final : public SoundPlayer {
  public:
    explicit SoundFiles(WavPlayer& out) : out_(out) {}
    void play(Sound sound) override;

    struct Entry {
        Sound sound;
        const char* file; // relative to the working folder
        PlayMode mode;
    };
    static const Entry& entry(Sound sound);

  private:
    WavPlayer& out_;
};

} // namespace stolbik
