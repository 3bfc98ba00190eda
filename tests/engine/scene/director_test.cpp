/*
 * Drives the director one frame at a time through the fixture's platform and checks what a frame
 * does, in what order, and when it does nothing. Tests queue input, timers, actions or tasks, step
 * the platform, then read the counters and lists their callbacks filled. Nothing queued takes
 * effect before a step, so expectations placed between the request and the step pin down the
 * delay. Game time moves by 1/60 second per step while the loop runs, which the timer and clock
 * figures rest on. The main task queue and the trace switch are global, so a test that turns
 * tracing on turns it off again.
 */
#include <string>
#include <vector>

#include "actions/actions.h"
#include "base/log.h"
#include "base/task_queue.h"
#include "engine/engine_fixture.h"

namespace eng::testing {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ReplacementWaitsForTheNextFrameAndEndsTheOldScene) {
  bool oldGone = false;
  Scene* first = Scene::create();
  Watched* screen = Watched::create(&oldGone);
  first->addChild(screen);
  director().runWithScene(first);
  int timer = 0;
  // Six steps of 1/60 second make 0.1 second, so this timer fires exactly once before the scenes
  // change.
  screen->schedule([&](float) { ++timer; }, 0.1, "poll");
  screen->runAction(RepeatForever::create(MoveBy::create(1.0, {1, 0})));
  auto* keys = KeyListener::create();
  int backs = 0;
  keys->onKeyReleased = [&](KeyCode, Event*) { ++backs; };
  director().eventDispatcher().addListenerWithSceneGraphPriority(keys, screen);
  platform.step(6);
  EXPECT_EQ(timer, 1);

  Scene* second = Scene::create();
  director().replaceScene(second);
  EXPECT_EQ(director().getRunningScene(), first);  // not yet
  platform.key(KeyCode::Back);
  platform.step();  // input and timers of this frame still reach the old scene
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(director().getRunningScene(), second);
  EXPECT_TRUE(oldGone);  // released with its scene at the end of the frame
  EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
  // Taken after the switch, so the second that follows, long enough for about ten more firings at
  // 0.1 second, would expose a timer that outlived its node.
  int timerBefore = timer;
  platform.key(KeyCode::Back);
  platform.advance(1.0);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(timer, timerBefore);
}

TEST_F(DirectorTest, TheFrameRunsTasksInputTimersAndActionsInOrder) {
  Scene* scene = runScene();
  std::vector<std::string> order;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*, Event*) {
    order.push_back("input");
    return false;
  };
  director().eventDispatcher().addListenerWithSceneGraphPriority(l, scene);
  scene->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
  scene->runAction(CallFunc::create([&] { order.push_back("action"); }));
  // Posted last yet expected first: the callbacks are set up in a different order from the one
  // they run in, so the result can only come from the frame's own sequence.
  TaskQueue::main().post([&] { order.push_back("task"); });
  platform.touchBeganAt(0, {1, 1});
  platform.step();
  EXPECT_EQ(order, (std::vector<std::string>{"task", "input", "timer", "action"}));
}

