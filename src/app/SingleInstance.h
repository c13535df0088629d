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
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        First,          // this program runs in the folder; the lock is held until it ends
        Raised,         // another one runs and was asked to come to the front
        AlreadyRunning, // another one runs and does not answer (or another user answers in its name)
    };

    // Looks at the working folder. Where no lock can be taken at all, the program runs.
    Start start();
    // While this is the first program: what a second start asks for.
    void setRaiseAction(std::function<void()> action) { raise_ = std::move(action); }

    ~SingleInstance() override;

  private:
    void answer();

    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> raise_;
};

} // namespace stolbik
