#pragma once

#include <QObject>

#include <functional>
#include <string>

class QSocketNotifier;

namespace stolbik {

// One program per working folder, so that two copies never save over each other's scores.
// The lock is a file named after the folder (its device and inode) in the user's own runtime folder,
// locked with flock: the kernel lets go when the process ends, so a crash never leaves the lock
// behind, nothing is added to the folder, a folder the user may write but not read is locked all the
// same, and no other user can reach the lock to hold the child's folder. (Where there is no private
// runtime folder, the folder itself is locked.) The program holding it listens on an abstract local
// socket named after the folder and the user; a second start asks it there to come to the front, and
// both sides talk only to a process of the same user.
//
// A child's folder on a file server may be opened from two computers, whose runtime folders know
// nothing of each other. So the first program also locks a file in the folder itself, "stolbik.lock",
// with an fcntl record lock (open file description locks, or POSIX ones where those are missing),
// which NFS and SMB carry to the server, and writes its computer's name into it. The lock goes with
// the process, or with the computer once the server finds it gone; the name stays only as a hint.
// The file is private, and one left there by another user is replaced, so no one else can hold it.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        First,          // this program runs in the folder; the lock is held until it ends
        Raised,         // another one runs and was asked to come to the front
        AlreadyRunning, // another one runs and does not answer (or another user answers in its name)
        OtherComputer,  // the folder's own lock is held: a program runs in it elsewhere (holder())
    };

    // Looks at the working folder. Where no lock can be taken at all, the program runs.
    Start start();
    // While this is the first program: what a second start asks for.
    void setRaiseAction(std::function<void()> action) { raise_ = std::move(action); }
    // After OtherComputer: the name of the computer that holds the folder, as it wrote it (may be empty).
    const std::string& holder() const { return holder_; }

    ~SingleInstance() override;

  private:
    void answer();
    bool lockFolder();

    int lockFd_ = -1;
    int folderLockFd_ = -1;
    std::string holder_;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> raise_;
};

} // namespace stolbik
