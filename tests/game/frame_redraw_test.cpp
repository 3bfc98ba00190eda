// Redrawing only the tiles that changed leaves every frame of the whole game exactly as a full
// redraw leaves it: the whole game played by its scripts, every frame drawn both ways and
// compared pixel for pixel. Each screen is its own case (the game is played up to and past it,
// only its frames are drawn and compared), so the cases run side by side.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/script.h"
#include "game/game_fixture.h"
#include "render/compositor.h"
#include "render/frame_hooks.h"

namespace fs = std::filesystem;

namespace {

class FrameRedrawGame : public GameTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(FrameRedrawGame, EveryFrameOfTheScreenIsTheFullRedraw) {
  const std::string screen = GetParam();
  eng::setTraceEnabled(true);
  const fs::path play = fs::path(QM_SOURCE_DIR) / "tests/scripts/full_game.play";
  ScriptError error;
  auto commands = parseScript(readText(play), &error, play.parent_path());
  ASSERT_TRUE(commands) << error.line << ": " << error.message;
  launch();

  eng::Director& director = eng::Director::instance();
  // Frames are drawn while the screen runs (from its second frame on); the rest of the game is
  // only played.
  director.scheduler().scheduleUpdate(
      &screen, [&](float) { director.setDrawEveryFrame(screenKind() == screen); });
  eng::Compositor compositor(4);
  eng::Image full;
  long frames = 0, unchanged = 0, differing = 0;
  double redrawn = 0;  // shares of the frame, summed
  std::string firstDiffering;
  std::function<void(const eng::Image&)> check = [&](const eng::Image& frame) {
    eng::addFrameWork(check);
    if (screenKind() != screen) return;
    ++frames;
    if (full.width != frame.width || full.height != frame.height)
      full = eng::Image(frame.width, frame.height);
    eng::Compositor::clear(full, {0, 0, 0, 255});
    compositor.composite(full, director.lastDrawList());
    if (full.pixels != frame.pixels && differing++ == 0)
      firstDiffering = "frame " + std::to_string(director.frameCount());
    double area = 0;
    for (const eng::RectI& r : director.frameRedraw().redrawn()) area += double(r.w) * r.h;
    redrawn += area / (double(frame.width) * frame.height);
    if (area == 0) ++unchanged;
  };
  eng::addFrameWork(check);

  ScriptHooks hooks;
  hooks.shotsDir = (dir / "shots").string();
  hooks.logContains = [](const std::string&) { return true; };  // the recording host says less
  EXPECT_EQ(runScript(*commands, *platform, hooks), 0);
  eng::setTraceEnabled(false);

  EXPECT_EQ(differing, 0) << "the first at " << firstDiffering;
  // The tracking pays: a screen redraws a small part of its frames on average.
  ASSERT_GT(frames, 60);
  EXPECT_LT(redrawn / frames, 0.5);
  std::printf("%s: %ld frames, %ld unchanged, %.1f%% of the frame redrawn on average\n",
              screen.c_str(), frames, unchanged, 100 * redrawn / frames);
}

#ifndef QM_TSAN
INSTANTIATE_TEST_SUITE_P(EveryScreen, FrameRedrawGame,
                         ::testing::Values("Main_screen", "Level_screen", "SpaView", "LagSpaView",
                                           "MakeupView", "Dressup", "Boy_Dressup", "CameraView"),
                         [](const auto& p) { return std::string(p.param); });
#else
// Under ThreadSanitizer a case takes minutes, and every screen's frames go through the same
// threads (the compositor's bands and clips, the frame work): the menu and the photo, which
// draws into a picture of its own, watch them all.
INSTANTIATE_TEST_SUITE_P(EveryScreen, FrameRedrawGame,
                         ::testing::Values("Main_screen", "CameraView"),
                         [](const auto& p) { return std::string(p.param); });
#endif
