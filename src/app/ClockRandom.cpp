/*
 * Seeds a random engine from the system clock's nanoseconds and draws uniform integers from it.
 */
#include "app/ClockRandom.h"

#include <chrono>

namespace stolbik {

void ClockRandom::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::mt19937::result_type>(std::chrono::nanoseconds(now).count()));
}

int ClockRandom::next(int n) {
    // The distribution needs a range that is not empty, so n of zero or less also gives 0.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace stolbik
