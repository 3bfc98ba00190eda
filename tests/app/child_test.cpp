// The child player on the real game: a round of the six activities from the main menu, each
// finished within its bound with no tool left in hand or loop left on, seed after seed; and the
// same seed plays the same game. The long
// runs are scripts/soak --child.
#include "app/child.h"

#include "base/random.h"
#include "base/task_queue.h"
#include "game/game_fixture.h"
#include "state/globals.h"

namespace {

class ChildTest : public GameTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  ChildFigures play(uint32_t seed, double seconds, int rounds) {
    eng::Random::global().seed(seed);
    launch();
    ChildOptions o;
    o.seconds = seconds;
    o.seed = seed;
    o.rounds = rounds;
    o.background = [this] { app.applicationDidEnterBackground(); };
    o.foreground = [this] { app.applicationWillEnterForeground(); };
    return runChild(*platform, o);
  }
};

}  // namespace

TEST_P(ChildTest, FinishesEachOfTheSixActivitiesOfARoundWithinItsBound) {
  const ChildFigures f = play(GetParam(), 1500, 1);
  ASSERT_EQ(f.activities.size(), 6u) << describe(f);
  const char* chain[] = {"SpaView", "LagSpaView",  "MakeupView",
                         "Dressup", "Boy_Dressup", "CameraView"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(f.activities[i].name, chain[i]);
    EXPECT_TRUE(f.activities[i].finished) << describe(f);
  }
  EXPECT_EQ(f.stalls(), 0) << describe(f);
  EXPECT_TRUE(f.faults.empty()) << describe(f);
  EXPECT_GT(f.pageTurns, 0);
  EXPECT_GT(f.lifecycles + f.leaves, 0);
  EXPECT_GT(f.sameFrame, 0) << describe(f);  // second fingers, the back key in a tap's frame
  EXPECT_GT(f.abandoned + f.repicks, 0) << describe(f);
  EXPECT_EQ(log->count("child stall"), 0u);
  EXPECT_EQ(log->count("child fault"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChildTest, ::testing::Values(2u, 3u, 5u, 6u),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

TEST_F(GameTest, ChildPlaysTheSameGameFromTheSameSeed) {
  auto play = [this] {
    eng::Random::global().seed(7);
    launch();
    ChildOptions o;
    o.seconds = 90;
    o.seed = 7;
    o.background = [this] { app.applicationDidEnterBackground(); };
    o.foreground = [this] { app.applicationWillEnterForeground(); };
    return describe(runChild(*platform, o));
  };
  const std::string first = play();
  eng::Director::instance().reset();
  eng::TaskQueue::main().runPending();
  resetGlobals();
  eng::setSettings(std::make_unique<eng::SettingsStore>(dir / "again"));
  EXPECT_EQ(play(), first);
}
