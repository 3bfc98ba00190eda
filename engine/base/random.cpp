#include "base/random.h"

namespace eng {

Random& Random::global() {
  static Random r;
  return r;
}

int Random::nextInt(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>((uint64_t(next()) * span) >> 32));
}

float Random::nextFloat() {
  // 24 random bits: every value is exact in a float and strictly below 1.
  return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
