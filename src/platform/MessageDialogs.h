#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace stolbik {

// The exit question and the error box as Qt message boxes over the screen that is showing.
class MessageDialogs {
  public:
    // Gives the window the boxes are shown over (may be null).
    explicit MessageDialogs(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

    // The exit question; true only for Yes (Escape and closing the box are No).
    bool askExit(std::string_view text);
    void showError(std::string_view text);
    // A failed save: true for "try again", false for "leave without saving" (Escape, closing the box).
    bool askRetry(std::string_view text);

  private:
    std::function<QWidget*()> owner_;
};

} // namespace stolbik
