#pragma once

#include "controls/ControlSet.h"

#include <functional>
#include <string>
#include <string_view>

namespace stolbik {

enum class PointerButton : std::uint8_t { Primary, Secondary, Middle };

// Turns pointer presses and releases on a screen's pictures and labels into click actions,
// with the image-button rule: a press on a picture that has a pressed look hides the picture and
// shows the pressed look; the release goes to the pressed control wherever the pointer is, runs the
// click action only when it is inside that control and is not the second press of a double click,
// and then always shows the picture again and hides the pressed look.
// Only the primary button works the controls; the others are ignored, so nothing is left stuck.
class PointerRouter {
  public:
    using ClickAction = std::function<void(std::string_view control)>;

    PointerRouter(ControlSet& controls, ClickAction click);

    void press(int x, int y, PointerButton button, bool doubleClick = false);
    void release(int x, int y, PointerButton button);
    // Gives up the press being held as a release outside it would: the picture comes back, nothing acts.
    // For a release that will never come, as when a modal box takes the pointer.
    void cancel();

    // The control that holds the pointer between a press and its release, or empty.
    const std::string& captured() const { return captured_; }

    // A key of the keyboard that works a control: the control shows its pressed look and acts at once,
    // as a click released on it would; endTap brings the picture back (the view calls it a moment later,
    // so the child sees which key was taken). A new tap ends the one before it first.
    void tap(const std::string& name);
    void endTap();
    // The control whose pressed look a key is showing, or empty.
    const std::string& tapped() const { return tapped_; }

  private:
    ControlSet& controls_;
    ClickAction click_;
    std::string captured_;
    std::string pressedLook_;
    bool doubleClick_ = false;
    std::string tapped_;
    std::string tappedLook_;
};

} // namespace stolbik
