#include <cmath>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "engine/engine_fixture.h"

namespace eng::testing {
namespace {

class ActionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene has to be running before the node's actions can advance; on a node outside it they
    // would wait.
    scene = runScene();
    node = Node::create();
    scene->addChild(node);
  }
  // Frames of 1/60 s.
  void frames(int n) { platform.step(n); }
  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST_F(ActionsTest, SequenceOfDelaysAndMovesKeepsItsTimingAndEndValues) {
  std::vector<std::pair<std::string, uint64_t>> calls;
  auto mark = [&](const char* what) {
    // `what` is captured by value because the call runs frames later, when the parameter of `mark`
    // is gone. The rest is captured by reference and lives as long as the test.
    return CallFunc::create([&, what] { calls.emplace_back(what, director().frameCount()); });
  };
  // The steps end at 0.5 s (frame 30), 0.75 s (45), 1.05 s (63) and 1.25 s (75).
  node->runAction(Sequence::create(
      {DelayTime::create(0.5), mark("moving"), MoveTo::create(0.25, {100, 50}), mark("moved"),
       MoveBy::create(0.3, {-20, 10}), DelayTime::create(0.2), mark("done")}));
  frames(29);
  EXPECT_TRUE(calls.empty());
  frames(1);  // 0.5 s
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, 30u);
  frames(15);  // 0.75 s: the move ends exactly on its target
  EXPECT_EQ(node->getPosition(), (Vec2{100, 50}));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].second, 45u);
  frames(30);  // 1.25 s
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].second, 75u);
  // The relative move starts from the target of the first one: (100, 50) plus (-20, 10).
  EXPECT_EQ(node->getPosition(), (Vec2{80, 60}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, LongChainsDoNotDrift) {
  // 300 moves of 0.07 s each (not a whole number of frames) end at 21 s, on the frame.
  std::vector<FiniteTimeAction*> steps;
  // One move lasts 4.2 frames. If each step began on a fresh frame and lost the time left over, it
  // would take 5 frames and the chain would end at frame 1500 instead of 1260.
  for (int i = 0; i < 300; ++i) steps.push_back(MoveBy::create(0.07, {1, 0}));
  bool ended = false;
  steps.push_back(CallFunc::create([&] { ended = true; }));
  node->runAction(Sequence::create(steps));
  frames(21 * 60 - 1);
  EXPECT_FALSE(ended);
  frames(1);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
}

TEST_F(ActionsTest, RepeatCountsAndTheLargestCounts) {
  int n = 0;
  node->runAction(Repeat::create(
      Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++n; })}), 3));
  // 0.1 s is 6 frames, so the calls come on frames 6, 12 and 18. The 30 frames after that show
  // that no fourth one follows.
  frames(6);
  EXPECT_EQ(n, 1);
  frames(30);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  // A count near the top of uint32 is valid and keeps repeating.
  Node* title = Node::create();
  scene->addChild(title);
  int cycles = 0;
  Repeat* forever = Repeat::create(
      Sequence::create({DelayTime::create(5.0), CallFunc::create([&] { ++cycles; })}), 4294967294u);
  // About 21 billion seconds: the product must not be formed in 32 bits.
  EXPECT_DOUBLE_EQ(forever->duration(), 5.0 * 4294967294.0);
  title->runAction(forever);
  // 20 s hold four cycles of 5 s, the last one ending on the very last frame.
  frames(60 * 20);
  EXPECT_EQ(cycles, 4);
  EXPECT_EQ(title->getNumberOfRunningActions(), 1u);

  // Zero repeats end at once; zero-length actions repeat within the frame.
  int zero = 0;
  node->runAction(Repeat::create(CallFunc::create([&] { ++zero; }), 0));
  node->runAction(Repeat::create(CallFunc::create([&] { zero += 10; }), 5));
  frames(1);
  // The five repeats add 10 each. A single call from the action with zero repeats would show as an
  // extra 1.
  EXPECT_EQ(zero, 50);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RotateToTurnsTheShorterWay) {
  // `halfway` reveals the direction of the turn. From 350 to 10 the short way is +20, passing 360;
  // from 0 to 270 it is -90, passing -45; from 720 to 20 it is +20 once full turns are dropped,
  // passing 730.
  struct Case {
    float from, to, halfway;
  } cases[] = {
      {0, -20, -10}, {350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-170, 170, -180}, {720, 20, 730},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.from);
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1.0, c.to));
    frames(30);
    EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3);
    frames(30);
    // The end is the angle asked for, not start plus turn: 350 to 10 must read 10, not 370.
    EXPECT_EQ(node->getRotation(), c.to);
  }
  // The 3D form turns each angle on its own and ends on the angles asked for.
  node->setRotation3D({-20, 10, -30});
  node->runAction(RotateTo::create(1.0, Vec3{0, 0, 0}));
  frames(60);
  EXPECT_EQ(node->getRotation3D(), (Vec3{0, 0, 0}));
}

