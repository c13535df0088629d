#pragma once

#include "Services.h"

#include <QTimer>

#include <functional>

namespace stolbik {

// The coin timer on Qt's event loop. The screens ask for 1 ms; 15 ms gives the fall the pace it was
// made for (85 to 91 ticks, about 1.3 seconds), which a 1 ms timer would squeeze into a blink.
class QtCoinTimer final : public Timer {
  public:
    static constexpr int IntervalMs = 15;

    QtCoinTimer();
    // The screen does not exist yet when its timer is made, so the tick is connected afterwards.
    void setTick(std::function<void()> tick) { tick_ = std::move(tick); }

    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
    std::function<void()> tick_;
};

} // namespace stolbik
