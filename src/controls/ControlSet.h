#pragma once

#include "controls/Control.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik {

// The controls of one screen in creation order (the drawing order of pictures and labels).
// Every change goes through the setters, which count a revision so a view knows when to repaint.
class ControlSet {
  public:
    Control& add(Control control);

    bool has(std::string_view name) const;
    const Control& at(std::string_view name) const; // throws std::out_of_range for an unknown name
    const std::vector<Control>& all() const { return controls_; }

    void show(std::string_view name) { setVisible(name, true); }
    void hide(std::string_view name) { setVisible(name, false); }
    void setVisible(std::string_view name, bool visible);
    void enable(std::string_view name) { setEnabled(name, true); }
    void disable(std::string_view name) { setEnabled(name, false); }
    void setEnabled(std::string_view name, bool enabled);
    void setLeft(std::string_view name, int left);
    void setTop(std::string_view name, int top);
    void setText(std::string_view name, std::string text);
    void setTextColour(std::string_view name, Colour colour);
    void setBackground(std::string_view name, Colour colour); // a label's

    bool visible(std::string_view name) const { return at(name).visible; }
    bool enabled(std::string_view name) const { return at(name).enabled; }
    const std::string& text(std::string_view name) const { return at(name).text; }

    // The picture or label that takes a pointer press at (x, y): the last created one that is visible
    // and contains the point, skipping disabled pictures (they ignore the pointer). Buttons are not
    // considered: they lie above all pictures and labels and take their own clicks.
    const Control* hitTest(int x, int y) const;

    // Whether a click on the control may run its action: it is enabled and either visible or held down,
    // that is hidden by its own press with its pressed look showing in its place.
    bool takesClick(std::string_view name) const;

    std::uint64_t revision() const { return revision_; }
    // Called after every change with the control as it was and as it is; the view repaints what the
    // change covers, the old place and the new.
    using ChangeListener = std::function<void(const Control& before, const Control& after)>;
    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

  private:
    Control& mut(std::string_view name);
    // Sets a field of the control and counts a change only when the value really differs.
    template <typename T> void assign(Control& control, T& field, T value) {
        if (field == value) return;
        const Control before = listener_ ? control : Control{};
        field = std::move(value);
        ++revision_;
        if (listener_) listener_(before, control);
    }

    std::vector<Control> controls_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::uint64_t revision_ = 0;
    ChangeListener listener_;
};

} // namespace stolbik
