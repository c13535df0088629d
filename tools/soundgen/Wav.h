#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

constexpr int sampleRate = 44100;

// A mono signal in floating point, nominally within -1 .. 1.
using Signal = std::vector<double>;

// Writes 16-bit PCM mono at sampleRate; returns false when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Signal& signal);

} // namespace soundgen
