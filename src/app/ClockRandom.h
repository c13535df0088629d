/*
 * A random source that repeats one fixed sequence on every run until seedFromClock is called.
 */
#pragma once

#include "exercise/Random.h"

#include <random>

namespace stolbik {

class ClockRandom final : public RandomSource {
  public:
    void seedFromClock() override;
    int next(int n) override;

  private:
    std::mt19937 engine_;
};

} // namespace stolbik
