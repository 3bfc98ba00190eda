// A goal-directed player that plays as a child does: it knows, for each screen, the next tool or
// choice and where its target stands (read from the screen's nodes, which the screens place from
// their layout rows), and goes the whole route: the main menu, the level screen, each activity
// through its level card or the next button before it. On the way it holds strokes one move a
// frame, strokes fast and slow, wanders off the target and back, turns pages at random moments,
// picks other tools, taps locked items, presses the next and the menu buttons, the back key,
// and leaves the app and comes back. The same seed plays the same game.
//
// Every activity must be finished within `bound` seconds of game time from the time the child
// last came into it, and something must move on (a task, a counter) at least every
// `stillLimit` seconds; otherwise that is a stall: it is logged ("child stall: ...") with the
// activity, what it showed and the seed, the child leaves for the next activity, and the run's
// figures say so. Once every finger is off after a stroke no spa tool may stay in hand and no
// loop play on; otherwise that is a fault ("child fault: ..."), also in the figures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class HeadlessPlatform;
}

struct ChildOptions {
  double seconds = 1200;   // game time to play: rounds of the six activities
  uint32_t seed = 1;       // the child's choices
  double bound = 180;      // game seconds an activity may take from the child's latest entry
  double stillLimit = 60;  // game seconds without any progress
  int drawEvery = 4;       // composite every n-th frame, as a phone would draw
  int rounds = 0;          // stop after this many rounds of six (0: only the time ends it)
  std::function<void()> background, foreground;  // the app leaving and coming back
};

// One activity the child set out to finish.
struct ChildActivity {
  std::string name;       // the screen ("SpaView", ...)
  bool finished = false;  // else it stalled
  double gameTime = 0;    // from the first entry to the finish (or the stall)
  int visits = 0;         // entries, the returns after leaving included
  std::string stall;      // what the screen showed when it stalled
};

struct ChildFigures {
  uint32_t seed = 0;
  double gameTime = 0;
  long frames = 0, strokes = 0, taps = 0, pageTurns = 0, leaves = 0, lifecycles = 0, backs = 0;
  long sameFrame = 0;       // a second finger or the back key in the frame of another touch
  long abandoned = 0;       // strokes given up half way
  long leavesAfterJob = 0;  // leaves in the moves after a job finished
  long repicks = 0;         // an item or a category tapped again, a panel re-opened mid-slide
  long videos = 0, refused = 0;
  long inHold = 0;  // taps inside an input hold (a page or a panel still turning)
  std::vector<ChildActivity> activities;  // in the order played
  std::vector<std::string> faults;        // what was wrong once every finger was off
  int finished() const;
  int stalls() const;
};

ChildFigures runChild(eng::HeadlessPlatform& platform, const ChildOptions& options);

// "finished 6 of 6; game time an activity min/median/max 31/58/102 s; stalls 0; ..."
std::string describe(const ChildFigures& f);
