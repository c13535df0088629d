// The SDL sound player under SDL's dummy driver, which consumes sound in real time without a
// device: a new play cuts off the old, a synchronous play lasts as long as its sound, and nothing
// that can go wrong (no file, a broken file, a bad name, no device) does more than lose the sound.
#include "WavFile.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SoundFolders.h"
#include "platform/Volume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using stolbik::PlayMode;
using stolbik::SdlSoundPlayer;

constexpr double drum1Seconds = 0.78;
constexpr double drum2Seconds = 2.7;
constexpr double kukuSeconds = 0.74;
constexpr double boingSeconds = 0.38;
// How late a synchronous play may return on a busy machine: the device's buffers and a sleeping
// thread woken late. Still shorter than the other sound a wrong wait would include.
constexpr double lateness = 2.0;

double secondsToRun(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Waits for what the player's threads do on their own, with a bound no busy machine reaches.
bool eventually(const auto& condition, double seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pause(0.01);
    }
    return true;
}

fs::path programDir() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Each test runs in a fresh, empty working folder, so the shipped sounds are found beside the
// program unless a test puts a Sounds folder of its own here.
class SoundPlayerTest : public testing::Test {
  protected:
    void SetUp() override {
        previous = fs::current_path();
        folder = fs::temp_directory_path() / ("stolbik_sound_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    void writeFile(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path previous;
    fs::path folder;
};

TEST_F(SoundPlayerTest, AcceptsOnlyPlainNamesUnderSounds) {
    const SdlSoundPlayer player;
    const std::string shipped = (programDir() / "Sounds/boing.wav").string();
    for (const std::string name :
         {"", "boing.wav", "Sounds", "Sounds/", "Sounds/./boing.wav", "Sounds/../Sounds/boing.wav",
          "../Sounds/boing.wav", "./Sounds/boing.wav", "Pictures/boing.wav", "Sounds/none.wav"})
        EXPECT_FALSE(player.resolve(name)) << '"' << name << '"';
    ASSERT_TRUE(fs::exists(shipped));
    EXPECT_FALSE(player.resolve(shipped)) << "absolute paths are refused";
}

TEST_F(SoundPlayerTest, LooksInTheWorkingFolderFirstThenBesideTheProgram) {
    SdlSoundPlayer player;
    EXPECT_EQ(player.resolve("Sounds/boing.wav"), programDir() / "Sounds/boing.wav");

    // A folder that is not a file does not hide the program's copy.
    fs::create_directories("Sounds/Drum1.wav");
    EXPECT_EQ(player.resolve("Sounds/Drum1.wav"), programDir() / "Sounds/Drum1.wav");

    // Here a 1.2 s tone at another rate and channel count stands in for the 0.38 s boing: its
    // length shows which file was played and that it was converted to the device's format.
    soundtest::writeTone("Sounds/boing.wav", 1.2, 22050, 2);
    EXPECT_EQ(player.resolve("Sounds/boing.wav"), fs::path("Sounds/boing.wav"));
    const double took = secondsToRun([&] { player.play("Sounds/boing.wav", PlayMode::Sync); });
    EXPECT_GE(took, 1.2);
    EXPECT_LT(took, 1.2 + lateness);
}

// An installed program finds the sounds in the data folder of its own installation, wherever that
// installation was put (here a staging folder); a Sounds folder in the working folder still wins.
TEST_F(SoundPlayerTest, AnInstalledProgramFindsTheSoundsOfItsOwnInstallation) {
    const fs::path prefix = folder / "staging/usr";
    const fs::path installedProgram = prefix / STOLBIK_TEST_PROGRAM_DIR;
    const fs::path installedSound = prefix / STOLBIK_TEST_DATA_DIR / "Sounds/boing.wav";
    fs::create_directories(installedProgram);
    writeFile(installedSound, "RIFF");
    fs::current_path(folder / "staging"); // a working folder without Sounds/

    using stolbik::findSoundFile;
    EXPECT_EQ(findSoundFile("Sounds/boing.wav", installedProgram), installedSound);
    EXPECT_EQ(findSoundFile("Sounds/kuku.wav", installedProgram), std::nullopt);
    EXPECT_EQ(findSoundFile("Sounds/boing.wav", fs::path()), std::nullopt);

    writeFile("Sounds/boing.wav", "RIFF");
    EXPECT_EQ(findSoundFile("Sounds/boing.wav", installedProgram), fs::path("Sounds/boing.wav"));
}

// "At once" is an order, not a time: the call returns while its sound still plays, and what is
// queued then shows it. A new play replaces the queue instead of adding to it, and what it cut off
// never comes back.
TEST_F(SoundPlayerTest, AsyncPlayReturnsAtOnceAndCutsOffWhatIsPlaying) {
    constexpr double slack = 0.01; // the rounding of a sound converted to the device's rate
    // Here a 2 s tone stands in for the boing: long enough to look at on a busy machine.
    constexpr double toneSeconds = 2.0;
    fs::create_directories("Sounds");
    soundtest::writeTone("Sounds/boing.wav", toneSeconds, 22050, 1);
    SdlSoundPlayer player;
    player.play("Sounds/Drum2.wav", PlayMode::Async);
    ASSERT_TRUE(player.hasDevice());
    const double roll = player.queuedSeconds();
    EXPECT_GT(roll, 0.0) << "the call returned before the sound ended";
    EXPECT_LE(roll, drum2Seconds + slack);
    EXPECT_TRUE(eventually([&] { return player.queuedSeconds() < roll - 0.2; }))
        << "the sound goes on in the background";

    player.play("Sounds/boing.wav", PlayMode::Async);
    const double first = player.queuedSeconds();
    EXPECT_GT(first, 0.0) << "the call returned before the sound ended";
    EXPECT_LE(first, toneSeconds + slack) << "the rest of the roll is cut off, not kept before the tone";

    ASSERT_TRUE(eventually([&] { return player.queuedSeconds() < toneSeconds / 2; }));
    const double halfPlayed = player.queuedSeconds();
    player.play("Sounds/boing.wav", PlayMode::Async);
    const double second = player.queuedSeconds();
    EXPECT_GT(second, halfPlayed) << "the second tone starts from its beginning";
    EXPECT_LE(second, toneSeconds + slack) << "and cuts the first short";

    // From here the queue only shrinks until it is empty.
    double last = second;
    bool grew = false;
    EXPECT_TRUE(eventually([&] {
        const double now = player.queuedSeconds();
        grew = grew || now > last + slack;
        last = now;
        return now == 0.0;
    })) << "the tone did not play out";
    EXPECT_FALSE(grew) << "the roll that was cut off came back";
}

TEST_F(SoundPlayerTest, SyncPlayReturnsWhenTheSoundHasEnded) {
    SdlSoundPlayer player;
    player.play("Sounds/Drum2.wav", PlayMode::Async);
    ASSERT_TRUE(player.hasDevice());
    for (const auto& [name, length] :
         {std::pair{"Sounds/Drum1.wav", drum1Seconds}, {"Sounds/kuku.wav", kukuSeconds}}) {
        const double took = secondsToRun([&] { player.play(name, PlayMode::Sync); });
        EXPECT_GE(took, length) << name;
        EXPECT_LT(took, length + lateness) << name;
        EXPECT_EQ(player.queuedSeconds(), 0.0) << name;
    }
}

TEST_F(SoundPlayerTest, MissingBrokenOrRefusedFilesChangeNothing) {
    writeFile("Sounds/broken.wav", "RIFF\x10\0\0\0WAVEnot a sound at all");
    writeFile("Sounds/empty.wav", "");
    SdlSoundPlayer player;
    for (const char* name :
         {"Sounds/none.wav", "Sounds/broken.wav", "Sounds/empty.wav", "../Sounds/Drum1.wav"}) {
        for (const PlayMode mode : {PlayMode::Async, PlayMode::Sync}) {
            player.play("Sounds/Drum2.wav", PlayMode::Async);
            ASSERT_TRUE(player.hasDevice());
            const double before = player.queuedSeconds();
            player.play(name, mode);
            const double after = player.queuedSeconds();
            EXPECT_GT(after, 0.0) << name << ": the call returned at once and the roll plays on";
            EXPECT_LE(after, before) << name << ": nothing was queued";
        }
    }
}

// Context switches of the process's threads other than the calling one: the sound device's thread
// and the player's helper. Each time a sleeping thread wakes it counts one.
long otherThreadsSwitches() {
    const std::string self = std::to_string(::gettid());
    long total = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                total += std::stol(line.substr(line.find(':') + 1));
    }
    return total;
}

long wakeupsOver(double seconds) {
    const long before = otherThreadsSwitches();
    pause(seconds);
    return otherThreadsSwitches() - before;
}

// A running device wakes its thread for every buffer (about 43 times a second), paused or not: the
// device must be closed whenever the sound has played out, and a new sound must still be heard whole.
TEST_F(SoundPlayerTest, NothingWakesWhileThereIsNothingToPlay) {
    constexpr long quiet = 3;
    SdlSoundPlayer player;
    EXPECT_FALSE(player.deviceRunning()) << "no device before the first sound";
    EXPECT_LE(wakeupsOver(0.5), quiet);

    player.play("Sounds/boing.wav", PlayMode::Async);
    ASSERT_TRUE(player.hasDevice());
    EXPECT_TRUE(player.deviceRunning());
    EXPECT_GT(wakeupsOver(0.2), quiet) << "the sound plays on the device's thread";
    EXPECT_TRUE(eventually([&] { return !player.deviceRunning(); }))
        << "the device is closed once the sound has played out";
    EXPECT_LE(wakeupsOver(1.0), quiet);

    // The next sound opens the device again and is queued whole before the device starts (far more
    // than a buffer of it, whatever a busy machine has played of it since).
    player.play("Sounds/Drum1.wav", PlayMode::Async);
    EXPECT_TRUE(player.deviceRunning());
    EXPECT_GT(player.queuedSeconds(), drum1Seconds / 2);

    // A synchronous play cut into the asynchronous one: the device stays for it, then closes.
    pause(0.2);
    const double took = secondsToRun([&] { player.play("Sounds/kuku.wav", PlayMode::Sync); });
    EXPECT_GE(took, kukuSeconds);
    EXPECT_TRUE(eventually([&] { return !player.deviceRunning(); }));
    EXPECT_LE(wakeupsOver(1.0), quiet);
}

// A WAV header with the given fields and data of the given size, of which only `present` bytes follow.
std::string wavHeader(int format, int channels, int rate, int bits, std::uint32_t dataBytes) {
    std::string h;
    auto put = [&h](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            h.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    h += "RIFF";
    put(36 + dataBytes, 4);
    h += "WAVEfmt ";
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    h += "data";
    put(dataBytes, 4);
    return h;
}

struct HostileWav {
    const char* what;
    std::string content;
    std::uintmax_t sparseSize = 0; // grown to this size with zeros that take no disk
};

TEST_F(SoundPlayerTest, HostileWavFilesAreSkippedAtOnceWithOneLineEach) {
    const HostileWav cases[] = {
        // 700 KB at 1 Hz: the header's claims once made the player ask for about 123 GB.
        {"1 Hz", wavHeader(1, 1, 1, 16, 700000) + std::string(700000, '\0')},
        // 144 bytes that claim 100 s of sound held the screen for 100 s.
        {"100 s in 144 bytes", wavHeader(1, 1, 1, 8, 100) + std::string(100, '\x80')},
        {"200 MB", wavHeader(1, 2, 44100, 16, 200u << 20), 200u << 20},
        {"six seconds", wavHeader(1, 1, 8000, 8, 48000) + std::string(48000, '\x80')},
        {"empty data chunk", wavHeader(1, 1, 22050, 16, 0)},
        {"float samples", wavHeader(3, 1, 22050, 32, 400) + std::string(400, '\0')},
        {"24-bit samples", wavHeader(1, 1, 22050, 24, 300) + std::string(300, '\0')},
        {"no channels", wavHeader(1, 0, 22050, 16, 400) + std::string(400, '\0')},
        {"100 channels", wavHeader(1, 100, 22050, 16, 400) + std::string(400, '\0')},
        {"200 kHz", wavHeader(1, 1, 200000, 16, 400) + std::string(400, '\0')},
        {"no format chunk", std::string("RIFF\x04\0\0\0WAVEdata\x04\0\0\0\0\0\0\0", 24)},
    };
    for (const HostileWav& c : cases) {
        SCOPED_TRACE(c.what);
        SdlSoundPlayer player;
        writeFile("Sounds/Drum1.wav", c.content);
        if (c.sparseSize) fs::resize_file("Sounds/Drum1.wav", c.sparseSize);
        // "At once": the roll playing before is still playing after both plays, and nothing joined it.
        player.play("Sounds/Drum2.wav", PlayMode::Async);
        ASSERT_TRUE(player.hasDevice());
        const double before = player.queuedSeconds();
        testing::internal::CaptureStderr();
        for (int i = 0; i < 2; ++i)
            player.play("Sounds/Drum1.wav", PlayMode::Sync);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("Sounds/Drum1.wav: skipped"), std::string::npos) << said;
        const double after = player.queuedSeconds();
        EXPECT_GT(after, 0.0) << "a skipped file held the call or cut off the roll";
        EXPECT_LE(after, before) << "a skipped file was queued";
    }
}

TEST_F(SoundPlayerTest, NonRegularSoundFilesNeitherBlockNorHideTheProgramsOwn) {
    fs::create_directories("Sounds");
    ASSERT_EQ(::mkfifo("Sounds/boing.wav", 0666), 0);
    fs::create_symlink("/dev/zero", "Sounds/kuku.wav");
    SdlSoundPlayer player;
    for (const auto& [name, length] :
         {std::pair{"Sounds/boing.wav", boingSeconds}, {"Sounds/kuku.wav", kukuSeconds}}) {
        EXPECT_EQ(player.resolve(name), programDir() / name);
        EXPECT_LT(secondsToRun([&] { player.play(name, PlayMode::Sync); }), length + lateness) << name;
    }
}

TEST_F(SoundPlayerTest, ASoundCutShortByItsFileLastsOnlyAsLongAsWhatIsThere) {
    // The header claims 4 s; the file holds 0.5 s.
    writeFile("Sounds/kuku.wav", wavHeader(1, 1, 8000, 8, 32000) + std::string(4000, '\x80'));
    SdlSoundPlayer player;
    const double took = secondsToRun([&] { player.play("Sounds/kuku.wav", PlayMode::Sync); });
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 0.5 + lateness);
}

