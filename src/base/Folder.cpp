/*
 * Finds and enters the child's folder, and words what went wrong when it can't be used. The path
 * from namedFolder goes to enterFolder, which changes the working folder of the whole process and
 * reports a state; enterProblem turns that state into a message. folderAccessProblem then tests
 * the working folder itself, so it makes sense only after a successful enterFolder. Both messages
 * can end with the command built by giveBackCommand, and an empty string from either means there
 * is nothing to report.
 */
#include "base/Folder.h"

#include "base/Language.h"

#include <QString>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stolbik {

namespace {

// Every file the game reads or writes in the child's folder: the score files of every screen, the
// journal and its older half, the settings and the lock that keeps one game per folder.
constexpr std::array<std::string_view, 12> gameFiles{
    "AV.txt", "EV.txt", "AS.txt",      "ES.txt",          "AU.txt",       "EU.txt",
    "AD.txt", "ED.txt", "journal.csv", "journal-old.csv", "settings.ini", "stolbik.lock"};

// A message in the user's language, its %1, %2... filled in one pass: a folder's name that holds
// "%1" stays as it is.
template <typename... Parts> std::string message(const char* source, const Parts&... parts) {
    const QString text = translated("Folder", source);
    if constexpr (sizeof...(parts) == 0)
        return text.toStdString();
    else
        return text.arg(QString::fromStdString(parts)...).toStdString();
}

// Falls back to "." where getcwd fails, for example because the folder was deleted, so the path is
// never empty.
std::string workingFolder() {
    std::array<char, PATH_MAX> buffer{};
    return ::getcwd(buffer.data(), buffer.size()) != nullptr ? std::string(buffer.data()) : std::string(".");
}

// The map's key is the uid, so an owner of several refused files is named once, in order of uid.
std::string ownersText(const std::map<unsigned, int>& owners) {
    std::string text;
    for (const auto& [uid, count] : owners)
        text += (text.empty() ? "" : ", ") + ownerName(uid);
    return text;
}

std::string giveBackAdvice(const std::string& folder) {
    return message(QT_TRANSLATE_NOOP("Folder", "Чтобы вернуть папку и файлы ребёнку, администратор "
                                               "компьютера может выполнить команду:\n%1"),
                   giveBackCommand(folder));
}

} // namespace

std::string namedFolder() {
    const char* named = std::getenv(folderVariable);
    return named != nullptr ? std::string(named) : std::string();
}

EnteredFolder enterFolder(const std::string& named) {
    if (named.empty()) return {FolderState::Ready, workingFolder(), 0};
    if (::chdir(named.c_str()) == 0) return {FolderState::Ready, named, 0};
    // errno is saved at once, because building the returned strings may allocate and change it.
    const int error = errno;
    switch (error) {
    case ENOENT:
        return {FolderState::Missing, named, error};
    case EACCES:
    case EPERM:
        return {FolderState::Refused, named, error};
    default:
        return {FolderState::Failed, named, error};
    }
}

std::string enterProblem(const EnteredFolder& folder) {
    switch (folder.state) {
    case FolderState::Ready:
        return {};
    case FolderState::Missing:
        return message(QT_TRANSLATE_NOOP("Folder", "Такой папки нет, и создать её не удалось.\nПапка: %1\n"
                                                   "Проверьте, правильно ли она названа, и есть ли право "
                                                   "создавать папки там, где она должна быть."),
                       folder.path);
    case FolderState::Refused: {
        struct stat st {};
        // stat needs rights on the folders above, not on this one, so the owner can often be named
        // even though entering was refused. Where a folder above is closed too, stat fails and the
        // message goes without an owner.
        if (::stat(folder.path.c_str(), &st) == 0)
            return message(QT_TRANSLATE_NOOP("Folder", "Нет права открыть папку с очками и журналом (её "
                                                       "владелец — %1).\nПапка: %2\nВ папке ничего не "
                                                       "изменено.\n%3"),
                           ownerName(st.st_uid), folder.path, giveBackAdvice(folder.path));
        return message(QT_TRANSLATE_NOOP("Folder", "Нет права открыть папку с очками и журналом.\nПапка: "
                                                   "%1\nВ папке ничего не изменено.\n%2"),
                       folder.path, giveBackAdvice(folder.path));
    }
    case FolderState::Failed:
        break;
    }
    // enterFolder has no case of its own for ENOTDIR, so it arrives here as Failed and is told
    // apart by the saved errno.
    if (folder.error == ENOTDIR)
        return message(QT_TRANSLATE_NOOP("Folder", "Под этим именем файл, а не папка.\nПапка: %1\n"),
                       folder.path);
    return message(QT_TRANSLATE_NOOP("Folder", "Папку не удаётся открыть.\nПапка: %1\n"), folder.path);
}

// Every check is made on "."; shownFolder is used only in the message and the command.
std::string folderAccessProblem(const std::string& shownFolder) {
    std::vector<std::string> refused;
    std::map<unsigned, int> owners;
    struct stat st {};
    if (::stat(".", &st) != 0) return {};
    // Creating, renaming or deleting a file in a folder takes both write and search rights on it.
    // AT_EACCESS asks for the effective user, the one that opening a file is judged by. Only
    // EACCES counts: a read-only disk (EROFS) is not a matter of ownership, and chown would not
    // help.
    if (::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES) {
        refused.push_back(message(QT_TRANSLATE_NOOP("Folder", "саму папку")));
        ++owners[st.st_uid];
    }
    for (std::string_view name : gameFiles) {
        const std::string file(name);
        // A missing file is no problem and is skipped. lstat also refills st, so the owner counted
        // below is the file's, not the folder's.
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES) {
            refused.push_back(file);
            ++owners[st.st_uid];
        }
    }
    if (refused.empty()) return {};
    std::string list;
    for (const std::string& what : refused)
        list += (list.empty() ? "" : ", ") + what;
    return message(QT_TRANSLATE_NOOP("Folder", "Нет права читать или записывать %1 (владелец — %2).\n"
                                               "Папка: %3\nВ папке ничего не изменено: очки и журнал "
                                               "целы, игра их не трогала.\n%4"),
                   list, ownersText(owners), shownFolder, giveBackAdvice(shownFolder));
}

std::string giveBackCommand(const std::string& folder) {
    std::string quoted = "'";
    // Inside single quotes the shell takes everything literally except the quote itself, which
    // must close the string, add an escaped quote and reopen it: a'b becomes 'a'\''b'.
    for (char c : folder)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    // The colon with no group after it makes chown also set the user's login group.
    return "sudo chown -R " + ownerName(::geteuid()) + ": " + quoted;
}

std::string ownerName(unsigned uid) {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    // An unknown uid gives 0 with found left null, so both are tested. pw_name points into the
    // local buffer and is copied into the returned string before that goes away.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(uid);
}

std::string folderTitle(const std::string& path) {
    std::string_view p = path;
    while (p.size() > 1 && p.back() == '/')
        p.remove_suffix(1);
    // "/" keeps its one character in the loop above, and the size test returns it whole; cutting
    // after the slash would leave an empty title.
    const auto slash = p.rfind('/');
    return std::string(slash == std::string_view::npos || p.size() == 1 ? p : p.substr(slash + 1));
}

} // namespace stolbik
