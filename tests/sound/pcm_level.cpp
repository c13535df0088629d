// Finds the sounds in a recording and checks that one of them has the expected length:
//   pcm_level RECORDING.raw MIN_SECONDS MAX_SECONDS
// The recording is raw signed 16-bit little-endian, 2 channels, 44100 Hz (what record_output.sh
// makes). A sound is a stretch of samples above the silence level; gaps shorter than 0.1 s belong
// to the sound around them. Prints every sound found; exits 0 when one lasts MIN..MAX seconds and
// is clearly audible, 1 otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int channels = 2;
constexpr int silence = 33;   // 0.1 % of full scale: a null sink records exact zeros
constexpr int audible = 1000; // about -30 dBFS at the peak
constexpr double gapSeconds = 0.1;

struct Sound {
    std::size_t first = 0;
    std::size_t last = 0;
    int peak = 0;
    double energy = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pcm_level <recording.raw> <min seconds> <max seconds>\n");
        return 2;
    }
    const double minSeconds = std::atof(argv[2]);
    const double maxSeconds = std::atof(argv[3]);
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frames = bytes.size() / (2 * channels);
    std::printf("recording: %.3f s\n", static_cast<double>(frames) / rate);

    std::vector<Sound> sounds;
    const auto gap = static_cast<std::size_t>(gapSeconds * rate);
    for (std::size_t f = 0; f < frames; ++f) {
        int level = 0;
        double square = 0;
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = (f * channels + c) * 2;
            const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
            level = std::max(level, std::abs(static_cast<int>(s)));
            square += static_cast<double>(s) * s / channels;
        }
        if (level <= silence) continue;
        if (sounds.empty() || f - sounds.back().last > gap) sounds.push_back({f, f, 0, 0});
        Sound& s = sounds.back();
        s.last = f;
        s.peak = std::max(s.peak, level);
        s.energy += square;
    }

    bool found = false;
    for (const Sound& s : sounds) {
        const double length = static_cast<double>(s.last - s.first + 1) / rate;
        const double rms = std::sqrt(s.energy / static_cast<double>(s.last - s.first + 1));
        std::printf("sound at %.3f s: %.3f s long, peak %d (%.1f dBFS), rms %.1f dBFS\n",
                    static_cast<double>(s.first) / rate, length, s.peak, 20 * std::log10(s.peak / 32768.0),
                    20 * std::log10(std::max(rms, 1.0) / 32768.0));
        found = found || (length >= minSeconds && length <= maxSeconds && s.peak >= audible);
    }
    if (!found) std::printf("no audible sound of %.2f to %.2f s in the recording\n", minSeconds, maxSeconds);
    return found ? 0 : 1;
}
