// The start-up steps that have little to show on a desktop still run: the surface the game asks
// for, the view it creates when the platform has none, and the frame statistics switched off.
#include "game/game_fixture.h"

TEST_F(GameTest, StartUpSetsTheSurfaceTheViewAndTheFrameStatistics) {
  auto& director = eng::Director::instance();
  director.setSurfaceFormat({5, 6, 5, 0, 0, 0});
  director.setDisplayStats(true);
  director.setFrameInterval(1.0 / 30);
  ASSERT_FALSE(director.hasView());
  launch();
  EXPECT_EQ(director.surfaceFormat(), (eng::SurfaceFormat{8, 8, 8, 8, 24, 8}));
  EXPECT_EQ(director.viewName(), "Quillmere");
  EXPECT_FALSE(director.displaysStats());
  EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60);
}

TEST_F(GameTest, StartUpKeepsAViewThePlatformAlreadyOpened) {
  eng::Director::instance().createView("window");
  launch();
  EXPECT_EQ(eng::Director::instance().viewName(), "window");
}
