#pragma once

#include "platform/WavPlayer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace stolbik {

struct PcmSound;

// Plays WAV files through SDL's audio subsystem, one sound at a time: a new play cuts off the old.
// Files are read from disk at each play, looked up in the working folder and then in the program's
// data folder (SoundFolders.h). The sound stream carries the program's name and icon for the mixer.
// Everything that can go wrong (no device, a missing file) is silent; a file that is not a short
// PCM WAV is skipped with one line on stderr (see WavReader.h).
class SdlSoundPlayer final : public WavPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(std::string_view file, PlayMode mode) override;

    // Whether a sound device was opened; without one, plays are silent but keep their timing.
    bool hasDevice() const { return device != 0; }
    // Seconds of sound still waiting to be played; 0 when idle or without a device.
    double queuedSeconds() const;

    // Where file would be read from, or nothing for a name that is not a plain relative name
    // under Sounds/ or a file found in neither place.
    std::optional<std::filesystem::path> resolve(std::string_view file) const;

  private:
    void openDevice();
    void closeDevice();
    bool queue(const PcmSound& sound);
    void waitUntilPlayed(std::chrono::steady_clock::time_point start, double seconds) const;

    std::filesystem::path programDir;
    std::set<std::string> skipped; // files already reported as not playable
    bool audioInitialized = false;
    std::uint32_t device = 0;
    int deviceFrequency = 0;
    std::uint16_t deviceFormat = 0;
    std::uint8_t deviceChannels = 0;
    std::uint16_t deviceBufferFrames = 0;
};

} // namespace stolbik
