#pragma once

#include "Screen.h"

#include <functional>
#include <map>
#include <memory>

namespace stolbik {

class ScreenWindow;
class WindowHost;

// How the screens are made: the real factories in the program, small stand-ins in some tests.
struct ScreenFactories {
    std::function<std::unique_ptr<Screen>(const Services&, Timer&)> vych;
    std::function<std::unique_ptr<Screen>(const Services&, Timer&)> sum;
    std::function<std::unique_ptr<Screen>(const Services&)> umn;
};

// Side effects a test may replace; null means the real one.
struct ProgramOverrides {
    Dialogs* dialogs = nullptr;
    SoundPlayer* sound = nullptr;
    RandomSource* random = nullptr;
};

// The whole program on a running QApplication: fonts, the real services, the three screens made in
// the order subtraction, addition, multiplication, and one window for each.
class Program {
  public:
    explicit Program(const ScreenFactories& factories, ProgramOverrides overrides = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window, the subtraction screen.
    void start();

    // Saves the current player's score of every screen as the exit question does, to the same files;
    // a failure is reported on stderr. False if any failed.
    bool saveScores();
    // The way out for everything but the exit question (the window system's close, a signal, the
    // session's end): saves as above, then ends. Does nothing once the program has ended.
    void leave();

    Screen& screen(ScreenId id) const { return *screens_.at(id); }
    ScreenWindow& window(ScreenId id) const { return *windows_.at(id); }
    WindowHost& host() const { return *host_; }

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<WindowHost> host_;
    std::map<ScreenId, std::unique_ptr<Screen>> screens_;
    std::map<ScreenId, std::unique_ptr<ScreenWindow>> windows_;
};

} // namespace stolbik
