// The level screen: level taps and their one pending change, routing, home and back, and the
// wiggles.
#include "screens/Level_screen.h"
#include "scene/sprite.h"
#include "screens/Main_screen.h"
#include "screens/menu_test_support.h"
#include "state/globals.h"
#include "state/routes.h"

namespace {

constexpr const char* kBurst = "Tool_Completion_Particle.plist";

// Stand-ins for activities, so a test can see which row ran.
class ProbeA : public Screen {
 public:
  QM_SCREEN_CREATE(ProbeA)
};
class ProbeB : public Screen {
 public:
  QM_SCREEN_CREATE(ProbeB)
};

// Puts a test's own row into the routing table and the real one back afterwards.
class RouteSwap {
 public:
  RouteSwap(int level, routes::SceneMaker maker)
      : place_(routes::levelPlace(level)), old_(routes::setRoute(place_, maker)) {}
  ~RouteSwap() { routes::setRoute(place_, old_); }
  RouteSwap(const RouteSwap&) = delete;
  RouteSwap& operator=(const RouteSwap&) = delete;

 private:
  routes::Place place_;
  routes::SceneMaker old_;
};

class LevelTest : public MenuTest {
 protected:
  // Boots the game and goes through the menu's play button to the level screen.
  Level_screen* openLevels() {
    launch();
    return backToLevels();
  }
  // From the main menu, as soon as it listens, to the level screen.
  Level_screen* backToLevels() {
    advance(2.1);
    tapNode(screen<Main_screen>()->playButton());
    EXPECT_GT(stepUntilScreen("Level_screen", 1.5), 0);
    step();  // the first tick registers the listeners
    hostRequests.requests.clear();
    audio->clear();
    log->clear();
    return screen<Level_screen>();
  }
};

}  // namespace

TEST_F(LevelTest, LayoutIsSqueezedAboutTheCentreAndButtonsAreHitWhereDrawn) {
  Level_screen* levels = openLevels();
  ASSERT_NE(levels, nullptr);
  EXPECT_FLOAT_EQ(levels->getScaleY(), 0.85f);
  EXPECT_NEAR(levels->homeButton()->getPositionY(), 1064.26f, 0.01f);
  // Placed above the window in the layer's own space, drawn and hit inside it.
  EXPECT_LT(drawnAt(levels->homeButton()).y, 1024 - 40);
  tapNode(levels->homeButton());
  EXPECT_EQ(screenKind(), "Main_screen");
}

TEST_F(LevelTest, TwoLevelTapsInOneSecondChangeOnceToTheLastLevel) {
  RouteSwap three(3, &ProbeA::createScene);
  RouteSwap five(5, &ProbeB::createScene);
  Level_screen* levels = openLevels();
  const double first = now();
  tapNode(levels->levelButton(3));
  advance(0.4);
  tapNode(levels->levelButton(5));
  EXPECT_EQ(whichLevel, 5);
  EXPECT_EQ(hostRequests.requests, (std::vector<std::string>{"interstitial", "interstitial"}));
  EXPECT_EQ(countSystems(levels, kBurst), 2);
  EXPECT_LT(levels->levelButton(3)->getScale(), 1.0f);
  EXPECT_LT(levels->levelButton(5)->getScale(), 1.0f);
  EXPECT_TRUE(audio->effectFiles().empty());  // level taps make no sound

  EXPECT_NEAR(stepUntilScreen("ProbeB", 2.0) - first, 1.0, 2.5 / 60);
  advance(1.0);
  EXPECT_EQ(screenKind(), "ProbeB");
}

// Buttons whose boxes overlap all answer one tap: the loop goes on after a hit.
TEST_F(LevelTest, OneTapOnOverlappingButtonsCountsForEach) {
  RouteSwap three(3, &ProbeA::createScene);
  Level_screen* levels = openLevels();
  levels->levelButton(1)->setScale(3.0f);  // now covers level 3 as well
  tapNode(levels->levelButton(3));
  EXPECT_EQ(whichLevel, 3);
  EXPECT_EQ(hostRequests.count("interstitial"), 2u);
  EXPECT_EQ(countSystems(levels, kBurst), 2);
  EXPECT_EQ(stepUntilScreen("ProbeA", 1.5) > 0, true);
}

TEST_F(LevelTest, HomeAndBackLeaveAtOnceAndThePendingChangeDies) {
  RouteSwap one(1, &ProbeA::createScene);
  launch();
  for (bool useBack : {false, true}) {
    for (bool pending : {false, true}) {
      SCOPED_TRACE(std::string(useBack ? "back" : "home") + (pending ? ", change pending" : ""));
      Level_screen* levels = backToLevels();
      if (pending) {
        tapNode(levels->levelButton(1));
        advance(0.5);
      }
      if (useBack)
        back();
      else
        tapNode(levels->homeButton());
      EXPECT_EQ(screenKind(), "Main_screen");
      EXPECT_EQ(audio->effectFiles(),
                useBack ? std::vector<std::string>{} : std::vector<std::string>{"click_btn.mp3"});
      advance(1.5);
      EXPECT_EQ(screenKind(), "Main_screen");
    }
  }
}

TEST_F(LevelTest, TapsBetweenButtonsAndLevelsWithoutAnActivity) {
  Level_screen* levels = openLevels();
  // Between the buttons: claimed, so its end writes the position line, and nothing else.
  tap(drawnAt(levels) + eng::Vec2{390, 330});
  EXPECT_TRUE(hostRequests.requests.empty());
  EXPECT_EQ(whichLevel, 1);
  EXPECT_TRUE(log->contains("pos[0]=Vec2(390.00,"));

  // A level with no activity yet: stored and announced, but the screen stays.
  for (int level = 1; level <= Level_screen::kLevels; ++level)
    if (!routes::route(routes::levelPlace(level))) {
      SCOPED_TRACE(level);
      tapNode(levels->levelButton(level));
      EXPECT_EQ(whichLevel, level);
      advance(1.2);
      EXPECT_EQ(screenKind(), "Level_screen");
      EXPECT_FALSE(levels->isScheduled("Redirect"));
    }
  // Out of the table altogether.
  whichLevel = 9;
  levels->Redirect();
  step();
  EXPECT_EQ(screenKind(), "Level_screen");
}

// Button n first leaves its rest n seconds after the screen starts, on every visit.
TEST_F(LevelTest, WigglesStartAfterEachButtonsOwnPause) {
  Level_screen* levels = openLevels();
  tapNode(levels->homeButton());
  advance(2.1);
  tapNode(screen<Main_screen>()->playButton());
  const double start = stepUntilScreen("Level_screen", 1.5);
  levels = screen<Level_screen>();
  ASSERT_NE(levels, nullptr);
  std::array<double, Level_screen::kLevels + 1> firstMove{};
  while (now() < start + 6.5) {
    step();
    for (int level = 1; level <= Level_screen::kLevels; ++level)
      if (firstMove[level] == 0 && levels->levelButton(level)->getRotation() != 0)
        firstMove[level] = now() - start;
  }
  for (int level = 1; level <= Level_screen::kLevels; ++level)
    EXPECT_NEAR(firstMove[level], level, 2.5 / 60) << level;
}

TEST_F(LevelTest, LevelOneOpensTheFaceSpaASecondLater) {
  Level_screen* levels = openLevels();
  const double tapped = now();
  tapNode(levels->levelButton(1));
  EXPECT_NEAR(stepUntilScreen("SpaView", 2.0) - tapped, 1.0, 2.5 / 60);
}