// Sets an environment variable for the lifetime of the guard.
class EnvGuard {
  public:
    EnvGuard(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value, 1);
    }
    ~EnvGuard() {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

TEST_F(SoundPlayerTest, WithoutAnAudioDeviceOnlyTheSoundIsLost) {
    const EnvGuard noDriver("SDL_AUDIODRIVER", "no_such_driver");
    SdlSoundPlayer player;
    // An asynchronous play keeps no pause: it returns before its sound would have ended.
    EXPECT_LT(secondsToRun([&] { player.play("Sounds/Drum2.wav", PlayMode::Async); }), drum2Seconds);
    EXPECT_FALSE(player.hasDevice());
    EXPECT_EQ(player.queuedSeconds(), 0.0);
    // The screen keeps the pause of a synchronous sound, so the reward comes at the same moment.
    const double took = secondsToRun([&] { player.play("Sounds/Drum1.wav", PlayMode::Sync); });
    EXPECT_GE(took, drum1Seconds);
    EXPECT_LT(took, drum1Seconds + lateness);
    // No file, no pause: shorter than any sound.
    EXPECT_LT(secondsToRun([&] { player.play("Sounds/none.wav", PlayMode::Sync); }), boingSeconds);
}

bool sdlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2") != std::string::npos) return true;
    return false;
}

