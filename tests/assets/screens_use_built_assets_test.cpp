// Every screen that exists is booted and played a little; any frame, image, sound or particle
// file it asks for that the asset build did not make shows up as a warning and fails the test.
#include <functional>
#include <string>

#include "activities/facespa/SpaView.h"
#include "audio/audio.h"
#include "game/game_fixture.h"
#include "resources/texture_cache.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"

namespace {

struct ScreenCase {
  const char* name;
  std::function<eng::Scene*()> create;
  std::vector<eng::Vec2> taps;  // touches in the screen's space that bring out later frames
};

class ScreensUseBuiltAssets : public GameTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreensUseBuiltAssets, AskForNothingTheBuildDidNotMake) {
  launch();
  eng::Sprite::resetMissingWarnings();
  eng::ParticleSystem::resetMissingWarnings();
  eng::Audio::shared().setBackend(nullptr);
  log->clear();
  eng::Director::instance().replaceScene(GetParam().create());
  advance(3.0);
  for (eng::Vec2 p : GetParam().taps) {
    // Points are in the screen's own (unsqueezed) space.
    tap(screen<eng::Node>()->convertToWorldSpace(p));
    advance(0.5);
  }
  advance(2.0);
  for (const std::string& line : log->lines())
    EXPECT_EQ(line.rfind("warning:", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    AllScreens, ScreensUseBuiltAssets,
    ::testing::Values(ScreenCase{"Main_screen",
                                 [] { return Main_screen::createScene(); },
                                 {{60.53f, 796.51f}, {60.53f, 796.51f}}},
                      ScreenCase{"Level_screen", [] { return Level_screen::createScene(); }, {}},
                      // The face spa: every page of the tool bar, each tool picked once.
                      ScreenCase{"SpaView",
                                 [] { return SpaView::createScene(); },
                                 {{161.37f, 90},
                                  {355.05f, 70},
                                  {592.66f, 60},
                                  {734.42f, 70},
                                  {230.26f, 80},
                                  {592.66f, 60},
                                  {734.42f, 70},
                                  {164.38f, 80},
                                  {576.75f, 90},
                                  {734.42f, 70},
                                  {239.24f, 70},
                                  {556.72f, 70},
                                  {520, 65},
                                  {734.42f, 70},
                                  {178.37f, 70},
                                  {375.06f, 80},
                                  {634.59f, 80}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& c) { return std::string(c.param.name); });

}  // namespace
