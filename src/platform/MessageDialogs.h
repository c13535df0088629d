#pragma once

#include "Services.h"

#include <functional>

class QWidget;

namespace stolbik {

// The exit question and the error box as Qt message boxes over the screen that is showing.
class MessageDialogs final : public Dialogs {
  public:
    // Gives the window the boxes are shown over (may be null).
    explicit MessageDialogs(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

    bool askExit(std::string_view text) override;
    void showError(std::string_view text) override;
    bool askRetry(std::string_view text) override;

  private:
    std::function<QWidget*()> owner_;
};

} // namespace stolbik
