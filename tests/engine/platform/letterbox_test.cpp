/*
 * Pins down how a 3:4 picture is fitted into a window and how window pixels become picture pixels.
 * Table cases check the fitted rectangle; a full HD box then checks that a press outside the
 * picture gives nothing while a drag is held to its nearest edge.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FitCase {
  const char* name;
  int windowW, windowH;
  eng::Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsThePicturesShapeCentred) {
  const FitCase& c = GetParam();
  EXPECT_EQ(eng::Letterbox::fit(c.windowW, c.windowH, {768, 1024}), c.expected);
}

// Expected boxes are x, y, width, height. At 1920 by 1080 the height limits: 1080 * 768 / 1024 =
// 810 wide, leaving (1920 - 810) / 2 = 555 on the left. A single spare pixel halves to 0.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{"ThreeByFour", 600, 800, {0, 0, 600, 800}},
                                           FitCase{"FullHdScreen", 1920, 1080, {555, 0, 810, 1080}},
                                           FitCase{"TallAndNarrow", 300, 1000, {0, 300, 300, 400}},
                                           FitCase{"OddWidthBar", 601, 800, {0, 0, 600, 800}},
                                           FitCase{"OnePixel", 1, 1, {0, 0, 1, 1}},
                                           FitCase{"NoWindow", 0, 800, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<FitCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(Letterbox, PressesOnTheBarsReachNothingAndDragsStayOnThePicture) {
  const eng::Letterbox box = eng::Letterbox::fit(1920, 1080, {768, 1024});  // x 555..1364
  EXPECT_EQ(box.press({555, 0}), eng::Vec2(0, 0));
  EXPECT_EQ(box.press({1364, 1079}), eng::Vec2(809, 1079));
  EXPECT_EQ(box.press({960, 540}), eng::Vec2(405, 540));
  for (eng::Vec2 bar : {eng::Vec2(554, 540), eng::Vec2(1365, 540), eng::Vec2(0, 0),
                        eng::Vec2(1919, 1079), eng::Vec2(960, 1080), eng::Vec2(960, -1)})
    EXPECT_FALSE(box.press(bar)) << bar.x << "," << bar.y;
  // Drags subtract the box's corner, then clamp: 1919 - 555 = 1364 is held to 809.
  EXPECT_EQ(box.drag({0, 540}), eng::Vec2(0, 540));
  EXPECT_EQ(box.drag({1919, -50}), eng::Vec2(809, 0));
  EXPECT_EQ(box.drag({1000, 2000}), eng::Vec2(445, 1079));
}

}  // namespace
