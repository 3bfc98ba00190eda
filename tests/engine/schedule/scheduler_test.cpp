/*
 * Checks when timers fire, first on a Scheduler of its own ticked by hand, then through nodes in a
 * running scene driven by the test platform's steps of 1/60 s. A timer is known by its target and
 * a name, so the tests cover what happens when that pair is scheduled again, cancelled or removed
 * with its node.
 */
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "schedule/scheduler.h"

namespace eng::testing {
namespace {

using SchedulerTest = EngineTest;

TEST(SchedulerAlone, OneShotsRepeatsAndUpdatesInTheirOrder) {
  Scheduler s;
  int target = 0;
  std::vector<std::string> log;
  s.scheduleUpdate(&target, [&](float) { log.push_back("update"); });
  s.schedule(
      &target, "every", [&](float) { log.push_back("every"); }, 0.5);
  s.scheduleOnce(
      &target, "now", [&](float) { log.push_back("now"); }, 0);
  s.tick(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "update"}));
  log.clear();
  // With the tick above this makes 30 ticks, or 0.5 s. The 60 ticks after it reach 1.5 s, hence
  // three repeats in all.
  for (int i = 0; i < 29; ++i) s.tick(1.0 / 60);  // 0.5 s in all: the first repeat
  EXPECT_EQ(std::count(log.begin(), log.end(), "every"), 1);
  for (int i = 0; i < 60; ++i) s.tick(1.0 / 60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "every"), 3);
  EXPECT_FALSE(s.isScheduled(&target, "now"));
  EXPECT_TRUE(s.isScheduled(&target, "every"));
  s.unscheduleAll(&target);
  log.clear();
  // A full second would set off both the update and the repeat if either were still registered.
  s.tick(1.0);
  EXPECT_TRUE(log.empty());
}

TEST(SchedulerAlone, PendingOneShotKeepsItsFirstTime) {
  Scheduler s;
  int target = 0;
  std::vector<int> fired;
  s.scheduleOnce(
      &target, "go", [&](float) { fired.push_back(1); }, 1.0);
  for (int i = 0; i < 30; ++i) s.tick(1.0 / 60);
  s.scheduleOnce(
      &target, "go", [&](float) { fired.push_back(2); }, 1.0);  // ignored
  for (int i = 0; i < 30; ++i) s.tick(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  // Runs on to 2 s, past the 1.5 s at which the second request would have fired had it been taken.
  for (int i = 0; i < 60; ++i) s.tick(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  // Once it has run, the name is free again.
  s.scheduleOnce(
      &target, "go", [&](float) { fired.push_back(3); }, 0);
  s.tick(1.0 / 60);
  EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST(SchedulerAlone, CallbacksMayCancelAndScheduleDuringATick) {
  Scheduler s;
  int a = 0, b = 0;
  int calls = 0, later = 0;
  s.scheduleOnce(
      &a, "first",
      [&](float) {
        ++calls;
        // Both one-shots are due in this very tick, so the cancel has to work on a timer whose
        // turn is still to come; otherwise calls would reach 2.
        s.unscheduleAll(&b);
        // Scheduled during a tick: delay 0 runs at the next tick, not this one.
        s.scheduleOnce(
            &a, "next", [&](float) { ++later; }, 0);
      },
      0);
  s.scheduleOnce(
      &b, "cancelled", [&](float) { ++calls; }, 0);
  s.tick(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(later, 0);
  s.tick(0.1);
  EXPECT_EQ(later, 1);
}

TEST_F(SchedulerTest, HoldRestartedWithAShorterTimeReturnsInputAtItsEnd) {
  // The hold: input off, the pending enable cancelled, enable scheduled once after t.
  Scene* scene = runScene();
  Layer* screen = Layer::create();
  scene->addChild(screen);
  auto hold = [&](double t) {
    director().eventDispatcher().setEnabled(false);
    // A pending one-shot keeps its first time, so without this cancel the second hold would still
    // end at 1.0 s instead of 0.5 + 0.2 = 0.7 s.
    screen->unschedule("enable");
    screen->scheduleOnce([&](float) { director().eventDispatcher().setEnabled(true); }, t,
                         "enable");
  };
  hold(1.0);
  platform.advance(0.5);
  EXPECT_FALSE(director().eventDispatcher().isEnabled());
  hold(0.2);
  platform.step(11);  // 0.683 s after the first hold
  EXPECT_FALSE(director().eventDispatcher().isEnabled());
  platform.step(1);  // 0.7 s
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
  platform.advance(1.0);  // the first enable never comes back
  EXPECT_FALSE(screen->isScheduled("enable"));
}

TEST_F(SchedulerTest, NodeTimersWaitUntilTheNodeRunsAndEndWithIt) {
  Scene* scene = runScene();
  Node* n = Node::create();
  int registered = 0, updates = 0;
  struct Counter : Node {
    // Points at a counter outside the node, so the count can still be read after the node has
    // gone.
    int* count = nullptr;
    void update(float) override { ++*count; }
  };
  auto* c = new Counter();
  c->autorelease();
  c->count = &updates;
  c->scheduleUpdate();
  // Set up before it runs: "first tick" registration.
  n->scheduleOnce([&](float) { ++registered; }, 0, "register");
  n->retain();  // kept by the test until added
  c->retain();
  platform.step(3);
  EXPECT_EQ(registered, 0);
  EXPECT_EQ(updates, 0);
  scene->addChild(n);
  scene->addChild(c);
  n->release();
  c->release();
  platform.step(1);
  EXPECT_EQ(registered, 1);
  EXPECT_EQ(updates, 1);
  n->schedule([&](float) { ++registered; }, 0.5, "poll");
  // The test has given up its own reference to c, so c is not touched after this line.
  c->removeFromParent();  // cleanup: its update ends
  platform.advance(1.0);
  // One registration plus two polls, at 0.5 s and 1.0 s.
  EXPECT_EQ(registered, 3);
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace eng::testing
