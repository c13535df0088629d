/*
 * Writes a mono Signal as a 44-byte WAV header followed by one 16-bit integer per sample, with the
 * sizes computed up front because the header precedes the data.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

void putTag(std::ofstream& out, std::string_view tag) {
    out.write(tag.data(), 4);
}

// WAV is little-endian whatever the host is.
template <typename T> void put(std::ofstream& out, T value) {
    // Lowest byte first: 44100 (0xAC44) as 32 bits goes out as 44 AC 00 00.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.put(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
}

} // namespace

bool writeWav(const std::filesystem::path& path, const Signal& signal) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * blockAlign);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    putTag(out, "RIFF");
    // Counts the bytes after this field: 36 of header plus the data.
    put(out, std::uint32_t{36 + dataBytes});
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, std::uint32_t{16});
    put(out, std::uint16_t{1}); // PCM
    put(out, channels);
    put(out, std::uint32_t{sampleRate});
    put(out, std::uint32_t{sampleRate * blockAlign});
    put(out, blockAlign);
    put(out, bits);
    putTag(out, "data");
    put(out, dataBytes);
    for (double s : signal) {
        // Clamping first keeps 1.5 at 32767 instead of wrapping.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        put(out, static_cast<std::uint16_t>(v));
    }
    // Flushing here lets a late write error, such as a full disk, reach the result.
    return static_cast<bool>(out.flush());
}

} // namespace soundgen
