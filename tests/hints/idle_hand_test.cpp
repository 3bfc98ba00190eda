// The idle hand: when it shows and goes, that it takes no touch from the screen, that the
// screen's own hints come first, and the path it walks for each gesture; then each activity's
// next step after five idle seconds.
#include "hints/idle_hand.h"

#include <optional>

#include "activities/facespa/SpaView.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/makeover/Dressup.h"
#include "activities/makeover/MakeupView.h"
#include "activities/photo/CameraView.h"
#include "game/game_fixture.h"
#include "scene/sprite.h"
#include "state/routes.h"

using eng::Vec2;
using layout::Gesture;

namespace {

// A screen that counts the touches it gets and whose next step the test sets.
class Bench : public Screen {
 public:
  QM_SCREEN_CREATE(Bench)
  bool onTouchBegan(eng::Touch*, eng::Event*) override {
    ++began;
    return true;
  }
  void onTouchEnded(eng::Touch*, eng::Event*) override { ++ended; }
  int began = 0, ended = 0;
  std::optional<idle::Step> next = idle::Step{{600, 150}, {380, 600}, Gesture::Rub};
};

class IdleHandTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
    eng::Scene* s = eng::Scene::create();
    bench = Bench::create();
    s->addChild(bench);
    bench->setTouchRegister();
    overlay = HintHelper::create();
    bench->addChild(overlay, 10);
    hand = IdleHand::attach(
        bench, [this] { return bench->next; }, overlay);
    eng::Director::instance().replaceScene(s);
    step();
  }
  eng::Sprite* idleSprite() const { return overlay->hand(idle::kHand); }

  Bench* bench = nullptr;
  HintHelper* overlay = nullptr;
  IdleHand* hand = nullptr;
};

}  // namespace

// Five seconds without a touch bring it; a touch takes it away and a finger held down keeps it
// away; after the next idle spell it is back.
TEST_F(IdleHandTest, ComesAfterFiveIdleSecondsGoesAtATouchAndComesBack) {
  advance(4.8);
  EXPECT_FALSE(idleSprite()->isVisible());
  advance(0.4);
  EXPECT_TRUE(hand->showing());
  EXPECT_EQ(idleSprite()->getPosition(), (Vec2{600, 150})) << "it starts on the tool's icon";
  EXPECT_EQ(idleSprite()->getRotation(), 0);

  down({100, 100});
  EXPECT_FALSE(idleSprite()->isVisible());
  advance(8);  // a long, slow stroke
  EXPECT_FALSE(idleSprite()->isVisible());
  up({100, 100});
  advance(4.8);
  EXPECT_FALSE(idleSprite()->isVisible());
  advance(0.4);
  EXPECT_TRUE(hand->showing());

  bench->next.reset();  // nothing left to do
  tap({5, 5});
  advance(12);
  EXPECT_FALSE(idleSprite()->isVisible());
}

// The screen underneath gets every touch as before, ends included, with the hand on show.
TEST_F(IdleHandTest, TakesNoTouchFromTheScreen) {
  advance(5.5);
  ASSERT_TRUE(hand->showing());
  const Vec2 onHand = idleSprite()->getPosition() + Vec2{20, 0};
  tap(onHand);
  drag({300, 300}, {400, 400}, 5);
  EXPECT_EQ(bench->began, 2);
  EXPECT_EQ(bench->ended, 2);
}

// While any of the overlay's own hands or arrows shows or waits, the idle hand stays away; it
// comes five idle seconds after they have gone.
TEST_F(IdleHandTest, NeverCoversTheScreensOwnHints) {
  advance(5.5);
  ASSERT_TRUE(hand->showing());
  overlay->ShowArrow(0.5f, 0, -2, {300, 400}, 3);
  step();
  EXPECT_FALSE(idleSprite()->isVisible()) << "gone while the arrow waits out its delay";
  advance(10);
  EXPECT_FALSE(idleSprite()->isVisible());
  overlay->HideArrow(0, 3);
  overlay->ShowHand(0, 0, 2, {200, 200}, 1);  // 0.8 s of taps
  advance(0.9 + 4.8);
  EXPECT_FALSE(idleSprite()->isVisible());
  advance(0.4);
  EXPECT_TRUE(hand->showing());
}

