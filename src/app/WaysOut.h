#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace stolbik {

// Leads every way the program can be ended from outside to one action, run on the event loop:
// SIGTERM (logout, shutdown), SIGINT (Ctrl-C) and SIGHUP (the terminal or session going away) come
// in through a pipe, as signal handlers may do nothing else; the desktop session's end asks for the
// scores to be saved. A second signal of the same kind ends the program at once.
class WaysOut final : public QObject {
    Q_OBJECT
  public:
    WaysOut(std::function<void()> leave, std::function<void()> save);
    ~WaysOut() override;
    WaysOut(const WaysOut&) = delete;
    WaysOut& operator=(const WaysOut&) = delete;

  private:
    void signalArrived();

    std::function<void()> leave_;
    QSocketNotifier* notifier_ = nullptr;
};

// Runs last at exit() when the program is ended from inside a library (Qt ends the process with
// exit() when the connection to the display breaks): the action is set while the program runs.
void setLastChance(std::function<void()> action);

} // namespace stolbik
