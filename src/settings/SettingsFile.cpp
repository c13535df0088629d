// "settings.ini" on disk: the bounded reader, the school's files, and the writer that edits the file
// as it is now in one atomic step.
#include "settings/Settings.h"

#include "base/Fd.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// The file's bound: far more than any hand-kept settings file, far less than anything that hurts.
constexpr std::size_t maxFileBytes = 64 * 1024;
// A temporary younger than this may be a save in progress in another window.
constexpr std::time_t staleAfterSeconds = 60;
// mkostemp() needs a template that ends in exactly six X's; isTemporaryName() relies on the same
// length, a dot and six characters.
constexpr std::string_view temporarySuffix = ".XXXXXX";

// The file's text; a missing file is an empty text that does not exist.
SettingsFileProblem readText(const std::string& path, std::string& text, bool& exists) {
    text.clear();
    exists = false;
    using Kind = SettingsFileProblem::Kind;
    // O_NONBLOCK keeps the open of a FIFO without a writer from hanging. The kind of file is
    // checked afterwards on the open descriptor, so the check and the read concern the same file.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A missing file is no problem: the caller gets an empty text with exists still false, which
    // parses to the defaults.
    if (fd.get() < 0)
        return errno == ENOENT ? SettingsFileProblem{} : SettingsFileProblem{Kind::Unreadable, errno};
    exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {Kind::Unreadable, errno};
    if (!S_ISREG(info.st_mode)) return {Kind::NotRegular};
    // A file of exactly 65536 bytes is still read; one byte more is refused before any memory is
    // taken for it.
    if (static_cast<std::uint64_t>(info.st_size) > maxFileBytes) return {Kind::TooLarge};
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // read() may return less than asked, so it goes on until the size from fstat() is reached. If
    // the file has shrunk since, n is 0 and the resize below cuts the unread tail of zero bytes.
    while (done < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            text.clear();
            return {Kind::Unreadable, why};
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return {};
}

// A bare "settings.ini" gives ".", "/settings.ini" gives "/", and "/a/settings.ini" gives "/a".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For the base "settings.ini" a name must have 12 + 7 characters: "settings.ini.aB3xY9" fits,
// "settings.ini.old" is too short.
bool isTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + temporarySuffix.size() || !name.starts_with(base)) return false;
    name.remove_prefix(base.size());
    if (name.front() != '.') return false;
    for (char c : name.substr(1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

} // namespace

// A file with a problem is not parsed: its values stay at the defaults and its set mask stays
// empty, so loadSettings() falls back to the school's files for every row.
SettingsFileRead readSettingsFile(const std::string& path) {
    std::string text;
    bool exists = false;
    const SettingsFileProblem problem = readText(path, text, exists);
    SettingsFileRead read = problem ? SettingsFileRead{} : parseSettingsText(text);
    read.path = path;
    read.exists = exists;
    read.file = problem;
    return read;
}

std::vector<std::string> schoolSettingsPaths() {
    const char* list = std::getenv("XDG_CONFIG_DIRS");
    std::string_view folders = list != nullptr && *list != '\0' ? list : "/etc/xdg";
    std::vector<std::string> paths;
    // Takes one folder per turn; the last has no colon, so the end of the list stands in for it.
    // "/etc/xdg/:rel::/opt" gives the files under /etc/xdg and /opt: the relative and the empty
    // entry fail the test for a leading slash.
    while (true) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        std::string folder(folders.substr(0, colon));
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (folder.starts_with('/'))
            paths.push_back((folder == "/" ? "" : folder) + "/stolbik/" + settingsFileName);
        if (colon == folders.size()) break;
        folders.remove_prefix(colon + 1);
    }
    return paths;
}