// Each path starts on the icon and ends where the step is done; a button is tapped in place.
TEST(IdlePath, EveryGestureStartsOnTheIconAndEndsOnItsTarget) {
  const Vec2 icon{600, 150}, target{380, 600};
  for (Gesture g : {Gesture::Tap, Gesture::Rub, Gesture::Sweep, Gesture::Wipe, Gesture::Pull}) {
    SCOPED_TRACE(static_cast<int>(g));
    std::vector<HintHelper::Leg> path = idle::pathFor({icon, target, g});
    EXPECT_EQ(path.front().to, icon);
    EXPECT_EQ(path[2].to, target) << "after a moment on the icon, to the target";
    float seconds = 0;
    for (const auto& leg : path) seconds += leg.seconds;
    EXPECT_GT(seconds, 1.5f);
    EXPECT_LT(seconds, 4.0f);
  }
  std::vector<HintHelper::Leg> pull = idle::pathFor({icon, target, Gesture::Pull});
  EXPECT_LT(pull.back().to.y, target.y - 100) << "a pull ends well below the strip";
  std::vector<HintHelper::Leg> tap = idle::pathFor({target, target, Gesture::Tap});
  for (const auto& leg : tap) EXPECT_LT((leg.to - target).length(), 20.0f);
}

// In each activity, five seconds after it opens, the hand shows where to begin.
TEST_F(GameTest, EveryActivityShowsItsFirstStepAfterFiveIdleSeconds) {
  launch();
  struct Case {
    routes::Place place;
    std::function<std::optional<idle::Step>(eng::Node*)> expected;
  };
  const Case cases[] = {
      {routes::Place::FaceSpa,
       [](eng::Node* s) {
         auto* v = static_cast<SpaView*>(s);
         return idle::Step{v->barItems[2]->getPosition(), spa_layout::rowOf(1).hintAt,
                           Gesture::Rub};
       }},
      {routes::Place::LegSpa,
       [](eng::Node* s) {
         auto* v = static_cast<LagSpaView*>(s);
         return idle::Step{v->icon(1)->getPosition(), legspa_layout::rowOf(1).hintAt, Gesture::Rub};
       }},
      {routes::Place::Makeup,
       [](eng::Node* s) {
         Vec2 at = static_cast<MakeupView*>(s)->tools[1]->getPosition();
         return idle::Step{at, at, Gesture::Tap};
       }},
      {routes::Place::GirlDressup,
       [](eng::Node* s) {
         Vec2 at = idle::placeIn(s, static_cast<Dressup*>(s)->panel.button(0));
         return idle::Step{at, at, Gesture::Tap};
       }},
      {routes::Place::Photo,
       [](eng::Node* s) {
         Vec2 at = static_cast<CameraView*>(s)->photoButton->getPosition();
         return idle::Step{at, at, Gesture::Tap};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    eng::Director::instance().replaceScene(routes::makeScene(c.place));
    step(2);
    eng::Node* s = scene()->getChildren().front();
    std::optional<idle::Step> want = c.expected(s);
    advance(4.5);
    eng::Sprite* hand = nullptr;
    for (eng::Node* n : s->getChildren())
      if (auto* h = dynamic_cast<HintHelper*>(n)) hand = h->hand(idle::kHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->isVisible());
    advance(0.7);
    ASSERT_TRUE(hand->isVisible());
    std::vector<HintHelper::Leg> path = idle::pathFor(*want);
    EXPECT_LT((hand->getPosition() - path.front().to).length(), 20.0f)
        << "on the icon (a tap presses in by 17)";
  }
}
