#pragma once

// Random sources for tests and picture drivers that choose what a task draws, with no test framework.
#include "exercise/Random.h"

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace stolbik {

// Hands out the given values in turn (each taken modulo the range asked for), then 0.
class ChosenDraws final : public RandomSource {
  public:
    explicit ChosenDraws(std::vector<int> draws = {}) : draws_(std::move(draws)) {}
    void seedFromClock() override {}
    int next(int n) override { return next_ < draws_.size() ? draws_[next_++] % n : 0; }

  private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// Uniform draws from a fixed seed, the same on every run.
struct SeededRandom final : RandomSource {
    std::mt19937 engine;
    explicit SeededRandom(unsigned seed) : engine(seed) {}
    void seedFromClock() override {}
    int next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
};

} // namespace stolbik
