#include "settings/Settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// The file's bound: far more than any hand-kept settings file, far less than anything that hurts.
constexpr std::size_t maxFileBytes = 64 * 1024;

enum class Kind { Bool, Volume, Text };

struct Key {
    std::string_view group;
    std::string_view name;
    Kind kind;
    bool Settings::*flag = nullptr;
    std::string Settings::*text = nullptr;
};

// Every key of the file, in the order QSettings writes them (groups and keys sorted).
const Key keys[] = {
    {"Operations", "Division", Kind::Bool, &Settings::division},
    {"Operations", "Multiplication", Kind::Bool, &Settings::multiplication},
    {"Players", "A", Kind::Text, nullptr, &Settings::playerA},
    {"Players", "E", Kind::Text, nullptr, &Settings::playerE},
    {"Sound", "Enabled", Kind::Bool, &Settings::soundEnabled},
    {"Sound", "Volume", Kind::Volume},
};

std::string_view trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int follow = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (follow < 0 || i + static_cast<std::size_t>(follow) >= s.size() + (follow == 0 ? 1 : 0))
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += follow + 1;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value as QSettings writes it: quoted where it must be, with backslash escapes.
std::string escaped(std::string_view value) {
    std::string out;
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == ';' || ch == ',' || ch == '=') quote = true;
        switch (ch) {
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\x";
                if (c >= 0x10) out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return quote ? '"' + out + '"' : out;
}

// The inverse of escaped(), also for values written by hand: an unquoted value ends at ';'.
bool unescaped(std::string_view raw, std::string& out) {
    out.clear();
    bool inQuotes = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char ch = raw[i];
        if (ch == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (ch == ';' && !inQuotes) break;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == raw.size()) return false;
        switch (raw[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            unsigned value = 0;
            std::size_t j = i + 1;
            for (int digit; j < raw.size() && j < i + 3 && (digit = hexDigit(raw[j])) >= 0; ++j)
                value = value * 16 + static_cast<unsigned>(digit);
            if (j == i + 1) return false;
            out += static_cast<char>(value);
            i = j - 1;
            break;
        }
        default:
            out += raw[i];
        }
    }
    return !inQuotes;
}

bool parseBool(std::string_view v, bool& out) {
    if (equalNoCase(v, "true") || v == "1")
        out = true;
    else if (equalNoCase(v, "false") || v == "0")
        out = false;
    else
        return false;
    return true;
}

bool parseVolume(std::string_view v, int& out) {
    long long number = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (v.empty() || ec != std::errc{} || end != v.data() + v.size()) return false;
    out = static_cast<int>(std::clamp<long long>(number, 0, maxVolume));
    return true;
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

} // namespace

std::string formatSettings(const Settings& settings) {
    std::string text;
    std::string_view group;
    for (const Key& key : keys) {
        if (key.group != group) {
            if (!group.empty()) text += '\n';
            group = key.group;
            text += '[' + std::string(group) + "]\n";
        }
        text += key.name;
        text += '=';
        switch (key.kind) {
        case Kind::Bool:
            text += settings.*key.flag ? "true" : "false";
            break;
        case Kind::Volume:
            text += std::to_string(std::clamp(settings.volume, 0, maxVolume));
            break;
        case Kind::Text:
            text += escaped(settings.*key.text);
            break;
        }
        text += '\n';
    }
    return text;
}

Settings parseSettings(std::string_view text, std::string& error) {
    error.clear();
    Settings settings;
    std::string group = "General";
    int lineNumber = 0;
    const auto damaged = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return Settings{};
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte-order mark from an editor
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return damaged("a group without its closing bracket");
            group = trim(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return damaged("neither a group nor a key=value line");
        const std::string_view name = trim(line.substr(0, equals));
        std::string value;
        if (!unescaped(trim(line.substr(equals + 1)), value)) return damaged("an unfinished quote or escape");
        for (const Key& key : keys) {
            if (key.group != group || key.name != name) continue;
            bool ok = true;
            switch (key.kind) {
            case Kind::Bool:
                ok = parseBool(trim(value), settings.*key.flag);
                break;
            case Kind::Volume:
                ok = parseVolume(trim(value), settings.volume);
                break;
            case Kind::Text:
                ok = validUtf8(value);
                settings.*key.text = value;
                break;
            }
            if (!ok) return damaged(std::string(group) + "/" + std::string(name) + " cannot be read");
        }
    }
    return settings;
}

Settings readSettings(const std::string& path, std::string& error) {
    error.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno != ENOENT) error = reasonOf(errno);
        return {};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = reasonOf(errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return {};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxFileBytes) {
        error = "larger than " + std::to_string(maxFileBytes / 1024) + " KiB";
        return {};
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = reasonOf(errno);
            return {};
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return parseSettings(text, error);
}

bool writeSettings(const std::string& path, const Settings& settings, std::string& error) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        error = path + ": not a regular file, left as it is";
        return false;
    }
    std::vector<char> temporary(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX"))
        temporary.push_back(c);
    temporary.push_back('\0');
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = path + ": " + reasonOf(errno);
        return false;
    }
    const std::string text = formatSettings(settings);
    const auto fail = [&](int why) {
        ::unlink(temporary.data());
        error = path + ": " + reasonOf(why);
        return false;
    };
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (::close(fd.release()) != 0) return fail(errno);
    if (::rename(temporary.data(), path.c_str()) != 0) return fail(errno);
    // The rename itself is kept by syncing the folder; a folder that cannot be synced loses nothing now.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

} // namespace stolbik
