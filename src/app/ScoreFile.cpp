#include "app/ScoreFile.h"

#include "base/Fd.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// How much of a score file is looked at: a score is at most 11 bytes, and a hand-edited file with
// blank lines before it fits many times over. More is never read, however large the file.
constexpr off_t ReadLimit = 4096;
// Characters mkstemp puts in place of XXXXXX.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

// What went wrong, for the message: an errno value, or one of the program's own reasons.
constexpr int NotRegular = -1;
constexpr int NotAllWritten = -2;

std::string reasonText(int error) {
    switch (error) {
    case NotRegular:
        return "под этим именем не обычный файл, а канал, устройство или сокет";
    case NotAllWritten:
    case ENOSPC:
        return "на диске нет свободного места";
    case EDQUOT:
        return "исчерпано место, отведённое пользователю на диске";
    case EFBIG:
        return "файл больше, чем разрешено системой";
    case EACCES:
    case EPERM:
        return "нет права записывать в эту папку или в этот файл";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOENT:
    case ENOTDIR:
        return "папки больше нет";
    case EISDIR:
        return "под этим именем папка, а не файл";
    case EIO:
        return "ошибка ввода-вывода на диске";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ELOOP:
        return "слишком много символических ссылок подряд";
    default:
        return "системная ошибка номер " + std::to_string(error);
    }
}

std::string currentFolder() {
    std::array<char, PATH_MAX> buffer{};
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    // A folder deleted while the program runs has no name left for getcwd; the kernel still knows it.
    const ssize_t n = ::readlink("/proc/self/cwd", buffer.data(), buffer.size() - 1);
    if (n > 0) return std::string(buffer.data(), static_cast<std::size_t>(n));
    return "(рабочая папка программы)";
}

