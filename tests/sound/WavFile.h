/*
 * Loads a whole WAV file and walks its chunks into a Wav, or computes a sine tone and writes it
 * behind a 44-byte header. Both directions handle numbers byte by byte, lowest first, so the
 * host's byte order does not matter. A readable format that is not 16-bit still yields a Wav, but
 * one without samples.
 */
#pragma once

// A small WAV reader and writer for the sound tests: enough of RIFF to check what we ship and to
// make files of our own.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

struct Wav {
    int format = 0; // 1 = integer PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // interleaved, 16-bit files only

    // Needs non-zero channels and rate, which readWav ensures for every Wav it returns.
    double seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

inline std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Goes from the highest byte down: 44 AC gives 0xAC44, or 44100. Without the unsigned cast,
    // bytes from 0x80 up could sign-extend over the rest.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

inline std::optional<Wav> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wav w;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk claiming more than the file holds fails the whole read, which keeps the reads
        // below inside b.
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(le(b, body, 2));
            w.channels = static_cast<int>(le(b, body + 2, 2));
            w.rate = static_cast<int>(le(b, body + 4, 4));
            w.bits = static_cast<int>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.bits == 16) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
        }
        // Chunks start at even offsets and size leaves out the pad byte: a 5-byte body advances by
        // 6.
        at = body + size + (size & 1);
    }
    if (!haveFormat || w.channels <= 0 || w.rate <= 0) return std::nullopt;
    return w;
}

// A quiet 440 Hz tone of the given length, written as 16-bit PCM.
inline void writeTone(const std::filesystem::path& path, double seconds, int rate, int channels) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size omits its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        for (int c = 0; c < channels; ++c)
            put(static_cast<std::uint16_t>(v), 2);
    }
}

} // namespace soundtest
