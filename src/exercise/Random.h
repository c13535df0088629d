#pragma once

namespace stolbik {

// The program's one pseudo-random source, shared by the screens' task generation.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual int next(int n) = 0; // uniform in 0 .. n-1
};

} // namespace stolbik
