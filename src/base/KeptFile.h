#pragma once

#include "base/Checksum.h"
#include "base/Fd.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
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

// A kept file's bytes, without the checksum it ends with: nullopt unless it is a regular file (never read
// through a link) of at most `largest` bytes ending in the checksum of all its bytes before it.
inline std::optional<KeptBytes> readKeptFile(const std::string& path, std::size_t largest, std::uint64_t seed) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        std::uint64_t(info.st_size) > largest || std::size_t(info.st_size) < sizeof(std::uint64_t))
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
    if (done < sizeof(std::uint64_t)) return std::nullopt;
    const std::size_t body = done - sizeof(std::uint64_t);
    std::uint64_t sum = 0;
    std::memcpy(&sum, bytes.data.get() + body, sizeof sum);
    if (sum != checksum(bytes.data.get(), body, seed)) return std::nullopt;
    bytes.size = body;
    return bytes;
}

// Keeps the bytes and their checksum at path, in folder (made where it is missing): written beside and
// renamed, so a kept file is whole or not there. False where it could not be written.
inline bool writeKeptFile(const std::string& folder, const std::string& path, std::string bytes, std::uint64_t seed) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    const std::uint64_t sum = checksum(bytes.data(), bytes.size(), seed);
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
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

} // namespace stolbik
