#pragma once

#include "platform/WavPlayer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace stolbik {

struct PcmSound;
struct SdlAudio;

// Plays WAV files through SDL's audio subsystem, one sound at a time: a new play cuts off the old.
// Files are read from disk at each play, looked up in the working folder and then in the program's
// data folder (SoundFolders.h). The sound stream carries the program's name and icon for the mixer.
// Everything that can go wrong (no device, a missing file) is silent; a file that is not a short
// PCM WAV is skipped with one line on stderr (see WavReader.h).
//
// The device runs only while it has sound to play. SDL keeps a device's thread waking about 43
// times a second even while it is paused, so the device is opened at a play, filled before it
// starts (the start of a sound is never cut), and closed again by a sleeping helper thread once
// the sound has played out. With nothing to play, no thread of the player wakes.
class SdlSoundPlayer final : public WavPlayer {
  public:
    // volumePercent, 0 to 100, scales every sound's level (100: as recorded).
    explicit SdlSoundPlayer(int volumePercent = 100);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(std::string_view file, PlayMode mode) override;

    int volume() const { return volumePercent; }
    // Whether the last play found a sound device; without one, plays are silent but keep their timing.
    bool hasDevice() const;
    // Whether a device is open right now, that is, a sound is playing or has just ended.
    bool deviceRunning() const;
    // Seconds of sound still waiting to be played; 0 when idle or without a device.
    double queuedSeconds() const;

    // Where file would be read from, or nothing for a name that is not a plain relative name
    // under Sounds/ or a file found in neither place.
    std::optional<std::filesystem::path> resolve(std::string_view file) const;

  private:
    using Clock = std::chrono::steady_clock;

    bool startAudio();
    void openDevice();
    void closeDevice();
    double queuedSecondsLocked() const;
    bool queue(const PcmSound& sound);
    void waitUntilPlayed(Clock::time_point start, double seconds);
    double tailSeconds() const;
    void closeWhenPlayedOut(Clock::time_point end);
    void idleCloser();

    std::filesystem::path programDir;
    int volumePercent = 100;
    std::optional<bool> audioStarted; // SDL is loaded and its audio started at the first play
    const SdlAudio* sdl = nullptr;
    bool lastPlayHadDevice = false;

    // The device and the helper's schedule, shared by the playing thread and the helper.
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::optional<Clock::time_point> closeAt; // when the helper looks whether the sound has played out
    Clock::time_point soundEnd;               // when the sound queued last should have ended
    bool stopping = false;
    std::thread helper;
    std::set<std::string> skipped; // files already reported as not playable
    std::uint32_t device = 0;
    int deviceFrequency = 0;
    std::uint16_t deviceFormat = 0;
    std::uint8_t deviceChannels = 0;
    std::uint16_t deviceBufferFrames = 0;
};

} // namespace stolbik
