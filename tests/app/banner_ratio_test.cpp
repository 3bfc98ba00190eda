// The host's banner squeeze takes only ratios above 0 and at most 1; anything else is ignored
// with one warning, and neither the screen nor the store changes.
#include <cmath>
#include <limits>

#include "app/entry_points.h"
#include "game/game_fixture.h"

TEST_F(GameTest, BannerRatiosOutsideZeroToOneAreIgnored) {
  launch();
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(),
                       -1.0f,
                       0.0f,
                       1.5f};
  for (float ratio : bad) {
    log->clear();
    native::scaleUpView(nullptr, nullptr, ratio);
    advance(0.6);
    EXPECT_EQ(scene()->getScaleY(), 1.0f) << ratio;
    EXPECT_EQ(eng::settings().getFloat("adScaleRatio"), 1.0f) << ratio;
    EXPECT_EQ(log->count("banner squeeze ratio"), 1u) << ratio;
  }
  native::scaleUpView(nullptr, nullptr, 0.5f);
  advance(0.6);
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("adScaleRatio"), 0.5f);
}
