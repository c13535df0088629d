/*
 * Sets up a precise timer whose timeouts do nothing until a tick function is set.
 */
#include "app/QtCoinTimer.h"

#include "rewards/Coin.h"

namespace stolbik {

QtCoinTimer::QtCoinTimer() {
    timer_.setInterval(coinPace.tick);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (tick_) tick_();
    });
}

} // namespace stolbik
