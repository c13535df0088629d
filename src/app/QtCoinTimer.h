#pragma once

#include "screens/Services.h"

#include <QTimer>

#include <functional>

namespace stolbik {

// The coin timer on Qt's event loop, ticking at the coin's pace (rewards/Coin.h).
class QtCoinTimer final : public Timer {
  public:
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
