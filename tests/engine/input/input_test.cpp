#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "input/event_dispatcher.h"

namespace eng::testing {
namespace {

class InputTest : public EngineTest {
 protected:
  // A listener on `node` that logs "<name> <phase> <id>" and claims touches when asked to.
  TouchListener* listen(Node* node, const std::string& name, bool claim = true) {
    // The callbacks outlive this call, so they copy `name` and `claim`. They reach the log through
    // the fixture, whose teardown resets the director before the fixture itself goes.
    auto* l = TouchListener::create();
    l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
      log.push_back(name + " began " + std::to_string(t->getId()));
      // The answer decides whether this listener also gets the moves and the end of that touch.
      return claim;
    };
    l->onTouchMoved = [this, name](Touch* t, Event*) {
      log.push_back(name + " moved " + std::to_string(t->getId()));
    };
    l->onTouchEnded = [this, name](Touch* t, Event*) {
      log.push_back(name + " ended " + std::to_string(t->getId()));
    };
    l->onTouchCancelled = [this, name](Touch* t, Event*) {
      log.push_back(name + " cancelled " + std::to_string(t->getId()));
    };
    director().eventDispatcher().addListenerWithSceneGraphPriority(l, node);
    return l;
  }
  void listenKeys(Node* node, const std::string& name) {
    auto* k = KeyListener::create();
    k->onKeyReleased = [this, name](KeyCode code, Event*) {
      log.push_back(name + " key " + std::to_string(static_cast<int>(code)));
    };
    director().eventDispatcher().addListenerWithSceneGraphPriority(k, node);
  }
  std::vector<std::string> log;
};

TEST_F(InputTest, TopMostFirstEveryoneSeesEveryTouchAndOnlyClaimersGetTheRest) {
  Scene* scene = runScene();
  Layer* back = Layer::create();
  Layer* front = Layer::create();
  Node* inBack = Node::create();
  // Added and registered out of drawing order on purpose: only the z values 5 and 0 can put
  // `front` first.
  scene->addChild(front, 5);
  scene->addChild(back, 0);
  back->addChild(inBack, 1);  // drawn after `back` but under `front`
  listen(back, "back");
  listen(inBack, "inBack", false);
  listen(front, "front");
  platform.touchBeganAt(0, {10, 10});
  platform.touchMovedAt(0, {20, 10});
  platform.touchEndedAt(0, {30, 10});
  platform.step();
  // The claim by `front` does not keep the touch from the two below it. `inBack` declined, so it
  // hears the beginning and nothing more.
  EXPECT_EQ(log, (std::vector<std::string>{"front began 0", "inBack began 0", "back began 0",
                                           "front moved 0", "back moved 0", "front ended 0",
                                           "back ended 0"}));
}

TEST_F(InputTest, SeveralFingersAreIndependentAndCancelReachesClaimers) {
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  listen(screen, "s");
  Vec2 last;
  // A second listener on the same layer, with no handler for ended or cancelled; those events must
  // pass it without harm.
  auto* where = TouchListener::create();
  where->onTouchBegan = [&](Touch* t, Event*) {
    last = screen->convertTouchToNodeSpace(t);
    return true;
  };
  where->onTouchMoved = [&](Touch* t, Event*) { last = screen->convertTouchToNodeSpace(t); };
  director().eventDispatcher().addListenerWithSceneGraphPriority(where, screen);
  platform.touchBeganAt(1, {100, 100});
  platform.touchBeganAt(2, {300, 700});
  platform.touchMovedAt(1, {110, 100});
  platform.touchCancelledAt(2, {300, 700});
  platform.touchEndedAt(1, {120, 100});
  platform.step();
  EXPECT_EQ(log, (std::vector<std::string>{"s began 1", "s began 2", "s moved 1", "s cancelled 2",
                                           "s ended 1"}));
  // The touch ends at x = 120, but only began and moved store a point, so the move to 110 is the
  // last one seen.
  EXPECT_NEAR(last.x, 110, 1e-3);  // the last event with a handler that stores the point
  EXPECT_NEAR(last.y, 100, 1e-3);
  // Moves and ends of a touch that never began are dropped.
  log.clear();
  platform.touchMovedAt(9, {1, 1});
  platform.touchEndedAt(9, {1, 1});
  platform.step();
  EXPECT_TRUE(log.empty());
}

// A phone reports at most ten fingers: an eleventh began means an end was lost, so the oldest
// open touch is cancelled before the new one is served, and open touches never pile up.
TEST_F(InputTest, AtMostTenTouchesAreOpenAndTheOldestGivesWay) {
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  listen(screen, "s");
  auto& dispatcher = director().eventDispatcher();
  for (int id = 1; id <= 10; ++id) platform.touchBeganAt(id, {10.0f * id, 100});
  platform.step();
  EXPECT_EQ(dispatcher.openTouchCount(), 10u);
  log.clear();
  platform.touchBeganAt(11, {500, 500});
  platform.touchMovedAt(1, {20, 20});  // the cancelled touch is gone
  platform.touchMovedAt(11, {510, 500});
  platform.step();
  EXPECT_EQ(log, (std::vector<std::string>{"s cancelled 1", "s began 11", "s moved 11"}));
  EXPECT_EQ(dispatcher.openTouchCount(), 10u);

  // Forty thousand touches that never end keep ten open.
  for (int id = 100; id < 40100; ++id) platform.touchBeganAt(id, {1, 1});
  platform.step();
  EXPECT_EQ(dispatcher.openTouchCount(), 10u);
  log.clear();
  platform.touchEndedAt(40099, {1, 1});
  platform.step();
  EXPECT_EQ(log, (std::vector<std::string>{"s ended 40099"}));
}

TEST_F(InputTest, TheGlobalSwitchBlocksTouchesAndTheBackKey) {
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  listen(screen, "s");
  listenKeys(screen, "s");
  director().eventDispatcher().setEnabled(false);
  platform.key(KeyCode::Back);
  platform.touchBeganAt(0, {5, 5});
  platform.step();
  EXPECT_TRUE(log.empty());
  // Input that arrived while off is gone, not delivered later.
  director().eventDispatcher().setEnabled(true);
  platform.step();
  EXPECT_TRUE(log.empty());
  platform.key(KeyCode::Back);
  platform.step();
  // The 6 is the numeric value of KeyCode::Back, so renumbering the enum changes this line.
  EXPECT_EQ(log, (std::vector<std::string>{"s key 6"}));
}

// The app leaving takes every finger away at once, through the claimers' cancel handlers, and
// drops the touch events still queued (keys stay); with the switch off the fingers are forgotten
// unheard.
TEST_F(InputTest, CancellingAllTouchesReachesClaimersAtOnceAndDropsQueuedTouches) {
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  listen(screen, "s");
  listenKeys(screen, "s");
  auto& input = director().eventDispatcher();
  platform.touchBeganAt(1, {100, 100});
  platform.touchBeganAt(2, {300, 700});
  platform.step();
  platform.touchMovedAt(1, {110, 100});
  platform.key(KeyCode::Back);
  log.clear();
  input.cancelAllTouches();
  EXPECT_EQ(log, (std::vector<std::string>{"s cancelled 1", "s cancelled 2"}));
  EXPECT_EQ(input.touchesInProgress(), 0u);
  platform.touchEndedAt(1, {120, 100});
  platform.step();
  EXPECT_EQ(log, (std::vector<std::string>{"s cancelled 1", "s cancelled 2", "s key 6"}));

  log.clear();
  platform.touchBeganAt(3, {5, 5});
  platform.step();
  input.setEnabled(false);
  input.cancelAllTouches();
  input.setEnabled(true);
  platform.touchEndedAt(3, {5, 5});
  platform.step();
  EXPECT_EQ(log, (std::vector<std::string>{"s began 3"}));
}

TEST_F(InputTest, ListenersWorkOnlyInTheRunningSceneAndGoWithTheirNode) {
  Scene* scene = runScene();
  Layer* waiting = Layer::create();
  waiting->retain();
  // Registered while its node is in no scene: it hears nothing from the first tap, then works
  // without registering again once the layer is added.
  listen(waiting, "waiting");
  Layer* screen = Layer::create();
  scene->addChild(screen);
  listen(screen, "screen");
  // No step follows here: tap delivers both the beginning and the end by itself.
  platform.tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"screen began 0", "screen ended 0"}));
  log.clear();
  scene->addChild(waiting);
  waiting->release();
  screen->removeFromParent();
  // Taking `screen` out of the tree has dropped its listener, leaving the one on `waiting`.
  EXPECT_EQ(director().eventDispatcher().listenerCount(), 1u);
  platform.tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"waiting began 0", "waiting ended 0"}));
}

TEST_F(InputTest, ViewPixelsStretchOverTheDesignAreaAxisByAxis) {
  director().setViewSize({1080, 2340});  // a tall phone: each axis scaled on its own
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  Vec2 world, view;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    world = t->getLocation();
    view = t->getLocationInView();
    return false;
  };
  director().eventDispatcher().addListenerWithSceneGraphPriority(l, screen);
  // touchBegan takes view pixels counted from the top, unlike touchBeganAt in the other tests,
  // which takes design coordinates.
  platform.touchBegan(0, {540, 585});
  platform.step();
  EXPECT_EQ(view, (Vec2{540, 585}));
  // 540 of 1080 is half the width, so 384 of 768. 585 of 2340 is a quarter from the top, so three
  // quarters of 1024 from the bottom.
  EXPECT_NEAR(world.x, 384, 1e-3);
  EXPECT_NEAR(world.y, 768, 1e-3);  // a quarter down from the top
  // The way back must give the same pixels.
  EXPECT_EQ(platform.designToView({384, 768}), (Vec2{540, 585}));
}

}  // namespace
}  // namespace eng::testing
