#include "render/thread_chooser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eng::ThreadChooser;

// Plays `frames` drawn frames of 1000 pixels each through the chooser, each costing what `cost`
// says for the thread count the chooser picked; returns the frames drawn on one thread.
int play(ThreadChooser& chooser, int frames, const std::function<double(int)>& cost) {
  int onOne = 0;
  for (int i = 0; i < frames; ++i) {
    const int threads = chooser.threads();
    EXPECT_TRUE(threads == 1 || threads == 2);
    if (threads == 1) ++onOne;
    chooser.measure(cost(threads), 1000);
  }
  return onOne;
}

TEST(ThreadChooser, KeepsOneThreadBelowTwoCores) {
  for (int cores : {0, 1}) {
    ThreadChooser chooser(cores);
    EXPECT_EQ(play(chooser, 2000, [](int t) { return t == 1 ? 1.0 : 0.1; }), 2000);
    EXPECT_EQ(chooser.trials(), 0);
  }
}

// Each case: what a frame costs on one and on two threads, and where the chooser must end up,
// with at most the given share of the frames spent on the losing count (the trials' cost).
TEST(ThreadChooser, SettlesOnTheCheaperCountAndTriesTheOtherRarely) {
  struct Case {
    const char* name;
    double one, two;
    int settled;
    double mostOnLoser;
  } cases[] = {
      {"idle machine: two threads draw in 0.6 of the time", 1.0, 0.6, 2, 0.06},
      {"loaded machine: two threads wait for a core", 1.0, 1.8, 1, 0.06},
      {"two barely cheaper: not worth a switch", 1.0, 0.95, 2, 0.06},
      {"one barely cheaper: within the margin, no switch", 0.95, 1.0, 2, 0.06},
  };
  for (const Case& c : cases) {
    ThreadChooser chooser(8);
    const int frames = 6000;
    const int onOne = play(chooser, frames, [&](int t) { return t == 1 ? c.one : c.two; });
    EXPECT_EQ(chooser.threads(), c.settled) << c.name;
    const int onLoser = c.settled == 1 ? frames - onOne : onOne;
    EXPECT_LE(onLoser, c.mostOnLoser * frames) << c.name;
    EXPECT_LE(chooser.switches(), 1) << c.name;  // no flapping between equal-looking counts
  }
}

TEST(ThreadChooser, FollowsTheLoadAsItComesAndGoes) {
  ThreadChooser chooser(4);
  bool loaded = false;
  auto cost = [&](int t) { return t == 1 ? 1.0 : (loaded ? 2.0 : 0.6); };
  EXPECT_LE(play(chooser, 3000, cost), 0.06 * 3000);
  loaded = true;
  // Load that comes makes the frames dearer than at the last trial: the next trial comes at the
  // shortest wait, not the longest; from then on, one thread.
  play(chooser, ThreadChooser::kFirstWait + 2 * ThreadChooser::kWindow, cost);
  EXPECT_GE(play(chooser, 3000, cost), 0.94 * 3000);
  loaded = false;
  // Load that goes makes nothing dearer: the next trial at the longest wait finds two cheaper.
  play(chooser, ThreadChooser::kLongestWait + 2 * ThreadChooser::kWindow, cost);
  EXPECT_LE(play(chooser, 3000, cost), 0.06 * 3000);
}

// Frames that redrew nothing cost only the comparison and tell nothing about the threads; a frame
// that redrew little costs little, and the comparison is per pixel, so a trial that happens to
// fall on small frames is not taken for a cheaper count.
TEST(ThreadChooser, ComparesCostPerPixelAndSkipsEmptyFrames) {
  ThreadChooser chooser(2);
  for (int i = 0; i < 10000; ++i) chooser.measure(i % 2 ? 0.0 : 5.0, 0);  // nothing redrawn
  EXPECT_EQ(chooser.trials(), 0);
  EXPECT_EQ(chooser.threads(), 2);
  // Two threads cost 0.6 per 1000 pixels, one 1.0; one thread's trial frames are ten times smaller.
  for (int i = 0; i < 3000; ++i) {
    const double pixels = chooser.threads() == 1 ? 100 : 1000;
    chooser.measure((chooser.threads() == 1 ? 1.0 : 0.6) * pixels / 1000, pixels);
  }
  EXPECT_GE(chooser.trials(), 2);
  EXPECT_EQ(chooser.switches(), 0);
  EXPECT_EQ(chooser.threads(), 2);
}

}  // namespace
