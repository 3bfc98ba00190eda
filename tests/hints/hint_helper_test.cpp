// The hint overlay: the timing of its three shows, what a show does to a busy sprite, hides
// with and without delay, the endless repeat, indices outside the pools, and touches passing
// through to the screen underneath.
#include "hints/HintHelper.h"

#include "game/game_fixture.h"
#include "scene/sprite.h"
#include "state/globals.h"

using eng::Vec2;

namespace {

// A screen under the overlay that counts the touches it gets.
class Underneath : public Screen {
 public:
  QM_SCREEN_CREATE(Underneath)
  bool onTouchBegan(eng::Touch*, eng::Event*) override {
    ++began;
    return true;
  }
  int began = 0;
};

class HintTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
    eng::Scene* s = eng::Scene::create();
    under = Underneath::create();
    s->addChild(under);
    under->setTouchRegister();
    overlay = HintHelper::create();
    under->addChild(overlay, 10);
    eng::Director::instance().replaceScene(s);
    step();
  }

  Underneath* under = nullptr;
  HintHelper* overlay = nullptr;
};

}  // namespace

TEST_F(HintTest, PoolsStartHiddenAndAnchoredAtTipAndFingertip) {
  for (int i = 0; i < HintHelper::kPool; ++i) {
    EXPECT_FALSE(overlay->hand(i)->isVisible());
    EXPECT_FALSE(overlay->arrow(i)->isVisible());
    EXPECT_EQ(overlay->hand(i)->getAnchorPoint(), (Vec2{0, 0.5f}));
    EXPECT_EQ(overlay->arrow(i)->getAnchorPoint(), (Vec2{1, 0.5f}));
  }
  EXPECT_EQ(overlay->hand(0)->resourceName(), "Hand.png");
  EXPECT_EQ(overlay->arrow(19)->resourceName(), "Arrow.png");
}

