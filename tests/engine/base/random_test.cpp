// The seeded random source every deterministic run depends on.
#include <gtest/gtest.h>

#include "base/random.h"

namespace eng {
namespace {

TEST(RandomSource, RepeatsForASeedAndKeepsRanges) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
  a.seed(7);
  b.seed(7);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.nextInt(0, 359);
    ASSERT_EQ(v, b.nextInt(0, 359));
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 359);
    sawLo |= v == 0;
    // Both bounds must turn up in 2000 draws over 360 values. The seed is fixed, so the outcome is
    // the same on every run.
    sawHi |= v == 359;
    float f = a.nextFloat();
    // Drawn only to keep b in step with a.
    b.nextFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(a.nextInt(5, 5), 5);
}

}  // namespace
}  // namespace eng
