#pragma once

#include "screens/Services.h"

#include <functional>
#include <map>

class QWidget;

namespace stolbik {

class ScreenWindow;

// Shows and hides the screens' windows. The subtraction screen is the main window: closing it ends
// the program once the event being handled is finished.
class WindowHost final : public ScreenHost {
  public:
    void add(ScreenId id, ScreenWindow* window);

    void show(ScreenId screen) override;
    void hide(ScreenId screen) override;
    void close(ScreenId screen) override;

    // What the window system's close command does to a screen's window; true lets it close.
    // Where it ends the program, the ending is asked of the program (see setEnding).
    bool windowClosing(ScreenId screen);
    // What ends the program when the window system closes it; by default end().
    void setEnding(std::function<void()> ending) { ending_ = std::move(ending); }

    QWidget* visibleWindow() const;
    // Brings the screen that is showing to the front, as far as the window system lets it.
    void bringToFront();
    bool ended() const { return ended_; }
    // Hides every screen and ends the event loop once the event being handled is finished.
    void end();

  private:
    std::map<ScreenId, ScreenWindow*> windows_;
    std::function<void()> ending_;
    bool ended_ = false;
};

} // namespace stolbik
