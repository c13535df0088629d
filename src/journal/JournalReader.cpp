#include "journal/JournalReader.h"

#include "base/Fd.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// The file's text, read whole into memory that is not cleared first, or its last readLimitBytes from the
// first full line on (then cut is set); false if it is not there.
bool readFile(const std::string& path, JournalFileText& file) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const std::int64_t start = info.st_size > readLimitBytes ? info.st_size - readLimitBytes : 0;
    file.cut = start > 0;
    const std::size_t size = std::size_t(info.st_size - start);
    file.data = std::make_unique_for_overwrite<char[]>(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd.get(), file.data.get() + done, size - done, off_t(start + std::int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    std::string_view text(file.data.get(), done);
    if (start > 0) text.remove_prefix(text.find('\n') == std::string_view::npos ? text.size() : text.find('\n') + 1);
    file.text = text;
    file.found = true;
    return true;
}

} // namespace

void readJournalText(std::string_view text, JournalReading& reading, bool fileStart) {
    if (fileStart && text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // Room for the lines at once: a task's line is over 40 bytes long.
    reading.entries.reserve(reading.entries.size() + text.size() / 40 + 1);
    JournalLineReader lines;
    const char* p = text.data();
    const char* const end = p + text.size();
    // Every line that begins before the last line break ends in one: such a line written as the game
    // writes it is read in one pass with its break. Any other line is found and read on its own.
    const std::size_t lastBreakAt = text.rfind('\n');
    const char* const lastBreak = lastBreakAt != std::string_view::npos ? p + lastBreakAt : nullptr;
    while (p != end) {
        if (lastBreak != nullptr && p < lastBreak)
            if (const char* next = lines.appendWritten(p, lastBreak, reading.entries)) {
                p = next;
                continue;
            }
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        std::string_view line(p, std::size_t((lineEnd != nullptr ? lineEnd : end) - p));
        p = lineEnd != nullptr ? lineEnd + 1 : end;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line == journalHeader || line == journalHeaderBeforeWrongGiven) continue;
        if (!lines.append(line, reading.entries)) ++reading.damagedLines;
    }
}

JournalTexts readJournalTexts(const std::string& folder) {
    JournalTexts texts;
    const std::string_view names[] = {journalOldFileName, journalFileName};
    for (std::size_t i = 0; i < texts.files.size(); ++i) {
        const std::string path = folder + "/" + std::string(names[i]);
        if (readFile(path, texts.files[i])) continue;
        struct stat info {};
        if ((errno == EACCES || errno == EPERM) && ::stat(path.c_str(), &info) == 0 && texts.unreadable.empty()) {
            texts.unreadable = names[i];
            texts.unreadableOwner = info.st_uid;
        }
    }
    return texts;
}

JournalReading readJournal(const JournalTexts& texts) {
    JournalReading reading;
    reading.unreadable = texts.unreadable;
    reading.unreadableOwner = texts.unreadableOwner;
    for (const JournalFileText& file : texts.files) {
        if (!file.found) continue;
        reading.found = true;
        reading.partial = reading.partial || file.cut;
        readJournalText(file.text, reading);
    }
    return reading;
}

JournalReading readJournal(const std::string& folder) {
    return readJournal(readJournalTexts(folder));
}

} // namespace stolbik
