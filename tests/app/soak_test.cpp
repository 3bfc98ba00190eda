// A short monkey soak of the real game: random taps, drags, back keys, the app leaving and
// coming back and the host's callbacks. It keeps the long soak (quillmere --soak) working.
#include "app/soak.h"

#include "base/random.h"
#include "base/task_queue.h"
#include "game/game_fixture.h"
#include "state/globals.h"

namespace {

SoakFigures soak(QuillmereApp& app, eng::HeadlessPlatform& platform) {
  SoakOptions o;
  o.seconds = 15;
  o.seed = 2;
  o.reportEvery = 5;
  o.background = [&app] { app.applicationDidEnterBackground(); };
  o.foreground = [&app] { app.applicationWillEnterForeground(); };
  return runSoak(platform, o);
}

std::string withoutMemory(SoakFigures f) {
  f.minRssMiB = f.maxRssMiB = 0;
  return describe(f);
}

}  // namespace

TEST_F(GameTest, MonkeySoakVisitsScreensQuietlyAndPlaysTheSameGameFromTheSameSeed) {
  launch();
  const SoakFigures first = soak(app, *platform);
  EXPECT_GE(first.gameTime, 15);
  EXPECT_FALSE(first.ended || first.stalled) << describe(first);
  EXPECT_GE(first.screens.size(), 3u) << describe(first);
  EXPECT_GT(first.taps, 0);
  EXPECT_GT(first.drags, 0);
  EXPECT_GT(first.hostEvents, 0);
  EXPECT_GE(first.hostThreadRounds, 1);  // the host's thread called in while the monkey played
  EXPECT_GT(first.minNodes, 0u);
  EXPECT_LT(first.maxNodes, 1000u) << describe(first);
  // Only the bad banner ratios the monkey hands over are worth a warning.
  for (const std::string& line : log->lines()) {
    if (line.find("banner squeeze ratio") == std::string::npos) {
      EXPECT_EQ(line.find("warning"), std::string::npos) << line;
    }
  }
  EXPECT_GE(log->count("soak "), 3u);  // a figures line every 5 s

  // A fresh start with the same seed plays the same game.
  eng::Director::instance().reset();
  eng::TaskQueue::main().runPending();
  resetGlobals();
  eng::Random::global().seed(1);
  eng::setSettings(std::make_unique<eng::SettingsStore>(dir / "again"));
  launch();
  EXPECT_EQ(withoutMemory(soak(app, *platform)), withoutMemory(first));
}
