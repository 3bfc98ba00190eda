/*
 * Pins down that the edges of a Rect belong to it, for points and for other rectangles, even when
 * it has no size.
 */
#include <gtest/gtest.h>

#include "base/geometry.h"

namespace eng {
namespace {

TEST(Rect, ContainsAndIntersectsAreInclusive) {
  // Spans x from 10 to 40 and y from 20 to 60.
  Rect r{10, 20, 30, 40};
  EXPECT_TRUE(r.contains({10, 20}));
  EXPECT_TRUE(r.contains({40, 60}));
  EXPECT_FALSE(r.contains({40.01f, 60}));
  EXPECT_TRUE(r.intersects(Rect{40, 60, 5, 5}));  // touching corner
  EXPECT_FALSE(r.intersects(Rect{40.5f, 60, 5, 5}));
  Rect point{5, 5, 0, 0};
  EXPECT_TRUE(point.contains({5, 5}));
  EXPECT_TRUE(point.intersects(Rect{0, 0, 5, 5}));
  EXPECT_FALSE(point.intersects(Rect{0, 0, 4.9f, 4.9f}));
}

}  // namespace
}  // namespace eng
