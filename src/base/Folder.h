#pragma once

#include <string>

namespace stolbik {

// The folder that keeps a child's points and journal, as the game and the parents' window find it.
//
// The launcher names it in STOLBIK_DIR where it was given with --dir, and where it could not make it
// the working folder (a folder that is missing, or that another user owns); otherwise the working
// folder is the child's folder already and the variable is not set.
inline constexpr const char* folderVariable = "STOLBIK_DIR";

// The folder named in STOLBIK_DIR, or empty.
std::string namedFolder();

enum class FolderState {
    Ready,   // the working folder is the child's folder
    Missing, // it does not exist
    Refused, // it exists, but this user may not enter it
    Failed,  // anything else: a file under its name, a disk error
};

struct EnteredFolder {
    FolderState state = FolderState::Ready;
    std::string path; // the folder as named, or the working folder
    int error = 0;    // errno where it could not be entered
};

// Makes the named folder the working folder (none named: the working folder stays).
EnteredFolder enterFolder(const std::string& named);

// What this user may not do in the working folder: empty if the folder can be entered and written
// and every file of the game in it can be read and written; otherwise a message in Russian naming
// the folder, what cannot be read or written and whose it is, and the command that gives the files
// back to the child. Nothing is changed by looking. Links are not looked through: the game replaces
// a link rather than write through it.
std::string folderAccessProblem(const std::string& shownFolder);

// The message for a folder enterFolder could not enter.
std::string enterProblem(const EnteredFolder& folder);

// The command an administrator gives to hand a folder and everything in it to this user:
// sudo chown -R USER: 'FOLDER', the folder quoted for the shell whatever its name.
std::string giveBackCommand(const std::string& folder);

// The folder's owner's name, or the number where there is no name for it.
std::string ownerName(unsigned uid);

// The name of a folder for a window's title: its last part ("/srv/class/маша/" gives "маша").
std::string folderTitle(const std::string& path);

} // namespace stolbik
