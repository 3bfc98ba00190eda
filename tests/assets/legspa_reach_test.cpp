// The leg spa's hit boxes come from its frame sizes. These checks put the frames where the
// screen puts them and make sure every step can be done with an ordinary finger stroke: a strip
// can be pulled by stroking it, the soap counts where its arrow points, rubbing anywhere on a
// shin counts for the creams, and the showers reach the foam and the masks over the whole leg.
#include <gtest/gtest.h>

#include <string>

#include "assets/catalogue_reader.h"

namespace {

using catalogue_reader::frameSizes;

struct Box {
  double x0, y0, x1, y1;
  bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool hits(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  double height() const { return y1 - y0; }
};

// The box of a sprite of `frame` at (x, y) with scale (sx, sy), anchored at its centre.
Box boxOf(const std::string& frame, double x, double y, double sx = 1, double sy = 1) {
  auto it = frameSizes().find(frame);
  if (it == frameSizes().end()) {
    ADD_FAILURE() << "no frame \"" << frame << "\" in the asset build";
    return {x, y, x, y};
  }
  double hw = it->second.w * sx / 2, hh = it->second.h * sy / 2;
  return {x - hw, y - hh, x + hw, y + hh};
}

struct Point {
  double x, y;
};

// Points on the shins: the drop places, left leg then right leg.
const Point kLeftShin[] = {
    {311.12, 507.01}, {346.06, 510}, {323.1, 463.08}, {345.06, 431.13}, {317.11, 396.19}};
const Point kRightShin[] = {
    {404.97, 516.99}, {434.92, 503.01}, {412.95, 460.09}, {452.89, 451.1}, {431.92, 410.17}};

TEST(LegSpaReach, EachLaidStripCoversItsSpotAndTakesAPullInOneStroke) {
  struct Strip {
    Point spot, place;
  };
  const Strip strips[] = {
      {{313.12, 494.03}, {294.15, 488.04}}, {{348.06, 493.03}, {321.1, 487.04}},
      {{315.11, 399.19}, {295.15, 401.18}}, {{346.06, 404.18}, {319.11, 401.18}},
      {{401.97, 497.02}, {386.99, 484.05}}, {{433.92, 498.02}, {415.95, 481.05}},
      {{417.94, 430.13}, {402.97, 397.19}}, {{448.89, 434.13}, {428.93, 395.19}},
  };
  // A pull is 11 moves inside the strip; a brisk stroke moves about 10 points a frame.
  const double kStrokeNeeded = 11 * 10;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("strip " + std::to_string(i + 1));
    Box strip = boxOf("Lag_spa_Move_Tool6.png", strips[i].place.x, strips[i].place.y);
    // The arrow points at the spot: a finger put there and stroking down pulls the strip.
    EXPECT_TRUE(strip.contains(strips[i].spot.x, strips[i].spot.y));
    EXPECT_GE(strip.height(), kStrokeNeeded);
    // The strip carried 40 above the finger is laid when the finger is on the spot.
    EXPECT_TRUE(
        boxOf("Lag_spa_Move_Tool6.png", strips[i].spot.x, strips[i].spot.y + 40)
            .hits(Box{strips[i].spot.x, strips[i].spot.y, strips[i].spot.x, strips[i].spot.y}));
  }
}

TEST(LegSpaReach, SoapHeldWhereItsArrowPointsCountsForThatLeg) {
  // The soap's arrows point at the wax layers' places; the soap's target is its centre.
  const struct {
    Point arrow, spot;
  } legs[] = {{{326.09, 427.14}, {320.1, 482.05}}, {{425.93, 431.13}, {424.93, 491.03}}};
  for (const auto& leg : legs) {
    Box target = boxOf("CloseNormal.png", leg.arrow.x, leg.arrow.y, 0.7, 0.7);
    EXPECT_TRUE(target.hits(boxOf("Lag_Vax_Lag5Enjury.png", leg.spot.x, leg.spot.y)))
        << "soap at (" << leg.arrow.x << ", " << leg.arrow.y << ")";
  }
}

TEST(LegSpaReach, RubbingAnywhereOnAShinCountsForBothCreams) {
  const Point leftDot{330.09, 446.11}, rightDot{435.91, 441.12};
  for (const char* dot : {"spa_Cream_dot.png", "spa_redCream_Dot.png"}) {
    SCOPED_TRACE(dot);
    Box left = boxOf(dot, leftDot.x, leftDot.y), right = boxOf(dot, rightDot.x, rightDot.y);
    for (const Point& p : kLeftShin) EXPECT_TRUE(left.contains(p.x, p.y)) << p.x << ", " << p.y;
    for (const Point& p : kRightShin) EXPECT_TRUE(right.contains(p.x, p.y)) << p.x << ", " << p.y;
    // 30 rubs are a second or two of strokes along the shin.
    EXPECT_GE(left.height(), 150);
  }
}

TEST(LegSpaReach, ShowerHeadOverAnyPartOfAShinReachesFoamAndMask) {
  // The nozzle target sits at the shower head; put the head over each point of the shins.
  auto nozzleAt = [](const Point& p) { return boxOf("Sower_dumy.png", p.x, p.y, 1.5, 0.3); };
  Box foam = boxOf("Lag_Spa_Soap-Bubble.png", 325.1, 429.14, 1.1, 1.1);
  Box leftMask = boxOf("Green_mask2.png", 324.1, 428.14);
  Box rightMask = boxOf("Green_mask1.png", 428.93, 424.14);
  for (const Point& p : kLeftShin) {
    EXPECT_TRUE(nozzleAt(p).hits(foam)) << p.x << ", " << p.y;
    EXPECT_TRUE(nozzleAt(p).hits(leftMask)) << p.x << ", " << p.y;
  }
  for (const Point& p : kRightShin) EXPECT_TRUE(nozzleAt(p).hits(rightMask)) << p.x << ", " << p.y;
}

}  // namespace
