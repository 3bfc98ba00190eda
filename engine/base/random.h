// The engine's seeded random source. Every random choice of the game and of the engine (particles,
// stamp angles) draws from it, so a run with the same seed repeats exactly. The program's --seed
// option sets the seed; tests set it themselves.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}

  // The shared source.
  static Random& global();

  void seed(uint32_t s) { gen_.seed(s); }
  uint32_t next() { return static_cast<uint32_t>(gen_()); }
  // A whole number from lo to hi, both included (hi < lo gives lo).
  int nextInt(int lo, int hi);
  // A number in [0, 1).
  float nextFloat();
  // A number in [lo, hi).
  float nextFloat(float lo, float hi) { return lo + (hi - lo) * nextFloat(); }

 private:
  // mt19937's output sequence is fixed by the C++ standard, so every platform draws the same
  // numbers; the ranges are mapped by hand because the standard distributions are not.
  std::mt19937 gen_;
};

}  // namespace eng
