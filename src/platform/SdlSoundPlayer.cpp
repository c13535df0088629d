#include "platform/SdlSoundPlayer.h"

#include "base/Language.h"

#include "platform/DesktopIdentity.h"
#include "platform/SdlAudio.h"
#include "platform/SoundFolders.h"

#include "platform/Volume.h"
#include "platform/WavReader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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
// A device that stops taking sound is closed no later than this past the sound's end.
constexpr double stallAllowance = 2.0;

std::chrono::steady_clock::time_point secondsAfter(std::chrono::steady_clock::time_point t, double seconds) {
    return t + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(seconds));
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
void nameSoundStream(const SdlAudio& sdl) {
    const std::string name(appName);
    const std::string stream(soundStreamName);
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
    sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, stream.c_str());
    // PulseAudio's client library (PipeWire's too) reads the icon from here when it connects.
    ::setenv("PULSE_PROP_application.icon_name", std::string(appId).c_str(), 0);
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer(int volumePercent) : volumePercent(std::clamp(volumePercent, 0, 100)) {
    std::error_code ec;
    programDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
}

SdlSoundPlayer::~SdlSoundPlayer() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (helper.joinable()) helper.join();
    closeDevice();
    if (audioStarted.value_or(false)) sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

// Loading SDL and connecting to the sound system cost the start-up time they would add before the
// first screen, so both happen at the first play.
bool SdlSoundPlayer::startAudio() {
    if (!audioStarted) {
        sdl = sdlAudio();
        if (sdl == nullptr) {
            audioStarted = false;
            return false;
        }
        nameSoundStream(*sdl);
        // SDL would otherwise turn SIGINT and SIGTERM into events that nobody here reads, and the
        // program could no longer be stopped from outside.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        audioStarted = sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (*audioStarted) helper = std::thread([this] { idleCloser(); });
    }
    return *audioStarted;
}

void SdlSoundPlayer::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = wantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = wantedChannels;
    wanted.samples = wantedBufferFrames;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the hardware itself, and we convert each file to this.
    // The device opens paused; it is started once the sound is queued.
    device = sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) return;
    deviceFrequency = obtained.freq;
    deviceFormat = obtained.format;
    deviceChannels = obtained.channels;
    deviceBufferFrames = obtained.samples;
}

void SdlSoundPlayer::closeDevice() {
    if (device != 0) sdl->CloseAudioDevice(device);
    device = 0;
}

bool SdlSoundPlayer::hasDevice() const {
    const std::lock_guard lock(mutex);
    return lastPlayHadDevice;
}

bool SdlSoundPlayer::deviceRunning() const {
    const std::lock_guard lock(mutex);
    return device != 0;
}

std::optional<fs::path> SdlSoundPlayer::resolve(std::string_view file) const {
    if (!isPlainSoundName(file)) return std::nullopt;
    return findSoundFile(fs::path(file), programDir);
}

double SdlSoundPlayer::queuedSeconds() const {
    const std::lock_guard lock(mutex);
    return queuedSecondsLocked();
}

