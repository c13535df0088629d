#pragma once

#include "base/Checksum.h"
#include "base/Fd.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files the programs keep in the user's cache folder between runs: outside input when read back (a file
// may be cut short, damaged or replaced), written whole or not at all.
namespace stolbik {

// "stolbik/<name>" in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache); empty where there is
// neither (a relative $XDG_CACHE_HOME counts as none).
inline std::string cacheFolder(std::string_view name) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') return std::string(cache) + "/stolbik/" + std::string(name);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/stolbik/" + std::string(name);
    return {};
}

// A folder as a kept file names what it was made from: made absolute, "." and ".." taken out.
inline std::string absoluteFolder(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return (ec ? std::filesystem::path(folder) : absolute).lexically_normal().string();
}

// A kept file's bytes, in memory that is not cleared first.
struct KeptBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// A kept file's bytes as they are: nullopt unless it is a regular file (never read through a link) of at
// most `largest` bytes. Whatever checks its bytes is the caller's (a file with parts checked apart).
inline std::optional<KeptBytes> readKeptBytes(const std::string& path, std::size_t largest) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        std::uint64_t(info.st_size) > largest)
        return std::nullopt;
    const std::size_t room = std::size_t(info.st_size) + 1; // one byte more: a file grown since is seen
    KeptBytes bytes{.data = std::make_unique_for_overwrite<char[]>(room)};
    std::size_t done = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), bytes.data.get() + done, room - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += std::size_t(n);
        if (done == room) return std::nullopt;
    }
    bytes.size = done;
    return bytes;
}

// A kept file's bytes, without the checksum it ends with: nullopt unless it is a regular file (never read
// through a link) of at most `largest` bytes ending in the checksum of all its bytes before it.
inline std::optional<KeptBytes> readKeptFile(const std::string& path, std::size_t largest,
                                             std::uint64_t seed) {
    std::optional<KeptBytes> bytes = readKeptBytes(path, largest);
    if (!bytes || bytes->size < sizeof(std::uint64_t)) return std::nullopt;
    const std::size_t body = bytes->size - sizeof(std::uint64_t);
    std::uint64_t sum = 0;
    std::memcpy(&sum, bytes->data.get() + body, sizeof sum);
    if (sum != checksum(bytes->data.get(), body, seed)) return std::nullopt;
    bytes->size = body;
    return bytes;
}

// A kept file not written again for this long is taken away: it is of a journal moved, renamed or
// deleted, or of one unchanged for so long that reading it once anew costs nothing worth keeping.
inline constexpr std::chrono::hours keptFilesKept{24 * 60};
// A file left half-written beside a kept one (a program stopped while writing it) is taken away after
// this long; one being written now is far younger.
inline constexpr std::chrono::hours halfWrittenKept{24};

// Takes away the kept files of folder last written before now - keptFilesKept, and the half-written
// ones before now - halfWrittenKept. Only what writeKeptFile makes is touched: regular files named by
// 16 hexadecimal digits, a dot and a lower-case suffix ("0123456789abcdef.entries"), or that and the six
// characters of a file being written. Never follows a link; anything it cannot read or take away stays.
inline void pruneKeptFiles(const std::string& folder, std::filesystem::file_time_type now) {
    namespace fs = std::filesystem;
    const auto keptName = [](std::string_view name, bool& halfWritten) {
        if (name.size() < 18 || name[16] != '.') return false;
        for (std::size_t i = 0; i < 16; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
                std::isupper(static_cast<unsigned char>(name[i])))
                return false;
        std::string_view suffix = name.substr(17);
        const std::size_t dot = suffix.find('.');
        halfWritten = dot != std::string_view::npos;
        if (halfWritten) {
            if (suffix.size() - dot - 1 != 6) return false;
            suffix = suffix.substr(0, dot);
        }
        return !suffix.empty() &&
               std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        bool halfWritten = false;
        if (!keptName(it->path().filename().native(), halfWritten)) continue;
        std::error_code statError;
        if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        const fs::file_time_type written = it->last_write_time(statError);
        if (statError || written >= now - (halfWritten ? halfWrittenKept : keptFilesKept)) continue;
        fs::remove(it->path(), statError);
    }
}

// Keeps the bytes at path as they are, in folder (made where it is missing): written beside and renamed,
// so a kept file is whole or not there. False where it could not be written. The first time a program
// writes into a folder, the files there not written for long are taken away (pruneKeptFiles).
inline bool writeKeptBytes(const std::string& folder, const std::string& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    {
        static std::mutex guard;
        static std::set<std::string> pruned;
        const std::lock_guard lock(guard);
        if (pruned.insert(folder).second)
            pruneKeptFiles(folder, std::filesystem::file_time_type::clock::now());
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += std::size_t(n);
    }
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

// Keeps the bytes and their checksum at path, as writeKeptBytes does.
inline bool writeKeptFile(const std::string& folder, const std::string& path, std::string bytes,
                          std::uint64_t seed) {
    const std::uint64_t sum = checksum(bytes.data(), bytes.size(), seed);
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    return writeKeptBytes(folder, path, bytes);
}

} // namespace stolbik