LoadedSettings loadSettings(const std::string& ownPath, const std::vector<std::string>& schoolPaths) {
    LoadedSettings loaded;
    for (const std::string& path : schoolPaths)
        loaded.school.push_back(readSettingsFile(path));
    loaded.own = readSettingsFile(ownPath);
    const auto take = [&](const SettingsFileRead& from, std::size_t r) {
        std::visit([&](auto field) { loaded.effective.*field = from.values.*field; }, settingRows[r].field);
    };
    // Each row is decided alone. effective starts at the defaults, so a row that no file sets
    // needs no step here. A bad value in the child's file leaves its bit clear, and the school's
    // value then applies.
    for (std::size_t r = 0; r < settingCount; ++r) {
        if (loaded.own.set.test(r)) {
            take(loaded.own, r);
            continue;
        }
        for (const SettingsFileRead& school : loaded.school)
            if (school.set.test(r)) {
                take(school, r);
                loaded.fromSchool.set(r);
                break;
            }
    }
    return loaded;
}

Settings readSettings(const std::string& path, std::string& error, Translator language) {
    const SettingsFileRead read = readSettingsFile(path);
    const std::vector<std::string> lines = problemLines(read, language);
    error = lines.empty() ? std::string() : lines.front();
    return read.values;
}

void removeStaleTemporaries(const std::string& path) {
    Fd folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return;
    // closedir() closes the descriptor the stream holds, so the stream gets a duplicate; folder is
    // still needed for the calls to fstatat() and unlinkat().
    DIR* dir = ::fdopendir(::dup(folder.get()));
    if (dir == nullptr) return;
    const std::string base = baseOf(path);
    const std::time_t now = std::time(nullptr);
    // Names are collected first and removed after the walk, so the folder does not change under
    // readdir() by our own hand.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, base)) continue;
        struct stat info {};
        if (::fstatat(folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only regular files of the current user go. A modification time in the future gives a
        // negative age, so such a file stays.
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime > staleAfterSeconds)
            stale.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        ::unlinkat(folder.get(), name.c_str(), 0);
}

bool saveSettings(const std::string& path, const Settings& settings, SettingMask changed,
                  SettingsFileProblem& problem) {
    using Kind = SettingsFileProblem::Kind;
    problem = {};
    removeStaleTemporaries(path);
    struct stat old {};
    const bool isLink = ::lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode);
    if (::lstat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode) && !isLink) {
        problem = {Kind::NotRegular};
        return false;
    }
    std::string text;
    bool exists = false;
    // This follows a link, so the keys of the file it points to are carried into the new file that
    // replaces the link. A link to nothing reads as a missing file and starts from an empty text.
    problem = readText(path, text, exists);
    // A link is replaced, not followed into a device or a FIFO; a file of ours that cannot be read
    // is not written over, or the keys it holds would be lost.
    if (problem && !(isLink && problem.kind == Kind::NotRegular)) return false;
    problem = {};
    text = editSettingsText(text, settings, changed);

    // mkostemp() writes the chosen name into its argument, hence a writable array with its own
    // ending zero. The name lies in the same folder as path, because rename() cannot cross file
    // systems.
    std::vector<char> temporary(path.begin(), path.end());
    temporary.insert(temporary.end(), temporarySuffix.begin(), temporarySuffix.end());
    temporary.push_back('\0');
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        problem = {Kind::Unwritable, errno};
        return false;
    }
    // The caller passes errno by value, so the unlink() here cannot change the reason that is
    // reported.
    const auto fail = [&](int why) {
        ::unlink(temporary.data());
        problem = {Kind::Unwritable, why};
        return false;
    };
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno and would repeat for ever, so it counts as a full disk.
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on an
    // incomplete file. close() is checked too, since it can still report a failed write.
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (::close(fd.release()) != 0) return fail(errno);
    if (::rename(temporary.data(), path.c_str()) != 0) return fail(errno);
    // The rename itself is kept by syncing the folder; a folder that cannot be synced loses nothing now.
    Fd dir(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

bool writeSettings(const std::string& path, const Settings& settings, std::string& error) {
    SettingsFileProblem problem;
    // A mask with every bit set writes all rows, whether or not they changed. The reason is in
    // Russian, as no Translator is passed on.
    const bool saved = saveSettings(path, settings, SettingMask().set(), problem);
    error = saved ? std::string() : path + ": " + fileReason(problem);
    return saved;
}

} // namespace stolbik
