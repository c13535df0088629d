#include "journal/JournalReader.h"

#include "base/Fd.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// The file's text, or its last readLimitBytes from the first full line on (then cut is set); false
// if it is not there.
bool readFile(const std::string& path, std::string& text, bool& cut) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const std::int64_t start = info.st_size > readLimitBytes ? info.st_size - readLimitBytes : 0;
    cut = start > 0;
    text.resize(std::size_t(info.st_size - start));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            ::pread(fd.get(), text.data() + done, text.size() - done, off_t(start + std::int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    text.resize(done);
    if (start > 0) text.erase(0, text.find('\n') == std::string::npos ? text.size() : text.find('\n') + 1);
    return true;
}

} // namespace

void readJournalText(std::string_view text, JournalReading& reading) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // Room for the lines at once: a task's line is over 40 bytes long.
    reading.entries.reserve(reading.entries.size() + text.size() / 40 + 1);
    JournalLineReader lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line == journalHeader || line == journalHeaderBeforeWrongGiven) continue;
        if (!lines.append(line, reading.entries)) ++reading.damagedLines;
    }
}

JournalReading readJournal(const std::string& folder) {
    JournalReading reading;
    for (std::string_view name : {journalOldFileName, journalFileName}) {
        std::string text;
        bool cut = false;
        const std::string path = folder + "/" + std::string(name);
        if (!readFile(path, text, cut)) {
            struct stat info {};
            if ((errno == EACCES || errno == EPERM) && ::stat(path.c_str(), &info) == 0 &&
                reading.unreadable.empty()) {
                reading.unreadable = name;
                reading.unreadableOwner = info.st_uid;
            }
            continue;
        }
        reading.found = true;
        reading.partial = reading.partial || cut;
        readJournalText(text, reading);
    }
    return reading;
}

} // namespace stolbik
