/*
 * Controls sit in a vector in creation order, and a map turns a name into a position there. Reads
 * go through at; setters go through mut and then assign, which skips equal values, counts the
 * revision and calls the listener. Nothing here removes or reorders controls, so stored positions
 * stay valid.
 */
#include "controls/ControlSet.h"

#include <stdexcept>

namespace stolbik {

Control& ControlSet::add(Control control) {
    if (index_.count(control.name) != 0) throw std::logic_error("duplicate control " + control.name);
    // Before the push, size() is the position the control will get: 0 for the first. The name must
    // be copied before the move below.
    index_.emplace(control.name, controls_.size());
    controls_.push_back(std::move(control));
    // A later add may reallocate the vector and leave this reference dangling.
    return controls_.back();
}

bool ControlSet::has(std::string_view name) const {
    return index_.find(name) != index_.end();
}

const Control& ControlSet::at(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control " + std::string(name));
    return controls_[it->second];
}

Control& ControlSet::mut(std::string_view name) {
    // An unknown name throws in at, before a setter changes anything.
    return const_cast<Control&>(at(name));
}

void ControlSet::setVisible(std::string_view name, bool visible) {
    Control& c = mut(name);
    assign(c, c.visible, visible);
}
void ControlSet::setEnabled(std::string_view name, bool enabled) {
    Control& c = mut(name);
    assign(c, c.enabled, enabled);
}
void ControlSet::setLeft(std::string_view name, int left) {
    Control& c = mut(name);
    assign(c, c.rect.left, left);
}
void ControlSet::setTop(std::string_view name, int top) {
    Control& c = mut(name);
    assign(c, c.rect.top, top);
}
void ControlSet::setText(std::string_view name, std::string text) {
    Control& c = mut(name);
    assign(c, c.text, std::move(text));
}
void ControlSet::setTextColour(std::string_view name, Colour colour) {
    Control& c = mut(name);
    assign(c, c.textColour, colour);
}

void ControlSet::setBackground(std::string_view name, Colour colour) {
    Control& c = mut(name);
    assign(c, c.background, colour);
}

const Control* ControlSet::hitTest(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const Control& c = *it;
        if (c.kind != Kind::Picture && c.kind != Kind::Label) continue;
        if (!c.visible || !c.rect.contains(x, y)) continue;
        // A disabled picture lets the press through to what lies beneath; a disabled label still
        // takes it.
        if (c.kind == Kind::Picture && !c.enabled) continue;
        return &c;
    }
    return nullptr;
}

bool ControlSet::takesClick(std::string_view name) const {
    if (!has(name)) return false;
    const Control& c = at(name);
    // An unknown pressedLook name makes visible throw.
    const bool held = !c.pressedLook.empty() && visible(c.pressedLook);
    return c.enabled && (c.visible || held);
}

} // namespace stolbik