// A flood of handed-over work (thousands of host callbacks) spreads over the frames that follow,
// oldest first, instead of stalling one frame; a frame's timers and input still run each frame.
TEST_F(DirectorTest, AFrameRunsABoundedShareOfTheTasksInTheirOrder) {
  Scene* scene = runScene();
  int ticks = 0;
  scene->schedule([&](float) { ++ticks; }, 0, "every frame");
  std::vector<int> ran;
  // Three full shares and a remainder of 5: the first step runs one share, and the next three run
  // two shares and the last 5 tasks, leaving the queue empty after four frames.
  const int posted = 3 * static_cast<int>(Director::kTasksPerFrame) + 5;
  for (int i = 0; i < posted; ++i) TaskQueue::main().post([&ran, i] { ran.push_back(i); });
  platform.step();
  EXPECT_EQ(ran.size(), Director::kTasksPerFrame);
  EXPECT_EQ(ticks, 1);
  platform.step(3);
  EXPECT_EQ(ticks, 4);
  std::vector<int> inOrder(static_cast<std::size_t>(posted));
  for (int i = 0; i < posted; ++i) inOrder[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(ran, inOrder);
  EXPECT_EQ(TaskQueue::main().pending(), 0u);
}

TEST_F(DirectorTest, StoppedLoopStandsStillAndEndIsAFlag) {
  Scene* scene = runScene();
  int ticks = 0;
  scene->schedule([&](float) { ++ticks; }, 0, "every frame");
  platform.step(10);
  EXPECT_EQ(ticks, 10);
  director().stopLoop();
  platform.step(10);
  EXPECT_EQ(ticks, 10);
  EXPECT_NEAR(director().gameTime(), 10.0 / 60, 1e-9);
  director().startLoop();
  platform.step(5);
  EXPECT_EQ(ticks, 15);
  director().end();
  EXPECT_TRUE(director().isEnded());
  platform.step(5);
  EXPECT_EQ(ticks, 15);
  // The trace clock is the game time.
  setTraceEnabled(true);
  LogCapture log;
  trace("tap");
  setTraceEnabled(false);
  // Ten steps before the stop and five after the restart give 15/60 = 0.250; the steps taken while
  // stopped or ended add nothing.
  EXPECT_TRUE(log.contains("~ 0.250 tap"));
}

TEST_F(DirectorTest, AStartingSceneIsTracedByItsKindOrByTheGamesNamerUntilAReset) {
  setTraceEnabled(true);
  LogCapture log;
  runScene();
  director().setSceneNamer([](const Scene* s) { return "screen of " + s->kind(); });
  director().replaceScene(Scene::create());
  // The replacement starts only in this step, so the namer must still be set here; the reset has
  // to come after it.
  platform.step();
  director().reset();  // the namer goes with a reset
  runScene();
  setTraceEnabled(false);
  // The two plain lines come from the scenes run before the namer was set and after the reset.
  EXPECT_EQ(log.count("scene Scene"), 2u);
  EXPECT_EQ(log.count("scene screen of Scene"), 1u);
}

TEST_F(DirectorTest, TheDesignResolutionFollowsTheViewUntilTheGameSetsOne) {
  director().reset();  // the fixture's design resolution goes, the view stays
  director().setViewSize({300, 400});
  EXPECT_EQ(director().designResolution(), Size(300, 400));
  director().setDesignResolution({768, 1024});
  director().setViewSize({600, 800});
  EXPECT_EQ(director().designResolution(), Size(768, 1024));
  // Both sizes are 3:4, so the scale is 600/768 = 800/1024 = 0.78125. Design y points up and view
  // y down, so the bottom right design corner (768, 0) lands at (600, 800).
  EXPECT_EQ(director().worldToView({768, 0}), Vec2(600, 800));
}

TEST_F(DirectorTest, DrawsOnlyWhenAFrameIsWanted) {
  Scene* scene = runScene();
  Sprite* box = Sprite::createWithFrameName("no such frame");  // a magenta placeholder
  box->setPosition(384, 512);
  scene->addChild(box);
  platform.step();
  // Stepping advances the game without drawing; the pixel stays 0 until a frame is asked for
  // below.
  EXPECT_EQ(platform.frameBuffer().at(384, 512), 0u);  // nothing drawn yet
  const Image& frame = platform.drawFrame();
  ASSERT_EQ(frame.width, 768);
  ASSERT_EQ(frame.height, 1024);
  EXPECT_EQ(frame.at(384, 512), Image::pack(255, 0, 255, 255));
  // Away from the box the frame is opaque black, not the 0 of an undrawn buffer.
  EXPECT_EQ(frame.at(10, 10), Image::pack(0, 0, 0, 255));
  EXPECT_FALSE(director().isDrawRequested());
}

}  // namespace
}  // namespace eng::testing
