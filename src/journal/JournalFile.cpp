/*
 * Appends solved tasks to a CSV journal and reads them back through the journal reader. Nothing
 * stays open between calls: each append opens the file, checks its size, renames it if it is full,
 * writes one buffer and closes it. The size taken at opening steers the rest: whether to rename,
 * whether a header is due, and where to cut after a failed write. Failures travel up as a
 * translated reason, which record() prints once per run of failures.
 */
#include "journal/JournalFile.h"

#include "journal/JournalReader.h"

#include "base/Fd.h"
#include "base/SystemReason.h"
#include "base/UserText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

constexpr std::int64_t hardLimitFactor = 4;

// Opens the journal for appending: never through a link, never blocking on a FIFO, regular files only.
int openForAppend(const std::string& path, struct stat& info, std::string& error, Translator language) {
    // O_RDWR rather than write-only, because append() reads the last byte back; O_APPEND still
    // puts each write at the end.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno == ELOOP
                    ? language("Journal", userText("Journal", "это ссылка, через неё журнал не пишется"))
                    : systemReason(errno, language);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = language("Journal", userText("Journal", "это не обычный файл"));
        ::close(fd);
        return -1;
    }
    return fd;
}

// One write may take only part of the data: of 60 bytes with 20 taken, the next round offers the
// 40 from offset 20. On failure the part already written stays, for the caller to cut off.
bool writeAll(int fd, const std::string& data, std::string& error, Translator language) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (n <= 0) {
            error = n < 0 ? systemReason(errno, language)
                          : language("Journal", userText("Journal", "ничего не записалось"));
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

} // namespace

// Touches no file: the journal is created by the first append.
JournalFile::JournalFile(std::string folder, std::int64_t limitBytes, std::FILE* errors, Translator language)
    : folder_(folder), path_(folder + "/" + std::string(journalFileName)),
      oldPath_(folder + "/" + std::string(journalOldFileName)), limitBytes_(limitBytes), errors_(errors),
      language_(language) {}

std::vector<JournalEntry> JournalFile::entries() const {
    return readJournal(folder_).entries;
}

void JournalFile::record(const JournalEntry& entry) {
    std::string error;
    if (append(entry, error)) {
        failing_ = false;
        return;
    }
    if (!failing_ && errors_ != nullptr)
        std::fprintf(errors_, "%s\n",
                     filledText(language_("Journal", userText("Journal", "%1: пример не записан (%2)")),
                                {journalFileName, error})
                         .c_str());
    // Set even when there is no stream to print to; only a successful append clears it.
    failing_ = true;
}

bool JournalFile::append(const JournalEntry& entry, std::string& error) {
    struct stat info {};
    Fd fd(openForAppend(path_, info, error, language_));
    if (fd.get() < 0) return false;

    // The size is the one before this line, so a file one byte short of the limit still takes a
    // whole line.
    if (info.st_size >= limitBytes_) {
        // Where the folder refuses the rename, the file goes on growing, but only up to a hard stop.
        if (::rename(path_.c_str(), oldPath_.c_str()) == 0) {
            // The old descriptor follows the renamed file, so the line would land there. Opening
            // again creates the new journal and refreshes info, whose size of 0 then brings the
            // header.
            fd.reset(openForAppend(path_, info, error, language_));
            if (fd.get() < 0) return false;
        } else if (info.st_size >= hardLimitFactor * limitBytes_) {
            error =
                filledText(language_("Journal", userText("Journal", "журнал полон, и переименовать его в %1 "
                                                                    "не удаётся: %2")),
                           {journalOldFileName, systemReason(errno, language_)});
            return false;
        }
    }

    std::string data;
    if (info.st_size == 0) {
        data.append(byteOrderMark).append(journalHeader).append("\n");
    } else {
        // Starts as a line break, so a failed read adds no extra one.
        char last = '\n';
        if (::pread(fd.get(), &last, 1, info.st_size - 1) == 1 && last != '\n') data += '\n';
    }
    data += formatLine(entry);

    if (!writeAll(fd.get(), data, error, language_)) {
        // Take back a partial line, so the file ends as it did before.
        const bool cut = ::ftruncate(fd.get(), info.st_size) == 0;
        (void)cut; // if not, the next line still starts on a line of its own
        return false;
    }
    // Closed by hand, not left to the destructor, because some file systems report a write error
    // only here.
    if (!fd.close()) {
        error = systemReason(errno, language_);
        return false;
    }
    return true;
}

} // namespace stolbik
