#pragma once

#include "platform/WavPlayer.h"
#include "screens/Screen.h"

#include <map>
#include <memory>
#include <string>

namespace stolbik {

class ScreenWindow;
struct Settings;
class WindowHost;

// Side effects a test may replace; null means the real one.
struct ProgramOverrides {
    Dialogs* dialogs = nullptr;
    WavPlayer* sound = nullptr;
    RandomSource* random = nullptr;
    TaskClock* clock = nullptr;
    const Settings* settings = nullptr; // null: read from "settings.ini" in the working folder
};

// The whole program on a running QApplication: fonts, the real services, the screens of
// screens/ScreenList.h made in their order, and one window and one coin timer for each.
class Program {
  public:
    explicit Program(ProgramOverrides overrides = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Names the child's folder in every window's title: "Сложение чисел — маша".
    void nameFolder(const std::string& name);

    // Shows the main window, the first screen of the list.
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
    // What the screens' sounds are played through: the override, the SDL player made with the
    // settings' volume, or, with the sound switched off in the settings, a player that does nothing.
    WavPlayer& soundOutput() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<WindowHost> host_;
    std::map<ScreenId, std::unique_ptr<Screen>> screens_;
    std::map<ScreenId, std::unique_ptr<ScreenWindow>> windows_;
};

} // namespace stolbik
