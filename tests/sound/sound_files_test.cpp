// The four shipped sounds: playable 16-bit PCM, of the lengths the screens are built around,
// never at full scale, starting and ending in silence, and exactly what the generator makes.
#include "WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Drum1 and kuku hold the screen while they play, so they stay short; boing answers a wrong key
// and must be over before the next one.
constexpr Expected sounds[] = {
    {"boing.wav", 0.15, 0.45},
    {"Drum1.wav", 0.6, 0.9},
    {"kuku.wav", 0.4, 0.99},
    {"Drum2.wav", 2.0, 3.0},
};

constexpr int fullScale = 32767;
constexpr int loudestAllowed = 26000; // about -2 dBFS: gentle for children's ears
constexpr int quietestAllowed = 3000; // still clearly heard
constexpr int nearZero = 64;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedSound : public testing::TestWithParam<Expected> {};

TEST_P(ShippedSound, IsQuiet16BitPcmOfItsLengthStartingAndEndingInSilence) {
    const Expected e = GetParam();
    const auto wav = soundtest::readWav(fs::path(STOLBIK_SOUNDS_DIR) / e.name);
    ASSERT_TRUE(wav) << e.name;
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_TRUE(wav->channels == 1 || wav->channels == 2);
    EXPECT_TRUE(wav->rate == 44100 || wav->rate == 22050);
    ASSERT_FALSE(wav->samples.empty());
    EXPECT_GE(wav->seconds(), e.minSeconds);
    EXPECT_LE(wav->seconds(), e.maxSeconds);

    int peak = 0;
    for (std::int16_t s : wav->samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, fullScale);
    EXPECT_LE(peak, loudestAllowed);
    EXPECT_GE(peak, quietestAllowed);

    for (int c = 0; c < wav->channels; ++c) {
        EXPECT_LE(std::abs(wav->samples[c]), nearZero) << "click at the start";
        EXPECT_LE(std::abs(wav->samples[wav->samples.size() - wav->channels + c]), nearZero)
            << "click at the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, ShippedSound, testing::ValuesIn(sounds),
                         [](const auto& info) { return fs::path(info.param.name).stem().string(); });

TEST(SoundGenerator, MakesExactlyTheShippedFiles) {
    const fs::path out = fs::temp_directory_path() / ("stolbik_soundgen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string("\"") + STOLBIK_SOUNDGEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Expected& e : sounds) {
        const std::string made = bytesOf(out / e.name);
        EXPECT_FALSE(made.empty()) << e.name;
        EXPECT_TRUE(made == bytesOf(fs::path(STOLBIK_SOUNDS_DIR) / e.name))
            << e.name << " differs from the generator's output: regenerate assets/Sounds";
    }
    fs::remove_all(out);
}

} // namespace
