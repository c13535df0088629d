#pragma once

#include "controls/ControlSet.h"
#include "controls/Keys.h"
#include "screens/Services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stolbik {

// One of the screens as the view sees it: its controls, the click actions of its pictures,
// labels and buttons by control name, and the tick of its coin timer.
class Screen {
  public:
    virtual ~Screen() = default;

    virtual ScreenId id() const = 0;
    virtual std::string_view title() const = 0; // the window title, UTF-8

    ControlSet& controls() { return controls_; }
    const ControlSet& controls() const { return controls_; }

    // The click action of a control (picture, label, push or level button). Names without an action are
    // ignored, and so are disabled controls and hidden ones, except a picture held down by its own press.
    virtual void click(std::string_view control) = 0;
    // One tick of the coin timer; only the column screens have one.
    virtual void tick() {}
    // The control that a key works now, or empty when the key does nothing here. The view presses that
    // control as a click on it would, so a key follows every rule of the click.
    virtual std::string keyControl(Key) const { return {}; }

    // The view's echo of the sounds: told what to show whenever the screen plays a sound that a child
    // who cannot hear it would otherwise miss.
    using EchoListener = std::function<void(const Echo&)>;
    void setEchoListener(EchoListener listener) { echoListener_ = std::move(listener); }

    // The score file and score that the exit question would save now; nothing before a player is chosen.
    struct PendingScore {
        std::string file;
        std::int32_t score;
    };
    virtual std::optional<PendingScore> pendingScore() const { return std::nullopt; }

  protected:
    explicit Screen(ControlSet controls) : controls_(std::move(controls)) {}
    void echo(const Echo& echo) const {
        if (echoListener_) echoListener_(echo);
    }

  private:
    ControlSet controls_;
    EchoListener echoListener_;
};

} // namespace stolbik
