#include "controls/PointerRouter.h"

#include <utility>

namespace stolbik {

PointerRouter::PointerRouter(ControlSet& controls, ClickAction click)
    : controls_(controls), click_(std::move(click)) {}

void PointerRouter::press(int x, int y, PointerButton button, bool doubleClick) {
    if (button != PointerButton::Primary) return;
    endTap(); // the picture a key showed pressed is back before the pointer looks for what it is on
    // A new press while one is held means the release of the old one was lost on the way.
    if (!captured_.empty()) cancel();
    const Control* target = controls_.hitTest(x, y);
    if (target == nullptr) return;
    captured_ = target->name;
    pressedLook_ = target->pressedLook;
    doubleClick_ = doubleClick;
    if (!pressedLook_.empty()) {
        controls_.hide(captured_);
        controls_.show(pressedLook_);
    }
}

void PointerRouter::release(int x, int y, PointerButton button) {
    if (button != PointerButton::Primary || captured_.empty()) return;
    // Taken out first: the click action may open a modal question whose own events come back here.
    const std::string name = std::exchange(captured_, {});
    const std::string look = std::exchange(pressedLook_, {});
    if (!doubleClick_ && controls_.at(name).rect.contains(x, y)) click_(name);
    if (!look.empty()) {
        controls_.show(name);
        controls_.hide(look);
    }
}

void PointerRouter::cancel() {
    const std::string name = std::exchange(captured_, {});
    const std::string look = std::exchange(pressedLook_, {});
    if (name.empty() || look.empty()) return;
    controls_.show(name);
    controls_.hide(look);
}

void PointerRouter::tap(const std::string& name) {
    endTap();
    if (!controls_.has(name)) return;
    const std::string look = controls_.at(name).pressedLook;
    // The pointer holds this very picture: its own release brings it back, and the key only acts.
    if (!look.empty() && captured_ != name) {
        controls_.hide(name);
        controls_.show(look);
        tapped_ = name;
        tappedLook_ = look;
    }
    click_(name);
}

void PointerRouter::endTap() {
    const std::string name = std::exchange(tapped_, {});
    const std::string look = std::exchange(tappedLook_, {});
    if (name.empty()) return;
    controls_.show(name);
    controls_.hide(look);
}

} // namespace stolbik