TEST_F(ActionsTest, EachEasingStartsAndEndsExactly) {
  struct Case {
    const char* name;
    // A maker rather than a finished action, so each action is created only when its turn in the
    // loop comes.
    FiniteTimeAction* (*make)(FiniteTimeAction*);
    bool overshoots;
  } cases[] = {
      {"back in", [](FiniteTimeAction* a) -> FiniteTimeAction* { return EaseBackIn::create(a); },
       true},
      {"back out", [](FiniteTimeAction* a) -> FiniteTimeAction* { return EaseBackOut::create(a); },
       true},
      {"back in-out",
       [](FiniteTimeAction* a) -> FiniteTimeAction* { return EaseBackInOut::create(a); }, true},
      {"exponential out",
       [](FiniteTimeAction* a) -> FiniteTimeAction* { return EaseExponentialOut::create(a); },
       false},
      {"sine out", [](FiniteTimeAction* a) -> FiniteTimeAction* { return EaseSineOut::create(a); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    node->setPosition(0, 0);
    node->runAction(c.make(MoveTo::create(1.0, {100, 0})));
    float lo = 0, hi = 0;
    for (int i = 0; i < 60; ++i) {
      frames(1);
      lo = std::min(lo, node->getPositionX());
      hi = std::max(hi, node->getPositionX());
    }
    EXPECT_EQ(node->getPositionX(), 100);
    // Works both ways: the back easings must leave the range 0 to 100 by more than half a unit,
    // and the others must stay within that margin.
    EXPECT_EQ(c.overshoots, lo < -0.5f || hi > 100.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
  // Under an easing, a spawn of scale and 3D rotation overshoots together and lands exactly.
  node->setScale(1.2f);
  node->setRotation3D({-20, 10, -30});
  node->runAction(EaseBackOut::create(
      Spawn::create({ScaleTo::create(1.0, 1.0f), RotateTo::create(1.0, Vec3{0, 0, 0})})));
  // Starts above the initial 1.2. The scale shrinks towards 1.0, so overshooting means dropping
  // below 1.0.
  float minScale = 2;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    minScale = std::min(minScale, node->getScaleX());
  }
  EXPECT_LT(minScale, 1.0f);
  EXPECT_EQ(node->getScaleX(), 1.0f);
  EXPECT_EQ(node->getRotation3D(), (Vec3{0, 0, 0}));
}

TEST_F(ActionsTest, PulseStartedMidPulseUsesTheScaleOfThatMoment) {
  // The shape of the dress-up pulse: wait, then up 0.1 and back in 0.3 s each.
  auto pulse = [](Node* n, double delay, uint32_t times) {
    // The scale is read when the pulse is requested and fixed into both ScaleTo targets, not read
    // again when they start.
    float sx = n->getScaleX(), sy = n->getScaleY();
    n->runAction(Sequence::create(
        {DelayTime::create(delay),
         Repeat::create(Sequence::create({ScaleTo::create(0.3, sx + 0.1f, sy + 0.1f),
                                          ScaleTo::create(0.3, sx, sy)}),
                        times)}));
  };
  pulse(node, 0, 1);
  // 9 frames are 0.15 s, half of the 0.3 s rise from 1.0 to 1.1.
  frames(9);  // half-way up: 1.05
  EXPECT_NEAR(node->getScaleX(), 1.05f, 1e-4);
  // The first pulse still has 27 frames to go, so both set the scale for a while. The expected
  // peak and end are those of the second, so the action added later has to write last in each
  // frame.
  pulse(node, 0, 1);  // base 1.05: up to 1.15 and back to 1.05
  float peak = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    peak = std::max(peak, node->getScaleX());
  }
  EXPECT_NEAR(peak, 1.15f, 1e-4);
  EXPECT_NEAR(node->getScaleX(), 1.05f, 1e-4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ZeroDurationActionsCompleteInTheFrameTheyStart) {
  node->runAction(
      Sequence::create({MoveTo::create(0, {5, 5}), ScaleTo::create(0, 2.0f), FadeTo::create(0, 150),
                        Hide::create(), Place::create({7, 8})}));
  frames(1);
  // Place comes after the move to (5, 5), so this also shows that the steps ran in order within
  // the one frame.
  EXPECT_EQ(node->getPosition(), (Vec2{7, 8}));
  EXPECT_EQ(node->getScaleX(), 2.0f);
  EXPECT_EQ(node->getOpacity(), 150);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsStartedByATimerCountFromThatMoment) {
  // A move started by a timer at 0.5 s ends at 1.0 s, like a one-shot scheduled then.
  bool timerDone = false;
  node->scheduleOnce(
      [&](float) {
        node->runAction(MoveTo::create(0.5, {60, 0}));
        node->scheduleOnce([&](float) { timerDone = true; }, 0.5, "check");
      },
      0.5, "start");
  // The timer fires on frame 30. The move it starts must not be credited with that same frame, or
  // x would already be 2.
  frames(30);
  EXPECT_EQ(node->getPositionX(), 0);
  frames(15);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  frames(15);
  EXPECT_TRUE(timerDone);
  EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionsTest, SpawnJumpFadeSkewAndBlinkEndOnTheirValues) {
  node->setPosition(10, 10);
  node->setOpacity(0);
  // The parts last 0.1, 0.5 and 1 s; the shorter ones must hold their end values while the others
  // go on.
  node->runAction(Spawn::create({JumpBy::create(1.0, {0, 0}, 20, 3), FadeIn::create(0.5),
                                 SkewBy::create(0.1, -10, 0), ScaleBy::create(1.0, 2.0f, 3.0f)}));
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    highest = std::max(highest, node->getPositionY());
  }
  // A jump of height 20 from y = 10. Each of the three takes 20 frames, so a frame falls on the
  // top.
  EXPECT_NEAR(highest, 30, 0.1);
  EXPECT_EQ(node->getPosition(), (Vec2{10, 10}));
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_EQ(node->getSkewX(), -10);
  EXPECT_EQ(node->getScaleY(), 3.0f);

  // One blink of 1 s on a hidden overlay: shown in the second half, hidden again at the end.
  node->setVisible(false);
  node->runAction(Blink::create(1.0, 1));
  frames(20);
  EXPECT_FALSE(node->isVisible());
  frames(20);
  EXPECT_TRUE(node->isVisible());
  frames(20);
  EXPECT_FALSE(node->isVisible());
  // Stopped mid-blink, the node gets its visibility back.
  node->runAction(Blink::create(1.0, 1));
  // After 40 of 60 frames the node is in its shown half, so only the stop can hide it again.
  frames(40);
  node->stopAllActions();
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, FadesRestartedEveryFrameKeepCreepingToTheirEnd) {
  // A new fade each frame from where the last one stands gains (end - c) / frames-of-the-fade
  // a frame: less than half an 8-bit step once near the end. From the exact value it gets there.
  struct Case {
    int from;
    double seconds;
    int to;
  };
  for (Case c : {Case{0, 2.0, 255}, Case{255, 3.0, 0}, Case{30, 5.0, 200}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    node->stopAllActions();
    node->setOpacity(c.from);
    int n = 0;
    while (node->getOpacity() != c.to && n < 60 * 60) {
      node->runAction(FadeTo::create(c.seconds, c.to));
      frames(1);
      ++n;
    }
    EXPECT_EQ(node->getOpacity(), c.to)
        << "stuck after a minute at exactly " << node->getExactOpacity();
  }
  // One fade alone: the rounded value of start + (end - start) * elapsed fraction, as ever.
  node->stopAllActions();
  node->setOpacity(100);
  node->runAction(FadeTo::create(1.0, 201));
  frames(30);
  EXPECT_EQ(node->getOpacity(), 151);  // 150.5 rounds up
  EXPECT_DOUBLE_EQ(node->getExactOpacity(), 150.5);
  // Stopped there, a new fade goes on from 150.5; a plain set drops the fraction.
  node->stopAllActions();
  node->runAction(FadeTo::create(1.0, 0));
  frames(30);
  EXPECT_DOUBLE_EQ(node->getExactOpacity(), 75.25);
  EXPECT_EQ(node->getOpacity(), 75);
  node->stopAllActions();
  node->setOpacity(7);
  EXPECT_EQ(node->getExactOpacity(), 7);
  // Overshooting easings and out-of-range values stay within 0 to 255.
  node->setExactOpacity(300);
  EXPECT_EQ(node->getOpacity(), 255);
  node->setExactOpacity(-4);
  EXPECT_EQ(node->getExactOpacity(), 0);
}

TEST_F(ActionsTest, StoppingAndCounting) {
  auto* forever = RepeatForever::create(
      Sequence::create({RotateTo::create(1.0, -20), RotateTo::create(1.0, 0)}));
  node->runAction(forever);
  auto* move = node->runAction(MoveBy::create(1.0, {10, 0}));
  // The tag is set after the action was started, and the lookup must still find it.
  move->setTag(4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(node->getActionByTag(4), move);
  // Ten seconds: the move ended after one, while the endless rotation goes on.
  frames(600);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  node->stopAction(forever);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  // A call that stops every action of its own node ends the sequence there.
  int after = 0;
  node->runAction(Sequence::create(
      {CallFunc::create([&] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
  // Added after the sequence but before the first frame, so the stop inside the call has to take
  // this action along too.
  node->runAction(MoveBy::create(1.0, {10, 0}));
  frames(2);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  // A call that removes its node from the tree is safe.
  bool gone = false;
  Watched* w = Watched::create(&gone);
  scene->addChild(w);
  // The move after the removal would act on a node that has left the tree; the sequence must not
  // go on to it.
  w->runAction(
      Sequence::create({DelayTime::create(0.1), CallFunc::create([w] { w->removeFromParent(); }),
                        MoveBy::create(1.0, {5, 5})}));
  frames(10);
  EXPECT_TRUE(gone);
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheRunningSceneWaitForIt) {
  Node* later = Node::create();
  // Nothing else is sure to hold the node while it has no parent. The reference is given up only
  // after addChild.
  later->retain();
  later->runAction(MoveTo::create(0.5, {50, 0}));
  // Twice the length of the move, so any progress outside the scene would show.
  frames(60);
  EXPECT_EQ(later->getPositionX(), 0);
  EXPECT_EQ(later->getNumberOfRunningActions(), 1u);
  scene->addChild(later);
  later->release();
  frames(30);
  EXPECT_EQ(later->getPositionX(), 50);
}

TEST_F(ActionsTest, AnimateRestoresOrKeepsTheFrame) {
  addFrame("eye0.png", 10, 10);
  addFrame("eye1.png", 12, 10);
  addFrame("eye2.png", 14, 10);
  Sprite* s = Sprite::createWithFrameName("eye0.png");
  scene->addChild(s);
  Animation* keep = Animation::createWithFrameNames({"eye1.png", "eye2.png"}, 0.5);
  s->runAction(Animate::create(keep));
  frames(1);
  EXPECT_EQ(s->resourceName(), "eye1.png");
  // Frame 31 is just past the 0.5 s at which the second picture takes over.
  frames(30);
  EXPECT_EQ(s->resourceName(), "eye2.png");
  EXPECT_EQ(s->getContentSize().width, 14);
  frames(30);
  EXPECT_EQ(s->resourceName(), "eye2.png");  // the last frame stays

  Animation* restore = Animation::createWithFrameNames({"eye0.png", "eye1.png"}, 0.25);
  restore->setRestoreOriginalFrame(true);
  s->runAction(Animate::create(restore));
  frames(20);
  EXPECT_EQ(s->resourceName(), "eye1.png");
  frames(20);
  // eye2.png is not in this animation; it shows again only because it was on the sprite when the
  // animation began.
  EXPECT_EQ(s->resourceName(), "eye2.png");
}

}  // namespace
}  // namespace eng::testing
