#pragma once

#include "screens/Services.h"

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
    bool windowClosing(ScreenId screen);

    QWidget* visibleWindow() const;
    bool ended() const { return ended_; }

  private:
    void endProgram();

    std::map<ScreenId, ScreenWindow*> windows_;
    bool ended_ = false;
};

} // namespace stolbik
