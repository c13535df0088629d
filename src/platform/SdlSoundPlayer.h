#pragma once

#include "Services.h"

namespace stolbik {

// Plays WAV files through SDL's audio subsystem.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(std::string_view file, PlayMode mode) override;
};

} // namespace stolbik