std::string folderOf(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

std::string baseOf(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string failureMessage(const std::string& what, int error) {
    return what + "\nПапка: " + currentFolder() + "\nПричина: " + reasonText(error) + ".";
}

std::string saveFailure(const std::string& fileName, int error) {
    return failureMessage("Не удалось сохранить очки в файл \"" + fileName + "\".", error);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) {
            error = NotAllWritten;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeAllAt(int fd, std::string_view bytes, off_t at, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : NotAllWritten;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// Opens name for reading only if it is a regular file; never waits on a FIFO or a device.
int openRegular(const std::string& name, struct stat& st) {
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    // The name may have been swapped between the two looks.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Keeps a score file the program could not take a number from under a new NAME.bad, never over an
// earlier one. The name itself moves: a link stays a link, and a large file costs nothing.
bool keepAsBad(const std::string& fileName, std::string& backup, std::string& error) {
    int failure = 0;
    for (int attempt = 0;; ++attempt) {
        backup = backupName(fileName);
        if (::renameat2(AT_FDCWD, fileName.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        // A file system that cannot refuse to replace: backupName has just seen the name free.
        if ((errno == EINVAL || errno == ENOSYS) && ::rename(fileName.c_str(), backup.c_str()) == 0)
            return true;
        if (errno == ENOENT) { // gone meanwhile: nothing left to keep
            backup.clear();
            return true;
        }
        if (errno != EEXIST || attempt == 100) {
            failure = errno;
            break;
        }
    }
    error = failureMessage("Не удалось сохранить очки: прежнее содержимое файла \"" + fileName +
                               "\" (не число) не удалось сберечь как \"" + backup + "\".",
                           failure);
    return false;
}

// A save that failed after keeping the old file aside puts it back under its name.
void putBack(const std::string& backup, const std::string& fileName) {
    ::renameat2(AT_FDCWD, backup.c_str(), AT_FDCWD, fileName.c_str(), RENAME_NOREPLACE);
}

// A new file a killed save left: ours, regular, and holding nothing but the start of a score.
bool holdsAtMostAScore(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size > static_cast<off_t>(scoreText(std::numeric_limits<std::int32_t>::min()).size()))
        return false;
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    std::array<char, 16> buffer{};
    const ssize_t n = fd.valid() ? ::read(fd.get(), buffer.data(), buffer.size()) : -1;
    if (n < 0) return false;
    const std::string_view content(buffer.data(), static_cast<std::size_t>(n));
    return std::all_of(content.begin(), content.end(),
                       [&](char c) { return (c >= '0' && c <= '9') || (c == '-' && &c == content.data()); });
}

void removeStaleTemporaries(const std::string& fileName) {
    const std::string folder = folderOf(fileName);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isSaveTemporary(baseOf(fileName), name)) continue;
        const std::string path = folder == "." ? name : folder + "/" + name;
        if (holdsAtMostAScore(path)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Qt's direct-write fallback: where the folder takes no new file, the score file itself is
// overwritten. The first bytes and the length it had are put back if the write fails on the way.
bool writeInPlace(const std::string& fileName, const std::string& text, int& error) {
    Fd fd(::open(fileName.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        error = errno;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegular;
        return false;
    }
    std::string before(text.size(), '\0');
    const ssize_t kept = ::pread(fd.get(), before.data(), before.size(), 0);
    before.resize(kept > 0 ? static_cast<std::size_t>(kept) : 0);
    if (writeAllAt(fd.get(), text, 0, error) &&
        (::ftruncate(fd.get(), static_cast<off_t>(text.size())) == 0 || (error = errno, false)) &&
        (::fsync(fd.get()) == 0 || (error = errno, false)))
        return fd.close() || (error = errno, false);
    int ignored = 0;
    writeAllAt(fd.get(), before, 0, ignored);
    if (::ftruncate(fd.get(), st.st_size) == 0) ::fsync(fd.get());
    return false;
}

} // namespace

LoadedScore readScoreFile(const std::string& fileName) {
    struct stat st {};
    Fd fd(openRegular(fileName, st));
    if (!fd.valid()) return {};
    ScoreTokenReader reader;
    std::array<char, ReadLimit> buffer{};
    for (off_t left = std::min<off_t>(st.st_size, ReadLimit); left > 0 && !reader.done();) {
        const ssize_t n = ::read(fd.get(), buffer.data(), static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {{0, false}, true}; // a disk error: not a number the program could read
        if (n == 0) break;
        reader.feed({buffer.data(), static_cast<std::size_t>(n)});
        left -= n;
    }
    // Blanks up to the bound, or a token that may go on past it: no number the program wrote.
    if (!reader.done() && st.st_size > ReadLimit) return {{0, false}, true};
    return {reader.result(), true};
}

std::int32_t FileScores::load(const std::string& fileName) {
    return readScoreFile(fileName).token.value;
}

bool FileScores::save(const std::string& fileName, std::int32_t score, std::string& error) {
    removeStaleTemporaries(fileName);

    struct stat own {};
    const bool exists = ::lstat(fileName.c_str(), &own) == 0;
    if (!exists && errno != ENOENT) {
        error = saveFailure(fileName, errno);
        return false;
    }
    const bool isLink = exists && S_ISLNK(own.st_mode);
    struct stat target = own;
    const bool hasTarget = exists && (!isLink || ::stat(fileName.c_str(), &target) == 0);
    if (hasTarget && !S_ISREG(target.st_mode)) {
        error = saveFailure(fileName, S_ISDIR(target.st_mode) ? EISDIR : NotRegular);
        return false;
    }
    // What the program could not take a number from is kept aside, never replaced unseen.
    // A file the program may not read (another user's, after a copy) is someone's points all the
    // same: it is left as it is and the save fails, so that whoever gives it back finds it whole.
    std::string backup;
    if (hasTarget) {
        const LoadedScore old = readScoreFile(fileName);
        if (!old.found) {
            const int failure = ::faccessat(AT_FDCWD, fileName.c_str(), R_OK, AT_EACCESS) != 0 ? errno : EIO;
            error = failureMessage("Не удалось сохранить очки: файл \"" + fileName +
                                       "\" не удаётся прочитать, и он оставлен как есть.",
                                   failure);
            return false;
        }
        if (!old.token.valid && !keepAsBad(fileName, backup, error)) return false;
    }

    const std::string text = scoreText(score);
    const bool ownRegular = exists && !isLink;
    // The new file keeps the old one's permissions, but the program must be able to read it back.
    const mode_t mode = ownRegular ? ((own.st_mode & 07777) | S_IRUSR | S_IWUSR) : (0666 & ~currentUmask());

    std::string temporary = fileName + std::string(TemporarySuffix);
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        int failure = errno;
        // Only a regular file of its own, never a link, is written in place.
        if ((failure == EACCES || failure == EPERM) && ownRegular && backup.empty() &&
            writeInPlace(fileName, text, failure))
            return true;
        if (!backup.empty()) putBack(backup, fileName);
        error = saveFailure(fileName, failure);
        return false;
    }
    int failure = 0;
    if (::fchmod(fd.get(), mode) != 0) failure = errno;
    if (failure == 0) writeAll(fd.get(), text, failure);
    if (failure == 0 && ::fsync(fd.get()) != 0) failure = errno;
    if (failure == 0 && !fd.close()) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), fileName.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        if (!backup.empty()) putBack(backup, fileName);
        error = saveFailure(fileName, failure);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Fd folder(::open(folderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid() && ::fsync(folder.get()) != 0 && errno == EIO) {
        error = saveFailure(fileName, EIO);
        return false;
    }
    return true;
}

std::string backupName(const std::string& fileName) {
    std::string name = fileName + ".bad";
    struct stat st {};
    for (int n = 2; ::lstat(name.c_str(), &st) == 0; ++n)
        name = fileName + "." + std::to_string(n) + ".bad";
    return name;
}

bool isSaveTemporary(const std::string& fileName, const std::string& name) {
    if (name.size() != fileName.size() + TemporarySuffix.size() ||
        name.compare(0, fileName.size(), fileName) != 0 || name[fileName.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(fileName.size()) + 1, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

} // namespace stolbik