// In a process of its own, as at the program's start: SDL's library and everything it brings are
// loaded only by the first play, and that play is still heard in full before it returns.
TEST(SoundPlayerDeathTest, SdlIsLoadedByTheFirstPlayWhichIsHeardInFull) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SdlSoundPlayer player;
            const bool before = sdlLoaded();
            const double took = secondsToRun([&] { player.play("Sounds/Drum1.wav", PlayMode::Sync); });
            const bool after = sdlLoaded();
            std::fprintf(stderr, "loaded before the play: %d, after: %d; the play took %.2f s\n", before,
                         after, took);
            std::exit(!before && after && player.hasDevice() && took >= drum1Seconds &&
                              player.queuedSeconds() == 0.0
                          ? 0
                          : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(SoundPlayerDeathTest, TheProgramCanStillBeStoppedBySignals) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SdlSoundPlayer player;
            player.play("Sounds/Drum1.wav", PlayMode::Async);
            std::raise(SIGTERM);
            pause(0.5);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

} // namespace

// The volume scales each 16-bit sample toward silence, negative ones too, and never past full scale.
TEST(Volume, ScalesEverySampleByThePercentage) {
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768, 3};
    for (const auto& [percent, expected] : std::initializer_list<std::pair<int, std::vector<std::int16_t>>>{
             {100, {0, 1000, -1000, 32767, -32768, 3}},
             {50, {0, 500, -500, 16383, -16384, 1}},
             {25, {0, 250, -250, 8191, -8192, 0}},
             {0, {0, 0, 0, 0, 0, 0}},
             {150, {0, 1000, -1000, 32767, -32768, 3}}, // beyond 100 is 100
             {-5, {0, 0, 0, 0, 0, 0}},
         }) {
        std::vector<std::uint8_t> bytes(samples.size() * 2 + 1, 0x7f); // and one odd byte at the end
        std::memcpy(bytes.data(), samples.data(), samples.size() * 2);
        stolbik::scaleVolume(bytes, percent);
        std::vector<std::int16_t> scaled(samples.size());
        std::memcpy(scaled.data(), bytes.data(), samples.size() * 2);
        EXPECT_EQ(scaled, expected) << percent << " %";
        EXPECT_EQ(bytes.back(), 0x7f) << "the odd byte is left alone";
    }
}
