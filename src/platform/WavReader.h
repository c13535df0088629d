#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stolbik {

// A sound file the player may play: integer PCM, its samples checked against the file's real size.
struct PcmSound {
    int bits = 0;                      // 8 (unsigned) or 16 (signed, little-endian)
    int channels = 0;                  // 1 to 8
    int rate = 0;                      // frames per second
    std::vector<std::uint8_t> samples; // whole frames only, never empty

    double seconds() const { return static_cast<double>(samples.size()) / (bits / 8 * channels) / rate; }
};

// What a sound file may be.
inline constexpr int MinSoundRate = 8000;
inline constexpr int MaxSoundRate = 96000;
inline constexpr int MaxSoundChannels = 8;
inline constexpr double MaxSoundSeconds = 5.0;
// Enough for the longest sound the limits above allow, and the header and any extra chunks.
inline constexpr std::uintmax_t MaxSoundFileBytes =
    static_cast<std::uintmax_t>(MaxSoundSeconds * MaxSoundRate * MaxSoundChannels * 2) + (1 << 20);

// Reads a WAV file for playing, trusting no size in its header: only a regular file of at most
// MaxSoundFileBytes is read, and only integer PCM of sane rate, channels and length is accepted.
// Otherwise gives nothing and says why in why.
std::optional<PcmSound> readPcmWav(const std::filesystem::path& path, std::string& why);

// The same for the bytes of a whole file.
std::optional<PcmSound> parsePcmWav(const std::vector<std::uint8_t>& file, std::string& why);

} // namespace stolbik
