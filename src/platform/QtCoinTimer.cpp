/*
 * Calls the function given to setTick at each timeout, if there is one.
 */
#include "QtCoinTimer.h"

namespace stolbik {

QtCoinTimer::QtCoinTimer() {
    timer_.setInterval(IntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (tick_) tick_();
    });
}

} // namespace stolbik
