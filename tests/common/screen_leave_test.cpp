// What a screen gives back when it leaves: any screen, not only the ones that exist today.
#include "audio/audio.h"
#include "common/screen.h"
#include "game/game_fixture.h"

namespace {

class HoldingScreen : public Screen {
 public:
  QM_SCREEN_CREATE(HoldingScreen)
  bool init() override {
    if (!Screen::init()) return false;
    registerTouchAfter(0);
    return true;
  }
};

}  // namespace

TEST_F(GameTest, ALongHoldEndsWhenItsScreenLeaves) {
  auto& director = eng::Director::instance();
  director.runWithScene(HoldingScreen::createScene());
  step();
  auto* holder = screen<HoldingScreen>();
  ASSERT_NE(holder, nullptr);
  holder->HoldTouchOFF(2.0f);
  eng::Audio::shared().playEffect("spa_shower.mp3", true);
  advance(0.5);
  EXPECT_FALSE(director.eventDispatcher().isEnabled());
  director.replaceScene(HoldingScreen::createScene());
  step();
  EXPECT_TRUE(director.eventDispatcher().isEnabled());
  EXPECT_FALSE(eng::Audio::shared().hasLoopingEffects());
  EXPECT_TRUE(audio->loopingEffects().empty());
  // The old screen's hold is gone with it: it does not switch input off or on again later.
  advance(2.0);
  EXPECT_TRUE(director.eventDispatcher().isEnabled());
}

TEST_F(GameTest, AScreenLeavingWithoutAHoldLeavesInputAsItIs) {
  auto& director = eng::Director::instance();
  director.runWithScene(HoldingScreen::createScene());
  step();
  director.replaceScene(HoldingScreen::createScene());
  step();
  // The new screen's own hold started before the old one left is kept.
  screen<HoldingScreen>()->HoldTouchOFF(1.0f);
  director.replaceScene(HoldingScreen::createScene());
  auto* next = dynamic_cast<HoldingScreen*>(director.getPendingScene()->getChildren().front());
  next->HoldTouchOFF(1.0f);
  step();
  EXPECT_FALSE(director.eventDispatcher().isEnabled());
  advance(1.0);
  EXPECT_TRUE(director.eventDispatcher().isEnabled());
}