double SdlSoundPlayer::queuedSecondsLocked() const {
    if (device == 0) return 0.0;
    const double bytesPerSecond =
        static_cast<double>(deviceFrequency) * deviceChannels * (SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    return sdl->GetQueuedAudioSize(device) / bytesPerSecond;
}

void SdlSoundPlayer::play(std::string_view file, PlayMode mode) {
    const auto path = resolve(file);
    if (!path) return;
    std::string why;
    const auto sound = readPcmWav(*path, why);
    if (!sound) {
        // Once per file and reason: a bad file played at every key press would fill the log.
        if (skipped.insert(path->string() + why).second)
            std::fprintf(stderr, "%s\n",
                         translated("Messages", QT_TRANSLATE_NOOP("Messages", "звук %1: пропущен, %2"))
                             .arg(QString::fromStdString(path->string()), QString::fromStdString(why))
                             .toUtf8()
                             .constData());
        return;
    }
    const double seconds = sound->seconds();

    bool queued = false;
    auto start = Clock::now();
    if (startAudio()) {
        const std::lock_guard lock(mutex);
        // A device lost on the way (the sound server restarted, say) is opened afresh.
        if (device != 0 && sdl->GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) closeDevice();
        if (device == 0) openDevice();
        lastPlayHadDevice = device != 0;
        queued = device != 0 && queue(*sound);
        if (queued) {
            // The sound's time runs from here: the first play's loading and connecting come before it.
            start = Clock::now();
            sdl->PauseAudioDevice(device, 0);
            soundEnd = secondsAfter(start, seconds);
            closeAt.reset(); // rescheduled below, once a synchronous play has waited for its tail
        }
    }
    if (mode == PlayMode::Sync) {
        // Without sound the screen still keeps the pause, so the reward comes at the same moment.
        if (queued)
            waitUntilPlayed(start, seconds);
        else
            std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
    }
    if (queued) closeWhenPlayedOut(soundEnd);
}

bool SdlSoundPlayer::queue(const PcmSound& sound) {
    const SDL_AudioFormat format = sound.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt{};
    if (sdl->BuildAudioCVT(&cvt, format, static_cast<std::uint8_t>(sound.channels), sound.rate, deviceFormat,
                           deviceChannels, deviceFrequency) < 0)
        return false;
    // The sizes are the checked ones: at most a few seconds of sound.
    const std::size_t length = sound.samples.size();
    std::vector<std::uint8_t> data(length * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::copy(sound.samples.begin(), sound.samples.end(), data.begin());
    std::size_t ready = length;
    if (cvt.needed) {
        cvt.buf = data.data();
        cvt.len = static_cast<int>(length);
        if (sdl->ConvertAudio(&cvt) != 0) return false;
        ready = static_cast<std::size_t>(cvt.len_cvt);
    }
    // The device is always signed 16-bit (openDevice allows no change).
    if (deviceFormat == AUDIO_S16SYS) scaleVolume({data.data(), ready}, volumePercent);
    sdl->ClearQueuedAudio(device);
    return sdl->QueueAudio(device, data.data(), static_cast<std::uint32_t>(ready)) == 0;
}

void SdlSoundPlayer::waitUntilPlayed(Clock::time_point start, double seconds) {
    // The sound has reached the speaker once SDL's queue is empty and the device's buffers and the
    // sound server have passed it on; a device that stops taking sound holds the screen no longer.
    const auto end = secondsAfter(start, std::min(seconds, MaxSoundSeconds));
    const auto deadline = secondsAfter(end, tailSeconds());
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (device == 0 || sdl->GetQueuedAudioSize(device) == 0) break;
            if (sdl->GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
                closeDevice();
            } else if (Clock::now() >= deadline) {
                sdl->ClearQueuedAudio(device);
                return;
            }
        }
        if (!deviceRunning()) { // lost while playing: keep the pause all the same
            std::this_thread::sleep_until(end);
            return;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    std::this_thread::sleep_until(std::min(deadline, secondsAfter(Clock::now(), tailSeconds())));
}

// The device is kept for what is still on its way to the speaker after the queue has run dry.
double SdlSoundPlayer::tailSeconds() const {
    return deviceFrequency > 0 ? 2.0 * deviceBufferFrames / deviceFrequency + serverLatency : serverLatency;
}

void SdlSoundPlayer::closeWhenPlayedOut(Clock::time_point end) {
    {
        const std::lock_guard lock(mutex);
        closeAt = std::max(secondsAfter(end, tailSeconds()), Clock::now());
    }
    wake.notify_all();
}

// The helper sleeps until the sound queued last should have played out, then closes the device
// (SDL_CloseAudioDevice waits for the device's thread, about 50 ms, which the screen need not
// share). A play in the meantime moves the time on. With nothing scheduled it waits without a
// timeout: no wakeups.
void SdlSoundPlayer::idleCloser() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!closeAt) {
            wake.wait(lock);
            continue;
        }
        const auto at = *closeAt;
        if (wake.wait_until(lock, at) == std::cv_status::no_timeout || closeAt != at) continue;
        closeAt.reset();
        if (device == 0) continue;
        const double left = queuedSecondsLocked();
        const auto giveUp = secondsAfter(soundEnd, stallAllowance);
        if (left > 0 && sdl->GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING && Clock::now() < giveUp) {
            // Playing late (a busy machine): look again when what is left should be over.
            closeAt = secondsAfter(Clock::now(), left + tailSeconds());
            continue;
        }
        closeDevice();
    }
}

} // namespace stolbik