// Each show waits its delay, shows the sprite at its place for `repeats` cycles and hides it.
TEST_F(HintTest, ShowsRunTheirDelayAndCyclesThenHide) {
  struct Case {
    const char* what;
    std::function<void()> show;
    eng::Sprite* sprite;
    double delay, cycle;  // cycle: one pulse or one slide
    float rotation;
    Vec2 at;
  };
  const Vec2 p{300, 400}, q{300, 600};
  const Case cases[] = {
      {"hand tap", [&] { overlay->ShowHand(0.5f, 77, 3, p, 4); }, overlay->hand(4), 0.5, 0.4, 0, p},
      {"arrow", [&] { overlay->ShowArrow(0.5f, 180, 3, p, 2); }, overlay->arrow(2), 0.5, 0.3, 2, p},
      {"hand slide", [&] { overlay->ShowHandTwoDirectional(0.5f, 45, 3, 1.2f, p, q, 7); },
       overlay->hand(7), 0.5, 1.3, 7, p},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    EXPECT_EQ(c.sprite->getRotation(), c.rotation);  // the second argument has no effect
    advance(c.delay - 0.05);
    EXPECT_FALSE(c.sprite->isVisible());
    advance(0.1);
    EXPECT_TRUE(c.sprite->isVisible());
    EXPECT_NEAR(c.sprite->getPositionX(), c.at.x, 15);  // a slide is on its way already
    EXPECT_NEAR(c.sprite->getPositionY(), c.at.y, 40);
    advance(3 * c.cycle - 0.1);
    EXPECT_TRUE(c.sprite->isVisible());
    advance(0.1);
    EXPECT_FALSE(c.sprite->isVisible());
    EXPECT_EQ(c.sprite->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(HintTest, PulsesSqueezeWidthOnlyAndSlideReachesItsOtherEnd) {
  overlay->ShowArrow(0, 0, 1, {100, 100}, 0);
  overlay->ShowHand(0, 0, 1, {100, 100}, 0);
  advance(0.1);
  EXPECT_NEAR(overlay->arrow(0)->getScaleX(), 0.9f, 0.01f);
  EXPECT_EQ(overlay->arrow(0)->getScaleY(), 1.0f);
  EXPECT_NEAR(overlay->hand(0)->getScaleX(), 0.98f, 0.01f);
  EXPECT_EQ(overlay->hand(0)->getScaleY(), 1.0f);

  overlay->ShowHandTwoDirectional(0, 0, 1, 1.0f, {100, 100}, {100, 300}, 1);
  advance(0.55);
  EXPECT_EQ(overlay->hand(1)->getPosition(), (Vec2{100, 300}));
}

TEST_F(HintTest, MinusTwoRepeatsKeepsAHintUntilHidden) {
  overlay->ShowArrow(0.1f, 0, -2, {200, 200}, 5);
  advance(600);
  EXPECT_TRUE(overlay->arrow(5)->isVisible());
  overlay->HideArrow(0, 5);
  EXPECT_FALSE(overlay->arrow(5)->isVisible());
  EXPECT_EQ(overlay->arrow(5)->getNumberOfRunningActions(), 0u);
}

TEST_F(HintTest, ShowOnABusySpriteResetsItButAnIdleOneKeepsItsTurn) {
  overlay->ShowHandTwoDirectional(0, 0, 1, 1.0f, {100, 100}, {100, 300}, 3);
  advance(0.5);
  overlay->ShowHand(0, 0, 1, {50, 50}, 3);  // the slide is still running: reset, turn 0
  EXPECT_EQ(overlay->hand(3)->getRotation(), 0);
  step();
  EXPECT_EQ(overlay->hand(3)->getPosition(), (Vec2{50, 50}));

  overlay->ShowHandTwoDirectional(0, 0, 1, 1.0f, {100, 100}, {100, 300}, 3);
  advance(1.2);  // the slide has ended
  overlay->ShowHand(0, 0, 1, {50, 50}, 3);
  EXPECT_EQ(overlay->hand(3)->getRotation(), 3);
}

TEST_F(HintTest, HidesWithAndWithoutDelay) {
  // A delayed hide that comes before the show's own delay ends: the hand never shows.
  overlay->ShowHand(1.0f, 0, -2, {100, 100}, 0);
  overlay->HideHand(0.5f, 0);
  for (int i = 0; i < 120; ++i) {
    step();
    ASSERT_FALSE(overlay->hand(0)->isVisible()) << "frame " << i;
  }
  // A delayed hide on a showing arrow: visible until the delay, turn and scale left alone.
  overlay->ShowArrow(0, 0, -2, {100, 100}, 9);
  step();
  overlay->HideArrow(0.5f, 9);
  advance(0.45);
  EXPECT_TRUE(overlay->arrow(9)->isVisible());
  advance(0.1);
  EXPECT_FALSE(overlay->arrow(9)->isVisible());
  EXPECT_EQ(overlay->arrow(9)->getRotation(), 9);
  // Reset puts everything back.
  overlay->ResetArrow(9);
  EXPECT_EQ(overlay->arrow(9)->getRotation(), 0);
}

TEST_F(HintTest, DifferentIndicesShowTogetherTheSameIndexRestarts) {
  overlay->ShowArrow(0, 0, -2, {100, 100}, 1);
  overlay->ShowArrow(0, 0, -2, {200, 200}, 2);
  step();
  EXPECT_TRUE(overlay->arrow(1)->isVisible());
  EXPECT_TRUE(overlay->arrow(2)->isVisible());
  overlay->ShowArrow(0.5f, 0, -2, {300, 300}, 1);
  EXPECT_FALSE(overlay->arrow(1)->isVisible());  // reset, waiting out the new delay
  advance(0.6);
  EXPECT_EQ(overlay->arrow(1)->getPosition(), (Vec2{300, 300}));
  EXPECT_EQ(overlay->arrow(2)->getPosition(), (Vec2{200, 200}));
}

TEST_F(HintTest, IndexOutsideThePoolsIsRefusedWithAWarning) {
  for (int bad : {-1, 20, 1000}) {
    overlay->ShowHand(0, 0, 1, {0, 0}, bad);
    overlay->ShowHandTwoDirectional(0, 0, 1, 1, {0, 0}, {1, 1}, bad);
    overlay->ShowArrow(0, 0, 1, {0, 0}, bad);
    overlay->HideHand(0.5f, bad);
    overlay->HideArrow(0, bad);
    overlay->ResetHand(bad);
    overlay->ResetArrow(bad);
  }
  EXPECT_EQ(log->count("warning: hint hand index 20 is outside 0 to 19"), 4u);
  EXPECT_EQ(log->count("warning: hint arrow index -1 is outside 0 to 19"), 3u);
  step();
  for (int i = 0; i < HintHelper::kPool; ++i) EXPECT_FALSE(overlay->hand(i)->isVisible());
}

TEST_F(HintTest, TouchesReachTheScreenUnderneathAndEndWithAPositionLine) {
  tap({120.5f, 340.25f});
  EXPECT_EQ(under->began, 1);
  EXPECT_TRUE(log->contains("pos[0]=Vec2(120.50,340.25);"));
  tap({10, 10});
  EXPECT_TRUE(log->contains("pos[1]=Vec2(10.00,10.00);"));
}

TEST_F(HintTest, TheGlobalNeverOutlivesItsOverlay) {
  hint = overlay;
  eng::Director::instance().replaceScene(eng::Scene::create());
  step(2);
  EXPECT_EQ(hint, nullptr);
}
