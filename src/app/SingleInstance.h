#pragma once

#include <QObject>

#include <functional>
#include <string>

class QSocketNotifier;

namespace stolbik {

// One program per working folder, so that two copies never save over each other's scores.
// The folder itself is locked (flock on the folder: the kernel lets go when the process ends, so a
// crash never leaves the lock behind, and no file is added to the folder). The program holding it
// listens on an abstract local socket named after the folder and the user; a second start asks it
// there to come to the front.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Start {
        First,          // this program runs in the folder; the lock is held until it ends
        Raised,         // another one runs and was asked to come to the front
        AlreadyRunning, // another one runs (of another user, or not answering)
    };

    // Looks at the working folder. A folder that cannot be opened is not locked, and the program runs.
    Start start();
    // While this is the first program: what a second start asks for.
    void setRaiseAction(std::function<void()> action) { raise_ = std::move(action); }

    ~SingleInstance() override;

  private:
    void answer();

    int folderFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> raise_;
};

} // namespace stolbik
