#include "platform/SdlSoundPlayer.h"

#include "platform/DesktopIdentity.h"
#include "platform/SoundFolders.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace stolbik {
namespace {

namespace fs = std::filesystem;

constexpr int wantedFrequency = 44100;
constexpr std::uint8_t wantedChannels = 2;
// About 23 ms: short enough that a cut-off or the end of a sound is heard at once.
constexpr std::uint16_t wantedBufferFrames = 1024;
constexpr auto pollInterval = std::chrono::milliseconds(5);
// Once SDL's queue is empty, up to two device buffers and the sound server's own latency are
// still on their way to the speaker; a synchronous play waits for them so the tail is heard.
constexpr double serverLatency = 0.05;
// A device that stops taking sound must not hold the screen for longer than this past the sound.
constexpr double stallAllowance = 2.0;

void sleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Only names like "Sounds/boing.wav": the player never reads outside the Sounds folder.
bool isPlainSoundName(std::string_view file) {
    const fs::path path(file);
    if (file.empty() || path.has_root_path()) return false;
    int parts = 0;
    for (const fs::path& part : path) {
        if (part.empty() || part == "." || part == ".." || (parts == 0 && part != "Sounds")) return false;
        ++parts;
    }
    return parts >= 2;
}

// The mixer lists the stream as "Столбик" with the program's icon. A name or icon set from outside
// (the SDL hints' or PulseAudio's own environment variables) is left as it is.
void nameSoundStream() {
    const std::string name(appName);
    const std::string stream(soundStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, stream.c_str());
    // PulseAudio's client library (PipeWire's too) reads the icon from here when it connects.
    ::setenv("PULSE_PROP_application.icon_name", std::string(appId).c_str(), 0);
}

struct WavDeleter {
    void operator()(std::uint8_t* buffer) const { SDL_FreeWAV(buffer); }
};

} // namespace

SdlSoundPlayer::SdlSoundPlayer() {
    std::error_code ec;
    programDir = fs::read_symlink("/proc/self/exe", ec).parent_path();

    // SDL would otherwise turn SIGINT and SIGTERM into events that nobody here reads, and the
    // program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    nameSoundStream();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioInitialized = true;
    openDevice();
}

SdlSoundPlayer::~SdlSoundPlayer() {
    closeDevice();
    if (audioInitialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = wantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = wantedChannels;
    wanted.samples = wantedBufferFrames;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the hardware itself, and we convert each file to this.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) return;
    deviceFrequency = obtained.freq;
    deviceFormat = obtained.format;
    deviceChannels = obtained.channels;
    deviceBufferFrames = obtained.samples;
    // An empty queue plays silence, so the device simply runs from now on.
    SDL_PauseAudioDevice(device, 0);
}

void SdlSoundPlayer::closeDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
}

std::optional<fs::path> SdlSoundPlayer::resolve(std::string_view file) const {
    if (!isPlainSoundName(file)) return std::nullopt;
    return findSoundFile(fs::path(file), programDir);
}

double SdlSoundPlayer::queuedSeconds() const {
    if (device == 0) return 0.0;
    const double bytesPerSecond =
        static_cast<double>(deviceFrequency) * deviceChannels * (SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    return SDL_GetQueuedAudioSize(device) / bytesPerSecond;
}

void SdlSoundPlayer::play(std::string_view file, PlayMode mode) {
    const auto path = resolve(file);
    if (!path) return;
    SDL_AudioSpec spec{};
    std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
    if (!SDL_LoadWAV(path->c_str(), &spec, &buffer, &length)) return;
    const std::unique_ptr<std::uint8_t, WavDeleter> wav(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return;
    const double seconds = static_cast<double>(length) / frameBytes / spec.freq;

    // A device lost on the way (the sound server restarted, say) is opened afresh.
    if (device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
        closeDevice();
        openDevice();
    }
    const auto start = std::chrono::steady_clock::now();
    const bool queued = device != 0 && queue(spec, wav.get(), length);
    if (mode == PlayMode::Sync) {
        // Without sound the screen still keeps the pause, so the reward comes at the same moment.
        if (queued)
            waitUntilPlayed(start, seconds);
        else
            std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
    }
}

bool SdlSoundPlayer::queue(const SDL_AudioSpec& spec, const std::uint8_t* wav, std::uint32_t length) {
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, deviceFormat, deviceChannels,
                          deviceFrequency) < 0)
        return false;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(data.data(), wav, length);
    std::uint32_t ready = length;
    if (cvt.needed) {
        cvt.buf = data.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        ready = static_cast<std::uint32_t>(cvt.len_cvt);
    }
    SDL_ClearQueuedAudio(device);
    return SDL_QueueAudio(device, data.data(), ready) == 0;
}

void SdlSoundPlayer::waitUntilPlayed(std::chrono::steady_clock::time_point start, double seconds) const {
    const auto end = start + std::chrono::duration<double>(seconds);
    const auto deadline = end + std::chrono::duration<double>(stallAllowance);
    while (SDL_GetQueuedAudioSize(device) > 0) {
        if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
            std::this_thread::sleep_until(end); // lost while playing: keep the pause all the same
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            SDL_ClearQueuedAudio(device); // a device that stopped taking sound must not hold the screen
            return;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    sleepSeconds(2.0 * deviceBufferFrames / deviceFrequency + serverLatency);
}

} // namespace stolbik
