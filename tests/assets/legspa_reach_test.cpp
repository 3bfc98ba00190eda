// The leg spa's hit boxes come from its frame sizes. These checks put the frames where the
// screen puts them and make sure every step can be done with an ordinary finger stroke: a strip
// can be pulled by stroking it, the soap counts where its arrow points, rubbing anywhere on a
// shin counts for the creams, and the showers reach the foam and the masks over the whole leg.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/legspa/LagSpaView_layout.h"
#include "assets/catalogue_reader.h"

namespace {

using catalogue_reader::frameSizes;
namespace L = legspa_layout;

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

Point at(eng::Vec2 p) {
  return {p.x, p.y};
}

// Points on the shins: the drop places, drops 1 to 5 on the left leg, 6 to 10 on the right.
std::vector<Point> shin(int first) {
  std::vector<Point> points;
  for (int i = first; i < first + 5; ++i) points.push_back(at(L::kDrop[i]));
  return points;
}
const std::vector<Point> kLeftShin = shin(1);
const std::vector<Point> kRightShin = shin(6);

TEST(LegSpaReach, EachLaidStripCoversItsSpotAndTakesAPullInOneStroke) {
  // A pull is 11 moves inside the strip; a brisk stroke moves about 10 points a frame.
  const double kStrokeNeeded = 11 * 10;
  const eng::Vec2 carried = L::rowOf(L::WaxStrip).drag;
  for (int i = 1; i <= L::kStrips; ++i) {
    SCOPED_TRACE("strip " + std::to_string(i));
    const Point spot = at(L::kWaxSpot[i]), place = at(L::kWaxStrip[i]);
    Box strip = boxOf(L::kWaxStripFrame, place.x, place.y);
    // The arrow points at the spot: a finger put there and stroking down pulls the strip.
    EXPECT_TRUE(strip.contains(spot.x, spot.y));
    EXPECT_GE(strip.height(), kStrokeNeeded);
    // The strip carried above the finger as its row says is laid when the finger is on the spot.
    EXPECT_TRUE(boxOf(L::kWaxStripFrame, spot.x + carried.x, spot.y + carried.y)
                    .hits(Box{spot.x, spot.y, spot.x, spot.y}));
  }
}

TEST(LegSpaReach, SoapHeldWhereItsArrowPointsCountsForThatLeg) {
  // The soap's arrows point at the wax layers' places; the soap's target is its centre.
  const struct {
    Point arrow, spot;
  } legs[] = {{at(L::kWaxMasks[0].at), at(L::kPluck[1])},
              {at(L::kWaxMasks[1].at), at(L::kPluck[4])}};
  for (const auto& leg : legs) {
    Box target = boxOf(L::kTargetFrame, leg.arrow.x, leg.arrow.y, 0.7, 0.7);
    EXPECT_TRUE(target.hits(boxOf(L::kPluckSpotFrame, leg.spot.x, leg.spot.y)))
        << "soap at (" << leg.arrow.x << ", " << leg.arrow.y << ")";
  }
}

TEST(LegSpaReach, RubbingAnywhereOnAShinCountsForBothCreams) {
  const Point leftDot = at(L::kDotLeft), rightDot = at(L::kDotRight);
  for (const char* dot : {L::kCreamDotFrame, L::kRedCreamDotFrame}) {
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
  auto nozzleAt = [](const Point& p) { return boxOf(L::kNozzleFrame, p.x, p.y, 1.5, 0.3); };
  Box foam = boxOf(L::kSoapBubbleFrame, L::kSoapBubble[0].x, L::kSoapBubble[0].y, 1.1, 1.1);
  Box leftMask = boxOf(L::kGreenMasks[0].frame, L::kGreenMasks[0].at.x, L::kGreenMasks[0].at.y);
  Box rightMask = boxOf(L::kGreenMasks[1].frame, L::kGreenMasks[1].at.x, L::kGreenMasks[1].at.y);
  for (const Point& p : kLeftShin) {
    EXPECT_TRUE(nozzleAt(p).hits(foam)) << p.x << ", " << p.y;
    EXPECT_TRUE(nozzleAt(p).hits(leftMask)) << p.x << ", " << p.y;
  }
  for (const Point& p : kRightShin) EXPECT_TRUE(nozzleAt(p).hits(rightMask)) << p.x << ", " << p.y;
}

}  // namespace
