/*
 * Loads a WAV file into memory and checks it step by step before handing out its samples.
 * readPcmWav deals with the file system: it checks the kind and size of the file, reads the bytes
 * and passes them to parsePcmWav, which walks the chunks. The format chunk has to come before the
 * data chunk, because the walk stops at the first data. Each refusal returns nothing and leaves a
 * translated reason in why; on success why is not written.
 */
#include "platform/WavReader.h"

#include "base/Language.h"
#include "base/SystemReason.h"
#include "base/UserText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    // Starts from the last byte, the most significant one: 0x44 0xAC gives 0xAC44, which is 44100.
    // At most 4 bytes fit the result.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

bool is(const std::uint8_t* p, std::string_view id) {
    // Compares exactly four bytes, so the caller must have that many at p and id must be four
    // characters long.
    return std::memcmp(p, id.data(), 4) == 0;
}

// Why a sound was skipped, in the user's language (the line on stderr names the file).
std::string reason(const char* russian, std::initializer_list<std::string_view> values = {}) {
    return filledText(translatedText("WavReader", russian), values);
}

} // namespace

std::optional<PcmSound> parsePcmWav(const std::vector<std::uint8_t>& file, std::string& why) {
    const std::size_t size = file.size();
    // The size test comes first, so that a shorter file is refused before its 12 header bytes are
    // looked at.
    if (size < 12 || !is(file.data(), "RIFF") || !is(file.data() + 8, "WAVE")) {
        why = reason(userText("WavReader", "это не файл WAV"));
        return std::nullopt;
    }
    PcmSound sound;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    // Chunks as far as the file really goes, whatever the sizes in it claim.
    for (std::size_t at = 12; at + 8 <= size && data == nullptr;) {
        const std::uint8_t* chunk = file.data() + at;
        const std::size_t claimed = le(chunk + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= size, so the subtraction cannot wrap. A data chunk
        // that claims 1000 bytes with 600 left in the file counts as 600.
        const std::size_t present = std::min(claimed, size - body);
        if (is(chunk, "fmt ")) {
            // The fields read below take up 16 bytes. A shorter chunk ends the walk while data is
            // still null, so the file is refused further down.
            if (present < 16) break;
            std::uint16_t format = static_cast<std::uint16_t>(le(chunk + 8, 2));
            // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of its sub-format.
            if (format == FormatExtensible && present >= 40)
                format = static_cast<std::uint16_t>(le(chunk + 8 + 24, 2));
            if (format != FormatPcm) {
                why = reason(userText("WavReader", "это не PCM (формат %1)"), {std::to_string(format)});
                return std::nullopt;
            }
            sound.channels = static_cast<int>(le(chunk + 10, 2));
            // Capped before the cast so that a huge rate stays a positive int; the range check
            // below then refuses it.
            sound.rate = static_cast<int>(std::min<std::uint32_t>(le(chunk + 12, 4), 1u << 30));
            const int blockAlign = static_cast<int>(le(chunk + 20, 2));
            sound.bits = static_cast<int>(le(chunk + 22, 2));
            if (sound.bits != 8 && sound.bits != 16) {
                why = reason(userText("WavReader", "отсчёты по %1 бит, а не 8 или 16"),
                             {std::to_string(sound.bits)});
                return std::nullopt;
            }
            if (sound.channels < 1 || sound.channels > MaxSoundChannels) {
                why = reason(userText("WavReader", "каналов %1, а не от 1 до %2"),
                             {std::to_string(sound.channels), std::to_string(MaxSoundChannels)});
                return std::nullopt;
            }
            if (sound.rate < MinSoundRate || sound.rate > MaxSoundRate) {
                why = reason(userText("WavReader", "частота %1 Гц, а не от 8 до 96 кГц"),
                             {std::to_string(sound.rate)});
                return std::nullopt;
            }
            // One frame holds a sample for each channel: 16-bit stereo needs 16 / 8 * 2 = 4 bytes.
            // Any other value contradicts the fields just read.
            if (blockAlign != sound.bits / 8 * sound.channels) {
                why = reason(userText("WavReader", "размер кадра %1 не подходит к формату"),
                             {std::to_string(blockAlign)});
                return std::nullopt;
            }
            haveFormat = true;
        } else if (is(chunk, "data")) {
            data = file.data() + body;
            dataBytes = present;
        }
        // Steps by the claimed size, plus a padding byte when it is odd: a chunk of 5 bytes takes
        // up 6. A claim beyond the end of the file thus ends the walk.
        at = body + claimed + (claimed & 1);
        if (at < body) break; // a size that wraps around
    }
    if (!haveFormat) {
        why = reason(userText("WavReader", "перед звуком нет описания формата"));
        return std::nullopt;
    }
    // Not zero here: haveFormat is set only after the bits and channels have passed their checks,
    // so the divisions below are sound.
    const std::size_t frameBytes = static_cast<std::size_t>(sound.bits / 8 * sound.channels);
    // Drops an incomplete last frame: with 4-byte frames, 1003 bytes become 1000. Fewer bytes than
    // one frame become 0 and count as no sound.
    dataBytes -= dataBytes % frameBytes;
    if (data == nullptr || dataBytes == 0) {
        why = reason(userText("WavReader", "звука в нём нет"));
        return std::nullopt;
    }
    // For 16-bit stereo at 44100, 882000 bytes are 220500 frames or exactly 5 seconds, which is
    // still accepted.
    const double seconds = static_cast<double>(dataBytes / frameBytes) / sound.rate;
    if (seconds > MaxSoundSeconds) {
        why = reason(userText("WavReader", "длится %1 с, больше %2 с"),
                     {std::to_string(seconds), std::to_string(MaxSoundSeconds)});
        return std::nullopt;
    }
    sound.samples.assign(data, data + dataBytes);
    return sound;
}

std::optional<PcmSound> readPcmWav(const std::filesystem::path& path, std::string& why) {
    struct stat st {};
    // Checked before opening, because merely opening a device or a pipe can have effects of its
    // own.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = reason(userText("WavReader", "это не обычный файл"));
        return std::nullopt;
    }
    // The path may name something else by now: O_NONBLOCK keeps open from waiting on a pipe, and
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = systemReason(errno, translatedText);
        return std::nullopt;
    }
    std::vector<std::uint8_t> file;
    // Asked again of the opened descriptor, so that kind and size belong to the file that is
    // really read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) why = reason(userText("WavReader", "это не обычный файл"));
    // Must come before the resize below, which allocates as many bytes as the file reports.
    if (ok && static_cast<std::uintmax_t>(st.st_size) > MaxSoundFileBytes) {
        why = reason(userText("WavReader", "%1 байт, больше, чем может занять звук длиной %2 с"),
                     {std::to_string(st.st_size), std::to_string(MaxSoundSeconds)});
        ok = false;
    }
    if (ok) {
        file.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        // One read may deliver only part of the file, so it repeats. An interrupted call is
        // retried; the end of the file or another error stops the loop, and the bytes received so
        // far are parsed.
        while (got < file.size()) {
            const ssize_t n = ::read(fd, file.data() + got, file.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        file.resize(got); // a file that shrank while being read
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return parsePcmWav(file, why);
}

} // namespace stolbik
